#include "platform/sdk/json_writer.h"

#include <cmath>
#include <stdexcept>

#include "core/text.h"
#include "platform/sdk/json_value.h"

namespace VPA {
namespace {

/// A JSON string of the text. Texts of ASCII are escaped here, which takes a tenth of the time of
/// the JSON library; the others go through it, for its handling of UTF-8.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 8);
    quoted += '"';
    size_t plain = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) return QuoteJson(text);
        if (c != '"' && c != '\\' && c >= 0x20) continue;
        quoted.append(text.data() + plain, at - plain);
        plain = at + 1;
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\b': quoted += "\\b"; break;
            case '\f': quoted += "\\f"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default: quoted += fmt::format("\\u{:04x}", c);
        }
    }
    quoted.append(text.data() + plain, text.size() - plain);
    quoted += '"';
    return quoted;
}

/// Gives nothing for a value that JSON cannot hold.
struct FieldWriter {
    using Json = std::optional<std::string>;

    Json operator()(std::monostate) const { return std::nullopt; }
    Json operator()(bool value) const { return value ? "true" : "false"; }
    Json operator()(int64_t value) const { return std::to_string(value); }
    Json operator()(const std::string& value) const { return Quoted(value); }
    Json operator()(std::floating_point auto value) const {
        return std::isfinite(value) ? Json(core::ToString(value)) : std::nullopt;
    }
};

}  // namespace

Argument::Argument(const std::string& text) : json_(Quoted(text)) {}

Argument::Argument(const std::vector<std::string>& texts)
    : Argument(Array(std::vector<Argument>(texts.begin(), texts.end()))) {}

Argument Argument::Array(std::span<const Argument> elements) {
    std::vector<std::string> written;
    for (const Argument& element : elements) written.push_back(element.json_);
    Argument array;
    array.json_ = "[ " + core::Join(written, ", ") + " ]";
    return array;
}

Argument Argument::Object(const std::vector<std::pair<std::string, Argument>>& members) {
    std::vector<std::string> written;
    for (const auto& [key, value] : members) written.push_back(QuoteJson(key) + ":" + value.json_);
    Argument object;
    object.json_ = "{" + core::Join(written, ", ") + "}";
    return object;
}

std::string dicToString(const FieldMap& fields) {
    std::vector<std::string> written;
    for (const auto& [key, value] : fields) {
        if (const auto json = std::visit(FieldWriter(), value)) {
            written.push_back(" " + Quoted(key) + " :" + *json);
        }
    }
    return "{" + core::Join(written, ",") + "}";
}

Argument dicToJSON(const TextMap& texts) { return Argument::Object({texts.begin(), texts.end()}); }

ZVPJSONStringBuilder& ZVPJSONStringBuilder::append(std::string_view key,
                                                   const std::optional<std::string>& value) {
    return AppendMember(key, value ? std::optional(QuoteJson(*value)) : std::nullopt);
}

ZVPJSONStringBuilder& ZVPJSONStringBuilder::append(std::string_view key, int value) {
    return AppendMember(key, std::to_string(value));
}

ZVPJSONStringBuilder& ZVPJSONStringBuilder::append(std::string_view key,
                                                   const std::optional<TextMap>& value) {
    if (!value) return AppendMember(key, std::nullopt);
    std::vector<std::string> written;
    for (const auto& [name, text] : *value) {
        written.push_back(QuoteJson(name) + ":" + QuoteJson(text));
    }
    return AppendMember(key, OPEN_BRACKET + core::Join(written, ",") + CLOSE_BRACKET);
}

ZVPJSONStringBuilder& ZVPJSONStringBuilder::AppendMember(std::string_view key,
                                                         const std::optional<std::string>& json) {
    if (key.empty()) {
        throw std::invalid_argument(
            "In ZVPJSONStringBuilder.append, key shouldn't be null or empty.");
    }
    if (json) {
        appendCommmaIfNotFirstElement();
        appendKey(key);
        builder += *json;
    }
    return *this;
}

void ZVPJSONStringBuilder::appendKey(std::string_view key) { builder += QuoteJson(key) + ":"; }

void ZVPJSONStringBuilder::appendCommmaIfNotFirstElement() {
    if (builder != OPEN_BRACKET) builder += ", ";
}

}  // namespace VPA
