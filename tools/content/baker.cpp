/*
 * Runs the registered bakers over the content folder and merges their results into one. Each
 * result is also kept as a zip in the cache with a fingerprint of its inputs, and is baked again
 * when that no longer matches. Bakers have to be registered before BakeAll runs.
 */
#include "tools/content/baker.h"

#include <algorithm>

#include "core/build_info.h"
#include "core/cipher.h"
#include "core/error.h"
#include "core/files.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// It has no slash, so it cannot clash with a flattened path, which always has one.
constexpr const char* kFingerprintEntry = "fingerprint";
/// The cache is the build's own, and holds the built-in sounds, which no content server sends.
constexpr core::ArchiveLimits kCacheLimits{.file = uint64_t{512} << 20,
                                           .total = uint64_t{512} << 20};

// The list is made on first use, so bakers can register during static initialisation, in whatever
// order that runs.
std::vector<Baker>& Bakers() {
    static std::vector<Baker> bakers;
    return bakers;
}

// The folder of the tools counts as an input, so a change there bakes everything again. A baker
// must list in inputs each content folder it reads, or changes there go unnoticed.
core::Bytes Fingerprint(const Baker& baker, const fs::path& content) {
    std::vector<fs::path> folders{core::SourceFolder() / "tools/content"};
    for (const std::string& input : baker.inputs) folders.push_back(content / input);
    std::string digests;
    for (const fs::path& folder : folders) {
        for (const std::string& name : core::FilesUnder(folder)) {
            digests += name + core::ToHex(
                                  core::Md5(core::ReadFile(folder / name).value_or(core::Bytes())));
        }
    }
    return core::Md5(core::AsBytes(digests));
}

/// A result as one set of files, each named "resources/...", "tables/..." or "<bundle>/...".
core::ArchiveFiles Flatten(const Baked& baked) {
    core::ArchiveFiles flat;
    const auto add = [&](const std::string& group, const core::ArchiveFiles& files) {
        for (const auto& [name, bytes] : files) flat[group + "/" + name] = bytes;
    };
    add("resources", baked.resources);
    add("tables", baked.table_pack);
    for (const auto& [bundle, files] : baked.bundles) add(bundle, files);
    return flat;
}

void Merge(core::ArchiveFiles flat, Baked& into) {
    flat.erase(kFingerprintEntry);
    for (auto& [path, bytes] : flat) {
        // "tables/a/b.csv" splits into "tables" and "a/b.csv". A bundle's name must therefore hold
        // no slash and be neither "resources" nor "tables".
        const std::string group = path.substr(0, path.find('/'));
        core::ArchiveFiles& files = group == "resources" ? into.resources
                                    : group == "tables"  ? into.table_pack
                                                         : into.bundles[group];
        if (!files.emplace(path.substr(group.size() + 1), std::move(bytes)).second) {
            into.problems.push_back(path + ": two sources make this file");
        }
    }
}

std::optional<core::ArchiveFiles> Cached(const fs::path& file, const core::Bytes& fingerprint) {
    try {
        // Within a bundle's budget, the largest that a load of an archive opens; one beyond it is
        // baked again.
        const core::WorkBudget work("the cache " + file.filename().string(),
                                    engine::Bundle::kLoadWork);
        core::ArchiveFiles flat =
            core::ReadArchive(core::ReadFile(file).value_or(core::Bytes()), kCacheLimits);
        // An archive without the entry yields empty bytes here, which never equal an MD5 digest.
        if (flat[kFingerprintEntry] == fingerprint) return flat;
    } catch (const core::ParseError&) {
        // Missing or damaged, so it is baked again.
    }
    return std::nullopt;
}

}  // namespace

bool RegisterBaker(Baker baker) {
    // Sorted by name, so the order of merging does not depend on that of registration. The name
    // also names the cache file, so it must be unique.
    Bakers().insert(std::ranges::upper_bound(Bakers(), baker.name, {}, &Baker::name), baker);
    return true;
}

Baked BakeAll(const fs::path& content, const fs::path& cache) {
    Baked all;
    for (const Baker& baker : Bakers()) {
        const fs::path file = cache / (baker.name + ".zip");
        const core::Bytes fingerprint = Fingerprint(baker, content);
        std::optional<core::ArchiveFiles> flat =
            cache.empty() ? std::nullopt : Cached(file, fingerprint);
        if (!flat) {
            Baked own;
            try {
                baker.bake(content, own);
            } catch (const core::Error& error) {
                // What the baker made before it failed is still merged, and the other bakers still
                // run.
                own.problems.push_back(error.what());
            }
            flat = Flatten(own);
            (*flat)[kFingerprintEntry] = fingerprint;
            all.problems.insert(all.problems.end(), own.problems.begin(), own.problems.end());
            // A result with problems is not cached, as the archive does not hold them: the next
            // run would load it and report nothing.
            if (!cache.empty() && own.problems.empty() &&
                !core::WriteFileAtomically(file, core::WriteArchive(*flat))) {
                all.problems.push_back("cannot write " + file.string());
            }
        }
        Merge(std::move(*flat), all);
    }
    return all;
}

}  // namespace content
