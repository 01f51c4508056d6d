// Lays baked content out as a content server offers it.
#pragma once

#include "tools/content/baker.h"

namespace content {

/// By path under the server's root: the bundles, the table pack, the hash table and the
/// configuration, encrypted with the settings' keys. The same content gives the same bytes.
core::ArchiveFiles ServerFiles(const Baked& baked, const std::string& gate_url,
                               const std::string& content_url);

/// Makes `folder` hold exactly these files, and touches only those that differ. Throws
/// `core::Error`.
void Mirror(const core::ArchiveFiles& files, const std::filesystem::path& folder);

}  // namespace content
