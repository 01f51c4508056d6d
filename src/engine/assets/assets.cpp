/*
 * Finds assets by file name and keeps what has been loaded. A source looks in its own files first,
 * held in a bundle or in a list of folders, and falls back to the built-in source. Cached keeps
 * one result for each kind and name, and a loader may ask it for further assets while it runs.
 * Results stay until ReleaseUnused finds that nobody else holds them.
 */
#include "engine/assets/assets.h"

#include <set>

#include "core/build_info.h"
#include "core/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<AssetSource> built_in;

}  // namespace

std::optional<core::Bytes> AssetSource::TryRead(const std::string& file) const {
    auto bytes = ReadOwn(file);
    // The built-in source has nothing to fall back to; without this test it would look twice for a
    // missing file.
    return bytes || this == &BuiltIn() ? std::move(bytes) : BuiltIn().ReadOwn(file);
}

core::Bytes AssetSource::Read(const std::string& file) const {
    auto bytes = TryRead(file);
    if (!bytes) throw core::Error("there is no asset " + file);
    return std::move(*bytes);
}

const core::Node& AssetSource::ReadYaml(const std::string& file) {
    if (const auto found = documents_.find(file); found != documents_.end()) return found->second;
    // Parsed and kept by the built-in source, so that sources without their own copy share one
    // document.
    if (this != &BuiltIn() && !ReadOwn(file)) return BuiltIn().ReadYaml(file);
    return documents_[file] = [&] { return core::Node::Parse(core::AsText(Read(file)), file); }();
}

std::shared_ptr<void> AssetSource::Cached(std::type_index kind, const std::string& name,
                                          Loader load) {
    Key key{kind, name};
    // Many references to one that fails would otherwise each load it again, for as long.
    if (const auto failed = failed_.find(key); failed != failed_.end())
        std::rethrow_exception(failed->second);
    // The entry is empty while its load runs. Meeting an empty one therefore means that the load
    // has come round to itself, as when one asset asks for a second and that one for the first.
    const auto [entry, is_new] = loaded_.try_emplace(key);
    if (!is_new && !entry->second) throw core::Error("the asset " + name + " refers to itself");
    try {
        if (is_new) entry->second = load(*this, name);
    } catch (const core::Error& error) {
        // Left in place, the empty entry would make a later request look like an asset that refers
        // to itself.
        loaded_.erase(entry);
        // A spent budget may be that of the load around it, which then ends, and the next load may
        // have the work to spare.
        if (!dynamic_cast<const core::WorkSpent*>(&error))
            failed_.emplace(std::move(key), std::current_exception());
        throw;
    } catch (...) {
        loaded_.erase(entry);
        throw;
    }
    return entry->second;
}

void AssetSource::ReleaseUnused() {
    // Assets that failed get another try after this.
    failed_.clear();
    // Releasing one asset may leave those that it held unused.
    while (std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; }) >
           0) {
    }
}

std::shared_ptr<Bundle> Bundle::FromMemory(core::ByteSpan bytes, const std::string& name) {
    try {
        return std::make_shared<Bundle>(core::ReadArchive(bytes));
    } catch (const core::ParseError& error) {
        throw core::ParseError(name + ": " + error.what());
    }
}

std::shared_ptr<Bundle> Bundle::FromFile(const fs::path& file) {
    const auto bytes = core::ReadFile(file);
    if (!bytes) throw core::Error("cannot read " + file.string());
    return FromMemory(*bytes, file.string());
}

std::vector<std::string> Bundle::Files(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

std::optional<core::Bytes> Bundle::ReadOwn(const std::string& file) const {
    const auto found = files_.find(file);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

size_t Bundle::Size() const {
    size_t size = 0;
    // Counts the contents alone, not the names.
    for (const auto& [name, bytes] : files_) size += bytes.size();
    return size;
}

std::vector<std::string> FolderSource::Files(std::string_view prefix) const {
    // The same name may occur in several folders and is listed once, in sorted order.
    std::set<std::string> names;
    for (const fs::path& folder : folders_) {
        for (const std::string& name : core::FilesUnder(folder)) {
            if (name.starts_with(prefix)) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::optional<core::Bytes> FolderSource::ReadOwn(const std::string& file) const {
    // A downloaded template chooses the names that it refers to.
    if (!core::IsPlainRelativePath(file)) return std::nullopt;
    // The first folder that has the file wins.
    for (const fs::path& folder : folders_) {
        if (auto bytes = core::ReadFile(folder / file)) return bytes;
    }
    return std::nullopt;
}

AssetSource& BuiltIn() {
    if (!built_in) {
        // The build folder comes first, so a file there hides one of the same name in the source
        // folder.
        built_in = std::make_shared<FolderSource>(std::vector{
            core::BuildFolder() / "content/resources", core::SourceFolder() / "content/resources"});
    }
    return *built_in;
}

// Null brings back the default folders at the next BuiltIn call. A reference from an earlier call
// ends with the old source, unless someone else still holds it.
void SetBuiltIn(std::shared_ptr<AssetSource> source) { built_in = std::move(source); }

}  // namespace engine
