#include "platform/sdk/json_value.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/parse.h"
#include "core/text.h"

namespace VPA {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;
/// Longer quoted texts are not taken for the name of a secret.
constexpr size_t kLongestName = 128;

std::string Dump(const Json& node) {
    return node.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsSecret(std::string_view key) {
    const std::string name = core::ToLower(key);
    return core::Contains(name, "token") || core::Contains(name, "email") || name == "account_info";
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

/// An element that has no content and no end tag, as <input>.
bool IsVoid(std::string_view tag) {
    constexpr std::string_view kVoid[] = {"area",  "base",   "br",    "col",  "embed",
                                          "hr",    "img",    "input", "link", "meta",
                                          "param", "source", "track", "wbr"};
    return std::ranges::any_of(kVoid, [&](std::string_view name) { return SameName(name, tag); });
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(
        text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

/// The attributes of a start tag, between its name and its '>', with the values of "content" and
/// of every attribute whose name holds "value", such as "data-value", hidden when `names_secret`
/// is set, or the tag or another attribute names a secret, as in
/// <input name="stamp_token" value="s3">; `names_secret` then says so. The text holds no '>'.
std::string HideNamedValues(std::string_view attributes, std::string_view tag, bool& names_secret) {
    struct Value {
        std::string_view name;
        size_t begin = 0, end = 0;
    };
    std::vector<Value> values;
    names_secret = names_secret || IsSecret(tag);
    const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = 0; at < attributes.size();) {
        if (is_space(attributes[at]) || attributes[at] == '/') {
            ++at;
            continue;
        }
        const size_t name_begin = at;
        while (at < attributes.size() && !is_space(attributes[at]) && attributes[at] != '=') ++at;
        const std::string_view name = attributes.substr(name_begin, at - name_begin);
        while (at < attributes.size() && is_space(attributes[at])) ++at;
        if (at >= attributes.size() || attributes[at] != '=') continue;
        ++at;
        while (at < attributes.size() && is_space(attributes[at])) ++at;
        Value value{name, at, at};
        if (at < attributes.size() && (attributes[at] == '"' || attributes[at] == '\'')) {
            const size_t closing = attributes.find(attributes[at], at + 1);
            value.begin = at + 1;
            value.end = std::min(closing, attributes.size());
            at = std::min(value.end + 1, attributes.size());
        } else {
            // Up to the slash of a tag that closes itself.
            const auto is_last_slash = [&] {
                return at + 1 == attributes.size() && attributes[at] == '/';
            };
            while (at < attributes.size() && !is_space(attributes[at]) && !is_last_slash()) ++at;
            value.end = at;
        }
        const std::string_view text = attributes.substr(value.begin, value.end - value.begin);
        names_secret |= text.size() <= kLongestName && IsSecret(text);
        values.push_back(value);
    }
    std::string hidden(attributes);
    if (!names_secret) return hidden;
    // From the last, so that the places of the earlier ones stay as they were.
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        const std::string name = core::ToLower(value->name);
        if (core::Contains(name, "value") || name == "content")
            hidden.replace(value->begin, value->end - value->begin, "***");
    }
    return hidden;
}

void Mask(Json& node) {
    if (!node.is_structured()) return;
    for (auto member = node.begin(); member != node.end(); ++member) {
        if (node.is_object() && IsSecret(member.key())) {
            *member = "***";
        } else {
            Mask(*member);
        }
    }
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    bool too_deep = false;
    const auto limit_depth = [&](int depth, Json::parse_event_t, Json&) {
        too_deep = too_deep || depth > kMaxDepth;
        return !too_deep;
    };
    Json parsed = Json::parse(text, limit_depth, /*allow_exceptions=*/false);
    JsonValue value;
    if (!too_deep && !parsed.is_discarded())
        value.node_ = std::make_shared<Json>(std::move(parsed));
    return value;
}

bool JsonValue::IsNull() const { return !node_ || node_->is_null(); }

bool JsonValue::IsObject() const { return node_ && node_->is_object(); }

JsonValue JsonValue::Child(const Json& node) const {
    JsonValue child;
    child.node_ = std::shared_ptr<const Json>(node_, &node);
    return child;
}

JsonValue JsonValue::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const auto member = node_->find(std::string(key));
    return member == node_->end() ? JsonValue() : Child(*member);
}

JsonValue JsonValue::At(size_t index) const {
    const bool exists = node_ && node_->is_array() && index < node_->size();
    return exists ? Child((*node_)[index]) : JsonValue();
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    if (!node_ || !node_->is_array()) return items;
    for (const Json& element : *node_) items.push_back(Child(element));
    return items;
}

std::optional<int> JsonValue::TryInt() const { return core::TryParse<int>(AsText()); }

int64_t JsonValue::AsLong() const { return core::TryParse<int64_t>(AsText()).value_or(0); }

std::string JsonValue::AsText() const {
    if (IsNull()) return {};
    return node_->is_string() ? node_->get<std::string>() : Dump(*node_);
}

std::string JsonValue::ToString() const { return node_ ? Dump(*node_) : "null"; }

std::string JsonValue::ToMaskedString() const {
    Json copy = node_ ? *node_ : Json();
    Mask(copy);
    return Dump(copy);
}

std::string QuoteJson(std::string_view text) { return Dump(Json(text)); }

// A secret's name is a word, or a text in double or single quotes, followed by ":" or "=" and
// its value; or the name of an element, or one of its attributes, whose text up to its end tag is
// its value, the texts and values of the elements within it included. A quoted text that is no
// name is read through, so that an apostrophe in prose cannot hide what follows it.
std::string MaskSecretsInText(std::string_view text) {
    std::string masked;
    size_t at = 0;
    const auto skip_space = [&](size_t from) {
        while (from < text.size() && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
        return from;
    };
    // Past a quoted text that starts at `from`, also when its closing quote is missing, or, for a
    // text longer than `longest`, `npos`. Since a quote may start a name, a name is looked for only
    // so far, and never from an escaped quote: a reply of escaped quotes would otherwise be read
    // once for each of them.
    const auto past_quoted = [&](size_t from, size_t longest = std::string_view::npos) {
        const char quote = text[from];
        const size_t start = from;
        for (++from; from < text.size() && text[from] != quote; ++from) {
            if (from - start > longest) return std::string_view::npos;
            from += text[from] == '\\';
        }
        return std::min(from + 1, text.size());
    };
    const auto is_name = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
    };
    const auto past_name = [&](size_t from) {
        while (from < text.size() && is_name(text[from])) ++from;
        return from;
    };
    const auto is_quote = [](char c) { return c == '"' || c == '\''; };
    // The next `c` from `from` on, found once for all the tags before it, so that a reply of many
    // unclosed tags is still read once.
    size_t next_close = 0, next_open = 0;
    const auto next_of = [&](char c, size_t from, size_t& found) {
        if (found < from) found = text.find(c, from);
        return found;
    };
    // The element whose text is hidden, as <select name="stamp_token">, and how many elements of
    // its name are open within it and itself. The elements within it are read as any other, but
    // with their texts and values hidden; a text up to the next '<' is hidden as a whole.
    std::string_view hiding;
    int hiding_depth = 0;
    // Past an end tag at `from`, or `npos`, and its name. It reads no further than the blanks
    // before its '>', which no other tag shares, so each end tag is read once.
    const auto past_end_tag = [&](size_t from, std::string_view& name) {
        if (text.compare(from, 2, "</") != 0) return std::string_view::npos;
        const size_t name_end = past_name(from + 2);
        name = text.substr(from + 2, name_end - from - 2);
        const size_t closing = skip_space(name_end);
        return closing < text.size() && text[closing] == '>' ? closing + 1 : std::string_view::npos;
    };
    while (at < text.size()) {
        std::string_view closed_name;
        const size_t past_closing = hiding.empty() || text[at] != '<'
                                        ? std::string_view::npos
                                        : past_end_tag(at, closed_name);
        if (past_closing != std::string_view::npos) {
            if (SameName(closed_name, hiding) && --hiding_depth == 0) hiding = {};
            masked.append(text.substr(at, past_closing - at));
            at = past_closing;
            continue;
        }
        size_t end = at + 1, value = 0;
        std::string_view name;
        bool is_element = false;
        // A start tag, which may close itself, and where its attributes begin; they may hold
        // secrets of their own.
        std::string_view tag;
        size_t attributes = 0, tag_past = 0;
        if (!hiding.empty() && text[at] != '<') {
            // Text within the hidden element, read below.
        } else if (is_quote(text[at]) && (at == 0 || text[at - 1] != '\\')) {
            const size_t closed = past_quoted(at, kLongestName);
            const size_t separator = closed == std::string_view::npos ? closed : skip_space(closed);
            if (separator < text.size() && (text[separator] == ':' || text[separator] == '=')) {
                name = text.substr(at + 1, closed - at - 2);
                value = skip_space(separator + 1);
            }
        } else if (text[at] == '<') {
            const size_t closed = past_name(at + 1);
            // An element's start tag ends at the next '>', past any attributes, unless another
            // tag starts first or it closes itself.
            size_t tag_end = closed;
            bool closes_itself = false;
            if (closed > at + 1 && closed < text.size() &&
                std::isspace(static_cast<unsigned char>(text[closed]))) {
                tag_end = next_of('>', closed, next_close);
                if (tag_end != std::string_view::npos && next_of('<', closed, next_open) < tag_end)
                    tag_end = std::string_view::npos;
                closes_itself = tag_end != std::string_view::npos && text[tag_end - 1] == '/';
            }
            if (tag_end < text.size() && text[tag_end] == '>') {
                tag = text.substr(at + 1, closed - at - 1);
                attributes = closed;
                tag_past = tag_end + 1;
                is_element = !closes_itself && !IsVoid(tag);
            }
        } else if (is_name(text[at]) && (at == 0 || !is_name(text[at - 1]))) {
            end = past_name(at);
            const size_t separator = skip_space(end);
            if (separator < text.size() && (text[separator] == ':' || text[separator] == '=')) {
                name = text.substr(at, end - at);
                value = skip_space(separator + 1);
            }
        }
        if (!tag.empty()) {
            // The attributes hold no tag, so this reads each of them once.
            bool names_secret = !hiding.empty();
            masked.append(text.substr(at, attributes - at))
                .append(MaskSecretsInText(HideNamedValues(
                    text.substr(attributes, tag_past - 1 - attributes), tag, names_secret)))
                .append(1, '>');
            at = tag_past;
            if (is_element && !hiding.empty()) {
                hiding_depth += SameName(tag, hiding);
            } else if (is_element && names_secret) {
                hiding = tag;
                hiding_depth = 1;
            }
            continue;
        }
        if (!hiding.empty() && text[at] == '<') {
            // Starts no tag.
            masked += '<';
            ++at;
            continue;
        }
        if (!hiding.empty()) {
            // Up to the next '<'; a blank text, as between two tags, stays as it is.
            const size_t past = std::min(text.find('<', at), text.size());
            const std::string_view hidden = text.substr(at, past - at);
            masked.append(IsBlank(hidden) ? hidden : "***");
            at = past;
            continue;
        }
        if (name.empty() || !IsSecret(name)) {
            masked.append(text.substr(at, end - at));
            at = end;
            continue;
        }
        masked.append(text.substr(at, value - at));
        size_t past = value;
        if (past < text.size() && is_quote(text[past])) {
            past = past_quoted(past);
            masked.append(1, text[value]).append("***").append(1, text[value]);
        } else {
            while (past < text.size() && !std::isspace(static_cast<unsigned char>(text[past])) &&
                   std::string_view(",;}]&<>\"'").find(text[past]) == std::string_view::npos)
                ++past;
            masked += text[at] == '"' ? R"("***")" : "***";
        }
        at = past;
    }
    return masked;
}

}  // namespace VPA
