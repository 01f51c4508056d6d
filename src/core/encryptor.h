// The cipher of everything on the content server: AES-128 with the settings "content.key" and
// "content.iv".
#pragma once

#include <optional>

#include "core/bytes.h"

namespace PatchTool::Encryptor {

/// Throws `core::Error`, naming the setting, when the key or the IV is missing or malformed.
void RequireKeys();

/// A failure, empty input included, is logged and gives nothing.
std::optional<core::Bytes> DecryptByteArray(core::ByteSpan targetArray);
std::optional<core::Bytes> EncryptByteArray(core::ByteSpan targetArray);

}  // namespace PatchTool::Encryptor
