// The hall of fame: the latest battles that ran in the sandbox, as files for download.
#pragma once

#include <filesystem>

#include "core/bytes.h"

namespace sandbox {

void SetReplayFolder(const std::filesystem::path& folder);
const std::filesystem::path& ReplayFolder();

/// The name is the replay's id.
void ArchiveReplay(const std::string& name, core::ByteSpan file);

}  // namespace sandbox
