/*
 * Finds downloaded files in a static list keyed by lower-case file name, and turns a resource name
 * into one loaded asset. A load clears the static result, fetches or reads the bundle and hands it
 * to Extract, which opens it, unwraps an encrypted inner bundle if there is one, and stores the
 * asset; State then tells the outcome. The list must be set before a download is requested, as the
 * size limit comes from it.
 */
#include "app/resources/data_loader.h"

#include "core/encryptor.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"

using QD::LoaderState;

namespace {

/// By file name; the names and paths are in lower case.
CiDataLoader::FileList filePathContainer;

std::optional<std::string> FirstFileWith(const engine::Bundle& bundle, std::string_view part) {
    for (const std::string& file : bundle.Files()) {
        if (core::Contains(file, part)) return file;
    }
    return std::nullopt;
}

}  // namespace

void CiDataLoader::SetFileInfo(const HashTable& fileInfo) {
    FileList files;
    for (const auto& [name, file] : fileInfo) ListFile(files, name, file);
    SetFileList(std::move(files));
}

void CiDataLoader::ListFile(FileList& files, std::string_view name, const HashSizePair& file) {
    std::string path = core::ToLower(name);
    // Taken before path is moved from: an assignment evaluates its right side first, so working
    // out the key inside the brackets below would read a moved-from string.
    std::string file_name = FileNameOf(path);
    files[std::move(file_name)] = {std::move(path), static_cast<size_t>(file.Size)};
}

void CiDataLoader::SetFileList(FileList files) { filePathContainer = std::move(files); }

std::string CiDataLoader::GetFilePath(std::string_view fileNameWithExtention) {
    const auto found = filePathContainer.find(core::ToLower(fileNameWithExtention));
    return found == filePathContainer.end() ? "" : found->second.path;
}

std::optional<size_t> CiDataLoader::GetFileSize(std::string_view fileNameWithExtention) {
    const auto found = filePathContainer.find(core::ToLower(fileNameWithExtention));
    if (found == filePathContainer.end()) return std::nullopt;
    return found->second.size;
}

engine::HttpRequest::Ptr CiDataLoader::Request(QD::ResourceExtType type, std::string_view name) {
    // This name finds the hash and the size, while the resource path says what to fetch. An
    // unlisted file gets a limit of 0.
    const std::string listed = QD::CONST::GetHashTableName(type, name);
    return engine::DownloadCache::Fetch(QD::CONST::GetResourcePath(type, name),
                                        CiHashContainer::Get(listed),
                                        GetFileSize(listed).value_or(0));
}

std::shared_ptr<engine::Bundle> CiDataLoader::Open(core::ByteSpan file,
                                                   const std::string& resourceName) {
    const auto outer = engine::Bundle::FromMemory(file, resourceName);
    if (!FirstFileWith(*outer, "bytes")) return outer;

    auto sealed = FirstFileWith(*outer, resourceName);
    // Extract already passes a lower-case name, so this second try matters to callers with mixed
    // case, such as U_Marine for a file named u_marine.bytes.
    if (!sealed) sealed = FirstFileWith(*outer, core::ToLower(resourceName));
    if (!sealed) throw core::ParseError("the envelope holds nothing named " + resourceName);
    const auto bytes = PatchTool::Encryptor::DecryptByteArray(outer->Read(*sealed));
    if (!bytes) throw core::ParseError(*sealed + " cannot be decrypted");
    return engine::Bundle::FromMemory(*bytes, *sealed);
}

bool CiDataLoader::Extract(core::ByteSpan file, const std::string& name, Taker take) {
    try {
        const std::string asset = core::ToLower(name);
        const core::WorkBudget work("the bundle " + asset, engine::Bundle::kLoadWork);
        // Assigned only once take has returned, so an error thrown on the way leaves the result
        // empty, as Dispose left it.
        current_ = take(*Open(file, asset), asset);
        return true;
    } catch (const core::Error& error) {
        core::LogError("[번들 생성 실패] : {} : {}", name, error.what());
        return false;
    }
}

engine::Routine CiDataLoader::LoadAsset(QD::ResourceExtType type, std::string name, Taker take) {
    State = LoaderState::Loading;
    // Without this, a failed load would leave the previous asset for CurrentObject to return.
    Dispose();
    const auto request = Request(type, name);
    co_await request->Finished();

    const engine::HttpResponse& response = request->Response();
    if (!response.Ok()) core::LogWarning("The bundle {} did not arrive: {}", name, response.error);
    if (!response.Ok() || !Extract(response.body, name, take)) {
        State = LoaderState::Error;
        co_return;
    }
    co_await engine::NextFrame();
    State = LoaderState::Done;
}

void CiDataLoader::LoadAssetFromFile(const std::filesystem::path& path, const std::string& name,
                                     Taker take) {
    Dispose();
    const auto bytes = core::ReadFile(path);
    if (!bytes) core::LogWarning("Cannot read {}", path.string());
    // A file that could not be read skips Extract and ends as Error.
    State = bytes && Extract(*bytes, name, take) ? LoaderState::Done : LoaderState::Error;
}
