// AES, hashes and secure random bytes.
#pragma once

#include <filesystem>
#include <optional>

#include "core/bytes.h"

namespace core {

inline constexpr size_t kAesBlockSize = 16;

/// How long `AesEncrypt` makes that many bytes.
constexpr size_t AesEncryptedSize(size_t size) {
    return (size / kAesBlockSize + 1) * kAesBlockSize;
}

/// CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the IV 16; other sizes throw
/// `Error`.
Bytes AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv);
/// Nothing when the length or the padding is wrong.
std::optional<Bytes> AesDecrypt(ByteSpan encrypted, ByteSpan key, ByteSpan iv);

Bytes Md5(ByteSpan data);
/// Read in pieces, so that a large file is never held whole. Nothing when it cannot be read.
std::optional<Bytes> Md5OfFile(const std::filesystem::path& file);
Bytes Sha256(ByteSpan data);
Bytes SecureRandomBytes(size_t count);

}  // namespace core
