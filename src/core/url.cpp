/*
 * Escapes and unescapes URL text byte by byte, and takes addresses apart by cutting views at their
 * separators. A query is split before its parts are unescaped, so that an escaped separator stays
 * part of a name or value. An address keeps its path and query as written; one with another
 * scheme, no host or an unusable port gives nothing.
 */
#include "core/url.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "core/bytes.h"
#include "core/parse.h"
#include "core/text.h"

namespace core {
namespace {

constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// Shortens `text` to what precedes the first `separator`, and returns what follows it.
std::string_view CutAt(std::string_view& text, std::string_view separator) {
    // A missing separator leaves `text` whole and returns an empty view, so "a" and "a=" both
    // decode to an empty value.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text.substr(at + separator.size());
    text = text.substr(0, at);
    return rest;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // The cast keeps a byte above 7F from being formatted as a negative number where
            // `char` is signed.
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(c));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // `substr` does not throw for a "%" at the very end, since i + 1 is at most the size. The
        // output is not read again, so "%2541" gives "%41" and not "A".
        const auto byte = text[i] == '%' ? FromHex(text.substr(i + 1, 2)) : std::nullopt;
        if (byte && byte->size() == 1) {
            decoded += static_cast<char>(byte->front());
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string EncodeQuery(const UrlFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return Join(pairs, "&");
}

UrlFields DecodeQuery(std::string_view query) {
    UrlFields fields;
    // Plus signs become blanks before the unescaping, so that "%2B" still yields a plus.
    for (const std::string& pair : Split(Replace(query, "+", " "), "&", /*drop_empty=*/true)) {
        std::string_view name = pair;
        const std::string_view value = CutAt(name, "=");
        fields.emplace_back(UrlDecode(name), UrlDecode(value));
    }
    return fields;
}

std::optional<Url> Url::TryParse(std::string_view text) {
    // A blank or line break would let an address write its own request headers.
    if (std::ranges::any_of(text, [](uint8_t c) { return c <= ' '; })) return std::nullopt;

    Url url;
    // The fragment goes first, as it may contain a question mark, and then the query, as it may
    // contain "://". After the third cut `text` holds the scheme alone.
    CutAt(text, "#");
    url.query = CutAt(text, "?");
    const std::string_view rest = CutAt(text, "://");
    const std::string scheme = ToLower(text);
    url.secure = scheme == "https" || scheme == "wss";
    if (!url.secure && scheme != "http" && scheme != "ws") return std::nullopt;

    std::string_view host = rest.substr(0, rest.find('/'));
    url.authority = host;
    url.path = rest.substr(host.size());
    const bool bracketed = host.starts_with('[');
    if (bracketed) host.remove_prefix(1);
    // From "[::1]:8080" this leaves the host "::1" and the port "8080", without taking a colon
    // inside the brackets for the port's. When no port follows, the closing bracket is still there
    // and is removed next.
    const std::string_view port = CutAt(host, bracketed ? "]:" : ":");
    if (bracketed && host.ends_with(']')) host.remove_suffix(1);
    url.host = host;
    // A port that does not parse becomes 0 and is refused below. `core::` is needed, as the plain
    // name would find this class's own method.
    url.port = port.empty() ? (url.secure ? kHttpsPort : kHttpPort)
                            : core::TryParse<uint16_t>(port).value_or(0);
    if (url.host.empty() || url.port == 0) return std::nullopt;
    return url;
}

}  // namespace core
