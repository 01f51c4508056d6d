/*
 * Converts byte buffers to and from hexadecimal and Base64 text, the latter with OpenSSL. The
 * decoders return nothing for text they refuse, and an empty buffer for empty text.
 */
#include "core/bytes.h"

#include <openssl/evp.h>

#include <charconv>

namespace core {

std::string ToHex(ByteSpan bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes(digits.size() / 2);
    const char* pair = digits.data();
    for (uint8_t& byte : bytes) {
        // Both digits must be consumed: "4g" stops after one and is refused. Either case is
        // accepted.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    return bytes;
}

std::string ToBase64(ByteSpan bytes) {
    // One byte is for the NUL that OpenSSL appends: 4 bytes need 6 / 3 * 4 + 1 = 9.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes{};
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    const int size =
        EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // OpenSSL counts the padding as zero bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Also catches the -1 of a failed decoding.
    if (size < padding) return std::nullopt;
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace core
