// The content server: the service configuration, and files that never come from outside their
// folder.
#pragma once

#include <filesystem>

#include "sandbox/transport/web_server.h"

namespace sandbox {

/// `name` is the part of the address after the folder's path.
WebResponse ServeFile(const std::filesystem::path& folder, const std::string& name);

/// The same for packed content, except that the configuration names this sandbox's own ports.
WebResponse ServeContent(const std::filesystem::path& folder, const std::string& name);

}  // namespace sandbox
