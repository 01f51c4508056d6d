// Byte buffers and their conversions to and from text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

/// Lower-case digits, two per byte.
std::string ToHex(ByteSpan bytes);
std::optional<Bytes> FromHex(std::string_view digits);

std::string ToBase64(ByteSpan bytes);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace core
