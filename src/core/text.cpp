/*
 * Splits, joins, trims and converts text, returning new strings except in `Trim`, whose result is
 * a view into its argument. Conversions out of UTF-8 repair the bytes first, because the decoders
 * that follow do not check them. UTF-16 reaches UTF-8 by way of UTF-32, where one place replaces
 * whatever is no valid character. Length and prefix build on these conversions, so they count
 * repaired text.
 */
#include "core/text.h"

#include <utf8.h>

#include <iterator>

namespace core {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Replaces one byte and searches again from the next: the bytes 61 E2 82 62 yield "a", two U+FFFD
// and "b", since 82 cannot start a character either.
std::string Repaired(std::string_view text) {
    std::string repaired;
    for (;;) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        repaired.append(text.begin(), invalid);
        if (invalid == text.end()) return repaired;
        utf8::append(kReplacement, std::back_inserter(repaired));
        text = {invalid + 1, text.end()};
    }
}

std::string ShiftLetters(std::string_view text, char from_a, char to_a) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The bytes of multi-byte characters lie outside both ranges of letters, so they pass
        // through unchanged.
        if (letter >= from_a && letter < from_a + 26) letter += to_a - from_a;
    }
    return shifted;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool drop_empty) {
    std::vector<std::string> fields;
    for (;;) {
        // An empty separator would match at 0 for ever without shortening the text, so it counts
        // as not found and the text stays one field.
        const size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view field = text.substr(0, end);
        if (!drop_empty || !field.empty()) fields.emplace_back(field);
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> fields, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += separator;
        text += fields[i];
    }
    return text;
}

// What is put in is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty `from`
// changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = Repaired(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string ToUtf8(std::u16string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // Joins a high and a low surrogate: D83D DE00 becomes 10000 + F400 + 200 = 1F600 in
        // hexadecimal, and `++i` skips the low half. A half without its partner goes on as it is,
        // for the other overload to replace.
        if (character >> 10 == 0xD800 >> 10 && i + 1 < text.size() &&
            text[i + 1] >> 10 == 0xDC00 >> 10) {
            character = 0x10000 + ((character & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        characters += character;
    }
    return ToUtf8(characters);
}

std::string ToUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // The library throws on a surrogate or a value above 10FFFF, so these are exchanged before
        // the call.
        const bool valid = character <= 0x10FFFF && !IsSurrogate(character);
        utf8::append(valid ? character : kReplacement, std::back_inserter(bytes));
    }
    return bytes;
}

int TextLength(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string TextPrefix(std::string_view text, int length) {
    std::u32string prefix;
    for (const char32_t character : ToUtf32(text)) {
        // Charged before the character is added: with a length of 2, "a" leaves 1, U+1F600 needs
        // 2, and the result is "a". A length of zero or less gives an empty text.
        length -= character > 0xFFFF ? 2 : 1;
        if (length < 0) break;
        prefix += character;
    }
    return ToUtf8(prefix);
}

}  // namespace core
