#include "core/json_bounds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace core {
namespace {

/// The closing quote of the string that opens at `at`, or the end of the text.
size_t EndOfString(std::string_view text, size_t at) {
    for (;;) {
        at = text.find('"', at + 1);
        if (at == std::string_view::npos) return text.size();
        // A quote after an odd number of backslashes is escaped.
        size_t backslashes = 0;
        while (text[at - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return at;
    }
}

bool IsBlank(char letter) {
    return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

/// Where the value that starts at `at` ends: at the comma or the closing bracket after it, on its
/// own level, or at the end of the text.
size_t EndOfValue(std::string_view text, size_t at) {
    size_t depth = 0;
    for (; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '"') {
            at = EndOfString(text, at);
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if (letter == ']' || letter == '}') {
            if (depth == 0) break;
            --depth;
        } else if (letter == ',' && depth == 0) {
            break;
        }
    }
    return std::min(at, text.size());
}

}  // namespace

std::vector<JsonMember> RootMembers(std::string_view text) {
    std::vector<JsonMember> members;
    size_t at = SkipBlanks(text, 0);
    if (at == text.size() || text[at] != '{') return members;
    for (;;) {
        at = SkipBlanks(text, at + 1);
        if (at == text.size() || text[at] != '"') return members;
        const size_t name_end = EndOfString(text, at);
        if (name_end == text.size()) return members;
        const std::string_view name = text.substr(at + 1, name_end - at - 1);
        at = SkipBlanks(text, name_end + 1);
        if (at == text.size() || text[at] != ':') return members;
        const size_t value_begin = SkipBlanks(text, at + 1);
        at = EndOfValue(text, value_begin);
        size_t value_end = at;
        while (value_end > value_begin && IsBlank(text[value_end - 1])) --value_end;
        members.push_back({name, value_begin, value_end});
        if (at == text.size() || text[at] != ',') return members;
    }
}

JsonExcess MeasureJson(std::string_view text, JsonBounds bounds) {
    JsonTally tally;
    return MeasureJson(text, bounds, tally);
}

JsonExcess MeasureJson(std::string_view text, JsonBounds bounds, JsonTally& tally) {
    tally = {};
    size_t& values = tally.values;
    // Whether each open level is an array; a level beyond the bound is never opened.
    std::vector<bool> in_array{false};
    in_array.reserve(static_cast<size_t>(std::max(bounds.depth, 0)) + 1);
    bool array_opened = false;
    // Whether the next thing is an array element.
    bool element_next = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r') continue;
        // The first thing after '[' is an element unless it closes the array.
        if (std::exchange(array_opened, false) && letter != ']') ++values;
        if (std::exchange(element_next, false) && letter == '{') ++tally.elements;
        switch (letter) {
            case '"': at = EndOfString(text, at); break;
            case '[':
            case '{':
                if (static_cast<int>(in_array.size()) > bounds.depth) return JsonExcess::Depth;
                in_array.push_back(letter == '[');
                array_opened = element_next = letter == '[';
                if (letter == '{') {
                    ++values;
                    ++tally.objects;
                }
                break;
            case ']':
            case '}':
                if (in_array.size() > 1) in_array.pop_back();
                break;
            case ',':
                if (in_array.back()) {
                    ++values;
                    element_next = true;
                }
                break;
            case ':': ++values; break;
            default: break;
        }
        if (values > bounds.values) return JsonExcess::Values;
    }
    return JsonExcess::None;
}

}  // namespace core
