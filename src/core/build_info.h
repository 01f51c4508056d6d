// What the build knows about itself, for programs that run from a checkout.
#pragma once

#include <filesystem>
#include <string_view>

namespace core {

/// "x.y.z".
std::string_view ProjectVersion();
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace core
