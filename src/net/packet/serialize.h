// Numbers and texts as bytes. The byte orders are mixed: floats, signed 64-bit integers and text
// are little-endian, everything else big-endian. An access outside the buffer throws
// `core::ParseError`.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace NetworkLib::NetObjSerialize {

using core::Bytes;
using core::ByteSpan;
using Buffer = std::span<uint8_t>;

// Chosen by exact type, so signedness matters: 1 as `int64_t` is stored as 01 followed by seven
// zeros, but as `uint64_t` it is seven zeros followed by 01. Changing a field's type between the
// two changes its bytes on the wire.
template <typename T>
inline constexpr std::endian kWireOrder =
    std::is_same_v<T, float> || std::is_same_v<T, int64_t> ? std::endian::little : std::endian::big;

// Subtracts instead of adding `offset + length`, which could wrap round for huge values. The first
// test keeps the subtraction from going below zero. With a size of 20 and an offset of 18, a
// length of 2 fits and 3 does not.
constexpr bool Fits(size_t buffer_size, size_t offset, size_t length) {
    return offset <= buffer_size && length <= buffer_size - offset;
}
[[noreturn]] void ThrowOutsideBuffer();

// Writes the value's bytes in wire order. As an `int16_t`, 258 is 0x0102 and becomes 01 02; a
// little-endian host holds it as 02 01 and so reverses it first. The bounds check precedes any
// write.
template <typename T>
void Store(T value, Buffer dest, size_t offset) {
    if (!Fits(dest.size(), offset, sizeof(T))) ThrowOutsideBuffer();
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(value);
    if (kWireOrder<T> != std::endian::native) std::ranges::reverse(bytes);
    // A byte copy, since `offset` need not be aligned for `T`.
    std::memcpy(dest.data() + offset, bytes.data(), sizeof(T));
}

// The exact inverse of `Store`: it shares `kWireOrder`, so a value written and read as the same
// type comes back unchanged.
template <typename T>
T Load(ByteSpan buff, size_t offset) {
    if (!Fits(buff.size(), offset, sizeof(T))) ThrowOutsideBuffer();
    std::array<uint8_t, sizeof(T)> bytes;
    std::memcpy(bytes.data(), buff.data() + offset, sizeof(T));
    if (kWireOrder<T> != std::endian::native) std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

// The buffer is exactly as large as the type, so the bounds check in `Store` cannot fail here.
template <typename T>
Bytes Stored(T value) {
    Bytes bytes(sizeof(T));
    Store(value, bytes, 0);
    return bytes;
}

// The parameter types of these wrappers fix `T`, and with it the width and byte order. A wider
// argument is narrowed before `Store` sees it, so callers must check the range themselves.
inline void ShortToByteArr(int16_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void UShortToByteArr(uint16_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void IntToByteArr(int32_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void UIntToByteArr(uint32_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void LongToByteArr(int64_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void ULongToByteArr(uint64_t n, Buffer dest, size_t at) { Store(n, dest, at); }
inline void FloatToByteArr(float n, Buffer dest, size_t at) { Store(n, dest, at); }

inline Bytes ShortToByteArr(int16_t n) { return Stored(n); }
inline Bytes IntToByteArr(int32_t n) { return Stored(n); }
inline Bytes LongToByteArr(int64_t n) { return Stored(n); }
inline Bytes ULongToByteArr(uint64_t n) { return Stored(n); }
inline Bytes FloatToByteArr(float n) { return Stored(n); }

// The type chosen decides the sign: the bytes FF FF read as -1 here and as 65535 through
// `ByteArrToUShort`.
inline int16_t ByteArrToShort(ByteSpan buff, size_t at) { return Load<int16_t>(buff, at); }
inline uint16_t ByteArrToUShort(ByteSpan buff, size_t at) { return Load<uint16_t>(buff, at); }
inline int32_t ByteArrToInt(ByteSpan buff, size_t at) { return Load<int32_t>(buff, at); }
inline uint32_t ByteArrToUInt(ByteSpan buff, size_t at) { return Load<uint32_t>(buff, at); }
inline int64_t ByteArrToLong(ByteSpan buff, size_t at) { return Load<int64_t>(buff, at); }
inline uint64_t ByteArrToULong(ByteSpan buff, size_t at) { return Load<uint64_t>(buff, at); }
inline float ByteArrToFloat(ByteSpan buff, size_t at) { return Load<float>(buff, at); }

/// "Unicode" is UTF-16, and its lengths are in bytes.
void StringToUnicode(std::string_view str, Buffer buff, size_t offset);
// The room that the offset version of `StringToUnicode` needs for the same text.
size_t GetUnicodeLength(std::string_view str);
std::string UnicodeToString(ByteSpan buff, size_t offset, size_t len);

/// Texts in zero-padded fields of 30 bytes.
Bytes StringToUTF8(std::string_view str);
// Holds at most 15 UTF-16 units, as each takes two of the 30 bytes.
Bytes StringToUnicode(std::string_view str);
std::string UTF8ToString(ByteSpan buff);
std::string UnicodeToString(ByteSpan buff);

/// Letters and digits, "@", and a domain of exactly two parts.
bool CheckEMail(std::string_view emailStr);

}  // namespace NetworkLib::NetObjSerialize
