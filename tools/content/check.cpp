#include "tools/content/check.h"

#include <fmt/core.h>

#include "core/log.h"
#include "data/table/text_table.h"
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

/// What sealing adds to a packed bundle: the cipher's padding.
constexpr uint64_t kSealing = 16;

/// How the game's error lines begin, which a problem does without.
constexpr std::string_view kErrorTag = "[Error] : ";

}  // namespace

void CheckSizes(const Baked& baked, std::vector<std::string>& problems) {
    const core::ArchiveLimits limits;
    const auto check = [&](const std::string& archive, const core::ArchiveFiles& files) {
        uint64_t total = 0;
        for (const auto& [name, bytes] : files) {
            total += bytes.size();
            if (bytes.size() > limits.file) {
                problems.push_back(
                    fmt::format("{}: {} takes {} bytes, more than the {} MiB of a file", archive,
                                name, bytes.size(), limits.file >> 20));
            }
        }
        if (total > limits.total) {
            problems.push_back(
                fmt::format("{}: its files take {} bytes, more than the {} MiB in all", archive,
                            total, limits.total >> 20));
        }
        if (total > limits.total) return;
        // Sealed, the whole is one file of the archive that is offered.
        const uint64_t sealed = core::WriteArchive(files).size() + kSealing;
        if (sealed > limits.file) {
            problems.push_back(
                fmt::format("{}: sealed it takes {} bytes, more than the {} MiB of a file", archive,
                            sealed, limits.file >> 20));
        }
    };
    check("ccs.pak", baked.table_pack);
    for (const auto& [name, files] : baked.bundles) check(name, files);
    for (const auto& [name, text] : baked.table_pack) {
        if (name.starts_with("text_") && text.size() > PVPServer::kLargestTextTable) {
            problems.push_back(
                fmt::format("ccs.pak: {} takes {} bytes, more than the {} MiB of a text table",
                            name, text.size(), PVPServer::kLargestTextTable >> 20));
        }
    }
}

std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked) {
    std::vector<std::string> problems = baked.problems;
    if (!problems.empty()) return problems;
    CheckSizes(baked, problems);
    const TableSources sources(content / "tables");
    if (!CheckTables(baked, sources, problems)) return problems;
    const core::LogCapture log{core::LogCapture::InPlaceOfTheLog{}};
    {
        const BakedBuiltIn built_in(content, baked);
        const BundleTemplates templates = CheckTemplates(baked, sources, problems);
        CheckAssets(baked, sources, templates, problems);
    }
    // A slip in a template that is built many times is logged at each build; it is named once, as
    // a problem and not as a log line.
    for (std::string line : log.Errors()) {
        if (line.starts_with(kErrorTag)) line.erase(0, kErrorTag.size());
        if (std::ranges::find(problems, line) == problems.end()) problems.push_back(line);
    }
    return problems;
}

}  // namespace content
