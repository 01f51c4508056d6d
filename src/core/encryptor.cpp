/*
 * Encrypts and decrypts byte arrays with a key and an IV that are read from the current settings
 * on each call. Both directions share one helper, which turns a `core::Error` or a missing result
 * into a log line and an empty optional. The check of the keys reads the same settings but lets
 * the error reach its caller.
 */
#include "core/encryptor.h"

#include "core/cipher.h"
#include "core/log.h"
#include "core/settings.h"

namespace PatchTool::Encryptor {
namespace {

constexpr size_t kKeySize = 16;

core::Bytes Key() { return core::Settings::Current().Hex("content.key", kKeySize); }
core::Bytes IV() { return core::Settings::Current().Hex("content.iv", core::kAesBlockSize); }

std::optional<core::Bytes> Run(core::ByteSpan input, const char* what, auto cipher) {
    try {
        const core::Bytes encryptKey = Key();
        const core::Bytes encryptIV = IV();
        std::optional<core::Bytes> output;
        // Empty input skips the cipher, so `output` stays unset and control falls through to the
        // log line below.
        if (!input.empty()) output = cipher(input, encryptKey, encryptIV);
        if (output) return output;
        core::LogError("{}: the data is empty or damaged, or the key is wrong", what);
    } catch (const core::Error& error) {
        core::LogError("{}: {}", what, error.what());
    }
    return std::nullopt;
}

}  // namespace

void RequireKeys() {
    Key();
    IV();
}

std::optional<core::Bytes> DecryptByteArray(core::ByteSpan targetArray) {
    return Run(targetArray, "Decrypt Target Array", core::AesDecrypt);
}

std::optional<core::Bytes> EncryptByteArray(core::ByteSpan targetArray) {
    return Run(targetArray, "Encrypt Target Array", core::AesEncrypt);
}

}  // namespace PatchTool::Encryptor
