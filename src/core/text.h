// Operations on UTF-8 text. Case folding covers ASCII only, and malformed bytes read as U+FFFD.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// Keeps empty fields unless told otherwise, so an empty text is one empty field.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               bool drop_empty = false);
std::string Join(std::span<const std::string> fields, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

/// The length in UTF-16 units, which is what limits on names and messages count.
int TextLength(std::string_view text);
/// The start of `text` up to that length, never cut inside a character.
std::string TextPrefix(std::string_view text, int length);

}  // namespace core
