// Loads one asset out of a downloaded bundle:
//
//     co_await CiDataLoader::Load(QD::ResourceExtType::SD, "u_marine");
//     const auto unit = CiDataLoader::CurrentObject();
//     CiDataLoader::Dispose();
//
// Its result is static, so callers run their loads one after another.
#pragma once

#include "app/constants.h"
#include "app/patch/hash_table.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"

class CiDataLoader {
public:
    /// Of two files with one name, the later counts.
    static void SetFileInfo(const HashTable& fileInfo);
    // The same a part at a time, for a table of many files: each file is listed into a list of
    // the caller's, which then takes the place of what was set before at once.
    struct ListedFile {
        std::string path;
        size_t size = 0;
    };
    using FileList = std::map<std::string, ListedFile>;
    static void ListFile(FileList& files, std::string_view name, const HashSizePair& file);
    static void SetFileList(FileList files);
    /// The path that the hash table lists for a file name; empty when there is none.
    static std::string GetFilePath(std::string_view fileNameWithExtention);
    /// The size in bytes that the hash table lists for a file name, the most that its download
    /// may bring; nothing when it lists none.
    static std::optional<size_t> GetFileSize(std::string_view fileNameWithExtention);

    /// Opens the bundle of that name and takes the asset of the same name out of it: a template,
    /// unless `T` is another kind of asset.
    template <typename T = engine::Template>
    static engine::Routine Load(QD::ResourceExtType type, std::string resourceName) {
        return LoadAsset(type, std::move(resourceName), Take<T>);
    }
    /// The same from a bundle file on the device.
    template <typename T = engine::Template>
    static void Load(const std::filesystem::path& path, const std::string& resourceName) {
        LoadAssetFromFile(path, resourceName, Take<T>);
    }

    /// Null when the last load failed, or was of another kind.
    template <typename T = engine::Template>
    static std::shared_ptr<T> CurrentObject() {
        const auto* asset = std::any_cast<std::shared_ptr<T>>(&current_);
        return asset ? *asset : nullptr;
    }
    static void Dispose() { current_.reset(); }

    // The steps of a load, for loaders that want the whole bundle.
    /// The file at its current version, through the download cache. A body beyond the listed
    /// size ends the transfer, and one of a file that the hash table does not list, which could not
    /// match its hash, ends it at its first byte.
    static engine::HttpRequest::Ptr Request(QD::ResourceExtType type, std::string_view name);
    /// The bundle in those bytes or, if that is an envelope, the one that it holds under
    /// `resourceName`. Throws `core::Error`.
    static std::shared_ptr<engine::Bundle> Open(core::ByteSpan file,
                                                const std::string& resourceName);

    static inline QD::LoaderState State = QD::LoaderState::None;

private:
    using Taker = std::any (*)(engine::Bundle&, const std::string&);

    template <typename T>
    static std::any Take(engine::Bundle& bundle, const std::string& name) {
        return bundle.Load<T>(name);
    }

    static engine::Routine LoadAsset(QD::ResourceExtType type, std::string name, Taker take);
    static void LoadAssetFromFile(const std::filesystem::path& path, const std::string& name,
                                  Taker take);
    static bool Extract(core::ByteSpan file, const std::string& name, Taker take);

    static inline std::any current_;
};
