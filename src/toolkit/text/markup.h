// The inline tags of label texts: [RRGGBBAA] and [RRGGBB] start a colour, [-] returns to the one
// before it, and [AA] fades all that follows. Any other bracket is ordinary text.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

struct Tag {
    enum class Kind { Color, EndColor, Alpha };

    Kind kind = Kind::EndColor;
    /// White with the given alpha for `Kind::Alpha`.
    glm::vec4 color{1.0f};
    /// In bytes, brackets included.
    size_t length = 0;
};

/// The tag that starts at byte `offset`, if one does.
std::optional<Tag> TagAt(std::string_view text, size_t offset);

/// The first offset from `offset` on at which no tag starts.
size_t SkipTags(std::string_view text, size_t offset);

std::string StripTags(std::string_view text);

/// Decodes the character at byte `offset` and moves past it. A malformed byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& offset);

/// "RRGGBB" or "RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(std::string_view digits);

}  // namespace toolkit
