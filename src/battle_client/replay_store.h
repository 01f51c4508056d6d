// Keeps the latest battles as files in a folder.
#pragma once

#include <filesystem>
#include <string>

#include "core/bytes.h"

inline constexpr size_t kMostSavedReplays = 20;

/// Deletes the oldest files until there is room, then writes the new one. A name that is not a
/// plain file name is refused. Any thread may call it, and a failure is logged.
bool StoreReplay(const std::filesystem::path& folder, const std::string& name,
                 const core::Bytes& contents);
