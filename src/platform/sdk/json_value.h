// A read-only view of the JSON that the account SDK answers with.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VPA {

/// Reading never fails: what is missing reads as null, 0 or an empty text. The SDK writes numbers
/// as numbers or as texts, and both read alike. Copies share the document.
class JsonValue {
public:
    JsonValue() = default;
    /// Null when the text is not JSON.
    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    JsonValue operator[](std::string_view key) const;
    JsonValue At(size_t index) const;
    /// The elements of an array.
    std::vector<JsonValue> Items() const;

    std::optional<int> TryInt() const;
    int AsInt() const { return TryInt().value_or(0); }
    int64_t AsLong() const;
    /// A text as it is, any other value as its JSON.
    std::string AsText() const;

    std::string ToString() const;
    /// The JSON with tokens, purchase stamps and e-mail addresses hidden, for logs and screens.
    std::string ToMaskedString() const;

private:
    JsonValue Child(const nlohmann::ordered_json& node) const;

    std::shared_ptr<const nlohmann::ordered_json> node_;
};

/// The text as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

/// A text as it came, but with the values of its secret members hidden as `ToMaskedString` hides
/// them, for a text that does not read as JSON: a cut or garbled reply, a page that repeats the
/// fields of a request, lines of "name: value" or "name = value", quoted either way, or XML or
/// HTML, where the whole text of an element that names a secret is hidden, its children's too.
std::string MaskSecretsInText(std::string_view text);

}  // namespace VPA
