// Every folder content/bundles/<name>/ becomes the bundle of that name, with its files as they are.
#include "core/files.h"
#include "core/text.h"
#include "tools/content/baker.h"

namespace content {
namespace {

// Each path is split at its first slash: "u_marine.sd/icons/a.png" goes into bundle "u_marine.sd"
// as "icons/a.png".
void BakeBundleFolders(const std::filesystem::path& content, Baked& out) {
    for (const std::string& path : core::FilesUnder(content / "bundles")) {
        const size_t slash = path.find('/');
        const std::string bundle = path.substr(0, slash);
        // A file lying directly in bundles/ has no slash and is refused. "bytes" is refused
        // because packing marks an encrypted envelope by that word in its asset's name.
        if (slash == std::string::npos || bundle != core::ToLower(bundle) ||
            core::Contains(path, "bytes")) {
            out.problems.push_back(
                "bundles/" + path +
                ": a bundle is a lower-case folder, and no name in it may contain \"bytes\"");
        } else {
            out.bundles[bundle][path.substr(slash + 1)] =
                core::ReadFile(content / "bundles" / path).value();
        }
    }
}

// The input folder must cover all that the function reads, or a change elsewhere would leave a
// stale cached result.
[[maybe_unused]] const bool registered = RegisterBaker({"bundles", {"bundles"}, BakeBundleFolders});

}  // namespace
}  // namespace content
