/*
 * Wraps OpenSSL's AES-CBC, hashes and random generator. Both directions of AES go through
 * `RunAes`, which returns nothing when OpenSSL fails: `AesEncrypt` turns that into an exception,
 * while `AesDecrypt` hands it to its caller. Wrong key or vector sizes throw in both directions.
 */
#include "core/cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <memory>
#include <vector>

#include "core/error.h"

namespace core {
namespace {

// The network threads end after the library's own exit handler would have run, and may still be
// encrypting until then.
[[maybe_unused]] const int kept_until_the_end =
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

// Fetched once: looking an algorithm up by name costs more than encrypting a packet.
const EVP_CIPHER* AesFor(size_t key_size) {
    // Static locals are initialised once, even when several threads arrive together, and the
    // fetched objects are kept for the life of the program.
    static const EVP_CIPHER* const k128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    static const EVP_CIPHER* const k192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    static const EVP_CIPHER* const k256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    switch (key_size) {
        case 16: return k128;
        case 24: return k192;
        case 32: return k256;
        default: throw Error("an AES key has 16, 24 or 32 bytes");
    }
}

std::optional<Bytes> RunAes(ByteSpan input, ByteSpan key, ByteSpan iv, bool encrypt) {
    if (iv.size() != kAesBlockSize) throw Error("an AES initialisation vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    // Padding adds between 1 and 16 bytes, so one spare block is enough: 16 bytes encrypt to 32.
    Bytes output(input.size() + kAesBlockSize);
    int body = 0, tail = 0;
    // `body` counts what the update wrote, and the final call appends its `tail` there. When
    // decrypting, it is the final call that finds a wrong length or wrong padding.
    if (!EVP_CipherInit_ex2(context.get(), AesFor(key.size()), key.data(), iv.data(), encrypt,
                            nullptr) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

Bytes Digest(ByteSpan data, const EVP_MD* algorithm) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw Error("hashing failed");
    }
    return digest;
}

}  // namespace

Bytes AesEncrypt(ByteSpan plain, ByteSpan key, ByteSpan iv) {
    auto encrypted = RunAes(plain, key, iv, true);
    if (!encrypted) throw Error("encrypting failed");
    // The move is spelled out because returning `*encrypted` alone would copy the buffer.
    return std::move(*encrypted);
}

std::optional<Bytes> AesDecrypt(ByteSpan encrypted, ByteSpan key, ByteSpan iv) {
    return RunAes(encrypted, key, iv, false);
}

Bytes Md5(ByteSpan data) { return Digest(data, EVP_md5()); }
Bytes Sha256(ByteSpan data) { return Digest(data, EVP_sha256()); }

std::optional<Bytes> Md5OfFile(const std::filesystem::path& file) {
    constexpr size_t kPiece = 64 << 10;
    std::ifstream in(file, std::ios::binary);
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
    if (!in || !context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr))
        return std::nullopt;
    std::vector<char> piece(kPiece);
    // A last, partial piece makes `read` fail although it delivered bytes, so `gcount` decides:
    // 100 KiB arrive as 64 KiB and then 36 KiB from a failed read.
    while (in.read(piece.data(), kPiece) || in.gcount() > 0) {
        if (!EVP_DigestUpdate(context.get(), piece.data(), static_cast<size_t>(in.gcount())))
            return std::nullopt;
    }
    // The loop ends in the same way at the end of the file and on a read error; `bad` tells them
    // apart, so that half a file gets no digest.
    if (in.bad()) return std::nullopt;
    Bytes digest(EVP_MD_get_size(EVP_md5()));
    if (!EVP_DigestFinal_ex(context.get(), digest.data(), nullptr)) return std::nullopt;
    return digest;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // Compared with 1 because a failure can be reported as -1, which would also count as true.
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw Error("no secure random source");
    return bytes;
}

}  // namespace core
