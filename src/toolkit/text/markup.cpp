/*
 * Reads tagged UTF-8 text at byte offsets. TagAt alone decides whether a bracket opens a tag, and
 * SkipTags and StripTags loop over it, so they agree on what is markup. Tag bodies go through the
 * same channel parser as plain colour strings.
 */
#include "toolkit/text/markup.h"

#include <utf8.h>

#include <charconv>

namespace toolkit {
namespace {

// Eight digits and two brackets, as in [RRGGBBAA].
constexpr size_t kLongestTag = 10;
constexpr char32_t kReplacementCharacter = 0xFFFD;

std::optional<float> ParseChannel(std::string_view digits) {
    uint8_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, value, 16);
    // Parsing stops quietly at the first character that is no digit, so "1G" yields 1 with the
    // pointer short of the end. The second check rejects that.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return value / 255.0f;
}

}  // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Starting from ones leaves six digits with an alpha of 1.
    glm::vec4 color(1.0f);
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const std::optional<float> channel = ParseChannel(digits.substr(i * 2, 2));
        if (!channel) return std::nullopt;
        color[static_cast<int>(i)] = *channel;
    }
    return color;
}

std::optional<Tag> TagAt(std::string_view text, size_t offset) {
    if (offset >= text.size() || text[offset] != '[') return std::nullopt;
    // Counted from the opening bracket: in "[FF]" it is 3, so the body is two bytes and the tag
    // four.
    const size_t close = text.substr(offset, kLongestTag).find(']');
    if (close == std::string_view::npos) return std::nullopt;

    const std::string_view body = text.substr(offset + 1, close - 1);
    const size_t length = close + 1;
    if (body == "-") return Tag{.kind = Tag::Kind::EndColor, .length = length};
    if (const auto color = ParseHexColor(body)) return Tag{Tag::Kind::Color, *color, length};
    if (const auto alpha = body.size() == 2 ? ParseChannel(body) : std::nullopt) {
        return Tag{Tag::Kind::Alpha, {1.0f, 1.0f, 1.0f, *alpha}, length};
    }
    return std::nullopt;
}

size_t SkipTags(std::string_view text, size_t offset) {
    while (const std::optional<Tag> tag = TagAt(text, offset)) offset += tag->length;
    return offset;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    // Going byte by byte is fine in UTF-8, where no byte of a longer character equals '['.
    for (size_t at = SkipTags(text, 0); at < text.size(); at = SkipTags(text, at + 1)) {
        plain += text[at];
    }
    return plain;
}

char32_t NextCharacter(std::string_view text, size_t& offset) {
    auto position = text.begin() + offset;
    try {
        const char32_t character = utf8::next(position, text.end());
        offset = position - text.begin();
        return character;
    } catch (const utf8::exception&) {
        // Moving on by one byte lets a loop over malformed text still reach its end.
        ++offset;
        return kReplacementCharacter;
    }
}

}  // namespace toolkit
