#include "tools/content/check.h"

#include "core/log.h"
#include "engine/assets/assets.h"

namespace content {
namespace {

/// Makes the built-in files those that the game will have once `baked` has been written, for as
/// long as it lives.
class BakedBuiltIn {
public:
    BakedBuiltIn(const std::filesystem::path& content, const Baked& baked) {
        core::ArchiveFiles files = baked.resources;
        const engine::FolderSource sources({content / "resources"});
        for (const std::string& name : sources.Files())
            files.emplace(name, sources.ReadOwn(name).value());
        engine::SetBuiltIn(std::make_shared<engine::Bundle>(std::move(files)));
    }
    BakedBuiltIn(const BakedBuiltIn&) = delete;
    ~BakedBuiltIn() { engine::SetBuiltIn(nullptr); }
};

}  // namespace

std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked) {
    std::vector<std::string> problems = baked.problems;
    if (!problems.empty()) return problems;
    CheckTables(baked, problems);
    const core::LogCapture log;
    {
        const BakedBuiltIn built_in(content, baked);
        const BundleTemplates templates = CheckTemplates(baked, problems);
        CheckAssets(baked, templates, problems);
    }
    std::ranges::copy(log.Errors(), back_inserter(problems));
    return problems;
}

}  // namespace content
