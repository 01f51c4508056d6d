/*
 * Converts text to and from UTF-16 bytes and 30-byte padded fields, and checks the form of e-mail
 * addresses. The padded versions build on the offset versions, so both share one bounds check and
 * one byte order. Text that does not fit is refused with an exception, never cut short.
 */
#include "net/packet/serialize.h"

#include "core/error.h"
#include "core/text.h"

namespace NetworkLib::NetObjSerialize {
namespace {

constexpr size_t kPaddedTextSize = 30;

// Lowering the case first lets one range cover both cases. An empty text is no word.
bool IsWord(std::string_view text, bool allow_hyphen) {
    return !text.empty() && std::ranges::all_of(core::ToLower(text), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (allow_hyphen && c == '-');
    });
}

}  // namespace

void ThrowOutsideBuffer() { throw core::ParseError("a value lies outside its buffer"); }

void StringToUnicode(std::string_view str, Buffer buff, size_t offset) {
    const std::u16string units = core::ToUtf16(str);
    // The whole text is checked before the first byte is written, so a throw leaves the buffer as
    // it was.
    if (!Fits(buff.size(), offset, units.size() * 2)) ThrowOutsideBuffer();
    for (const char16_t unit : units) {
        buff[offset++] = unit & 0xFF;
        buff[offset++] = unit >> 8;
    }
}

// Counts code units, not characters: a character outside the basic plane is a surrogate pair and
// takes 4 bytes.
size_t GetUnicodeLength(std::string_view str) { return core::ToUtf16(str).size() * 2; }

std::string UnicodeToString(ByteSpan buff, size_t offset, size_t len) {
    if (!Fits(buff.size(), offset, len)) ThrowOutsideBuffer();
    std::u16string units;
    // The low byte comes first, so 41 00 gives "A". With a length of 3, one unit is read and the
    // odd byte becomes U+FFFD below.
    for (size_t i = offset; i + 1 < offset + len; i += 2) units += buff[i] | buff[i + 1] << 8;
    if (len % 2 != 0) units += u'\uFFFD';
    return core::ToUtf8(units);
}

Bytes StringToUTF8(std::string_view str) {
    // Exactly 30 bytes still fit, and then no zero ends the text.
    if (str.size() > kPaddedTextSize) ThrowOutsideBuffer();
    Bytes field = core::ToBytes(str);
    field.resize(kPaddedTextSize);
    return field;
}

Bytes StringToUnicode(std::string_view str) {
    Bytes field(kPaddedTextSize);
    StringToUnicode(str, field, 0);
    return field;
}

std::string UTF8ToString(ByteSpan buff) { return core::ToUtf8(core::ToUtf32(core::AsText(buff))); }

std::string UnicodeToString(ByteSpan buff) {
    std::string text = UnicodeToString(buff, 0, buff.size());
    // Cuts only the zeros after the last other character; zeros inside the text stay.
    if (const size_t last = text.find_last_not_of('\0'); last != std::string::npos)
        text.resize(last + 1);
    return text;
}

bool CheckEMail(std::string_view emailStr) {
    const auto halves = core::Split(emailStr, "@");
    if (halves.size() != 2 || !IsWord(halves[0], false)) return false;
    const auto domain = core::Split(halves[1], ".");
    // A domain of three parts is refused, and hyphens pass only after the "@".
    return domain.size() == 2 && IsWord(domain[0], true) && IsWord(domain[1], true);
}

}  // namespace NetworkLib::NetObjSerialize
