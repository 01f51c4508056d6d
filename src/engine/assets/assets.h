// Where assets come from: the built-in resources and downloaded bundles.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/archive.h"
#include "core/document.h"
#include "core/work_budget.h"

namespace engine {

/// Named files, and the assets made from them. A kind of asset is any class with
/// `static std::shared_ptr<T> Load(AssetSource&, const std::string& name)`, which adds its own file
/// extension and throws `core::Error` when it fails. Loaded assets outlive their source.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// This source's own files, sorted. `prefix` may name a folder, as "lobby/windows/".
    virtual std::vector<std::string> Files(std::string_view prefix = {}) const = 0;
    /// A file that a bundle lacks is looked for in the built-in resources.
    std::optional<core::Bytes> TryRead(const std::string& file) const;
    /// Throws `core::Error`, naming the file, when it is missing.
    core::Bytes Read(const std::string& file) const;
    /// Parsed once.
    const core::Node& ReadYaml(const std::string& file);
    bool Has(const std::string& file) const { return TryRead(file).has_value(); }

    /// Loaded once, and kept until `ReleaseUnused`. One that fails throws the same error again,
    /// until then, without loading it anew.
    template <typename T>
    std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(
            Cached(typeid(T), name, [](AssetSource& source, const std::string& asset) {
                return std::shared_ptr<void>(T::Load(source, asset));
            }));
    }
    /// Forgets the assets that nobody else holds, and those that failed.
    void ReleaseUnused();

protected:
    virtual std::optional<core::Bytes> ReadOwn(const std::string& file) const = 0;

private:
    using Loader = std::shared_ptr<void> (*)(AssetSource&, const std::string&);
    std::shared_ptr<void> Cached(std::type_index kind, const std::string& name, Loader load);

    using Key = std::pair<std::type_index, std::string>;
    /// An entry is null while it loads.
    std::map<Key, std::shared_ptr<void>> loaded_;
    /// What those that failed threw.
    std::map<Key, std::exception_ptr> failed_;
    std::map<std::string, core::Node> documents_;
};

/// A ZIP archive of named assets. One of its files may be a bundle again.
class Bundle final : public AssetSource {
public:
    /// The work, in the units of `core::WorkBudget`, that unpacking a downloaded bundle and loading
    /// its main asset may cost. A loader opens it for the whole load:
    ///
    ///     core::WorkBudget work("the bundle " + name, engine::Bundle::kLoadWork);
    static constexpr uint64_t kLoadWork = uint64_t{256} << 20;

    explicit Bundle(core::ArchiveFiles files) : files_(std::move(files)) {}
    /// These throw `core::Error`, naming the bundle.
    static std::shared_ptr<Bundle> FromMemory(core::ByteSpan bytes, const std::string& name);
    static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);

    std::vector<std::string> Files(std::string_view prefix = {}) const override;
    std::optional<core::Bytes> ReadOwn(const std::string& file) const override;
    /// The bytes that its files take in memory.
    size_t Size() const;

private:
    core::ArchiveFiles files_;
};

/// Folders on disk; of two files with one name, the earlier folder's counts.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::vector<std::filesystem::path> folders)
        : folders_(std::move(folders)) {}

    std::vector<std::string> Files(std::string_view prefix = {}) const override;
    std::optional<core::Bytes> ReadOwn(const std::string& file) const override;

private:
    std::vector<std::filesystem::path> folders_;
};

/// The resources that ship with the program. Unless they are replaced, they are the files that the
/// content tool bakes into content/resources of the build folder, and content/resources itself.
AssetSource& BuiltIn();
/// Null goes back to the default.
void SetBuiltIn(std::shared_ptr<AssetSource> source);

}  // namespace engine
