#include "core/encryptor.h"

#include "core/cipher.h"
#include "core/log.h"
#include "core/settings.h"

namespace PatchTool::Encryptor {
namespace {

std::optional<core::Bytes> Run(core::ByteSpan input, const char* what, auto cipher) {
    try {
        const core::Bytes encryptKey = core::Settings::Current().Hex("content.key", 16);
        const core::Bytes encryptIV = core::Settings::Current().Hex("content.iv", 16);
        std::optional<core::Bytes> output;
        if (!input.empty()) output = cipher(input, encryptKey, encryptIV);
        if (output) return output;
        core::LogError("{}: the data is empty or damaged, or the key is wrong", what);
    } catch (const core::Error& error) {
        core::LogError("{}: {}", what, error.what());
    }
    return std::nullopt;
}

}  // namespace

std::optional<core::Bytes> DecryptByteArray(core::ByteSpan targetArray) {
    return Run(targetArray, "Decrypt Target Array", core::AesDecrypt);
}

std::optional<core::Bytes> EncryptByteArray(core::ByteSpan targetArray) {
    return Run(targetArray, "Encrypt Target Array", core::AesEncrypt);
}

}  // namespace PatchTool::Encryptor
