// Web addresses, their queries and URL-encoded forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// The named values of a query or form, in order.
using UrlFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// A "%" without two hexadecimal digits after it stays as it is.
std::string UrlDecode(std::string_view text);

/// "a=1&b=2", without a question mark.
std::string EncodeQuery(const UrlFields& fields);
UrlFields DecodeQuery(std::string_view query);

/// An http, https, ws or wss address.
struct Url {
    static std::optional<Url> TryParse(std::string_view text);

    bool secure = false;
    /// As written, with the port if there is one: the value of a Host header.
    std::string authority;
    std::string host;
    int port = 0;
    /// Empty, or starting with a slash.
    std::string path;
    std::string query;
};

}  // namespace core
