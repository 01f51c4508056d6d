#include "app/patch/updater.h"

#include "app/game_manager.h"
#include "app/patch/service_config.h"
#include "app/resources/data_loader.h"
#include "app/scenes/entry_scene.h"
#include "core/encryptor.h"
#include "core/log.h"
#include "core/settings.h"
#include "data/client/text_container.h"
#include "engine/services/device.h"
#include "engine/templates/schema.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

using engine::DownloadCache;
using engine::NextFrame;
using engine::Routine;

namespace {

constexpr char kConfigPath[] = "/resources/Live/no-cache/aos/Config.ccs";
constexpr float kFreeSpaceToleranceMB = 3;
/// A larger answer is refused unread. The configuration names a few services in a few hundred
/// bytes. The hash table takes 40 bytes a file and its name, 10 KiB for the sample host's 205; a
/// real game's host of 10,000 files with names of up to 120 characters comes to 1.65 MB, which
/// 8 MiB holds five times. A host that trickles is
/// held to the pace of every transfer, whatever the size.
constexpr size_t kLargestConfig = size_t{16} << 10;
constexpr size_t kLargestHashTable = size_t{8} << 20;
/// The files of the table that a frame looks up in the download cache, lists for the loaders or
/// starts the downloads of, and the bytes of its text that a frame reads, some 2,000 lines of
/// 30-character names: some 15 ms of work, so that a host of 50,000 files takes 25 frames for each,
/// and the entry screen goes on moving. The text is counted in bytes, so that long or empty lines
/// take no longer.
constexpr size_t kTableFilesAFrame = 2'000;
constexpr size_t kTableBytesAFrame = size_t{128} << 10;

constexpr int kTextNoConnection = 180202;
constexpr int kTextStorageFull = 189000;
constexpr int kTextDownloading = 229000;
constexpr int kTextCheckingFiles = 229001;

float GetMB(int64_t bytes) { return static_cast<float>(bytes) / 1000 / 1000; }

std::string UrlOf(const std::string& name) { return QD::CONST::ResourcePath + "/" + name; }

std::string HashTableUrl() { return QD::CONST::HashTablePath + "/HashTable.ccs"; }

/// Calls `visit` with the name and the entry of each file of `table`, `kTableFilesAFrame` a frame.
/// The table must not change meanwhile.
template <typename Visit>
Routine EachFile(const HashTable& table, Visit visit) {
    size_t visited = 0;
    for (const auto& [name, file] : table) {
        visit(name, file);
        if (++visited % kTableFilesAFrame == 0) co_await NextFrame();
    }
}

/// Shows the popup when it did not.
bool Arrived(const engine::HttpResponse& response, std::string_view log_tag) {
    if (response.Ok() && response.status == engine::HttpResponse::kOk) return true;
    if (response.error.empty()) {
        core::LogError("[{}][Error] : {}", log_tag, response.status);
    } else {
        core::LogError("[{}][Error] : {}, {}", log_tag, response.status, response.error);
    }
    NL_Simple::ShowText(kTextNoConnection, NL_Simple::CONNECTION_CLOSED);
    return false;
}

void ApplyConfig(core::ByteSpan encrypted) {
    const auto text = PatchTool::Encryptor::DecryptByteArray(encrypted);
    if (!text) throw core::ParseError("it cannot be decrypted");
    const ServiceChoice choice =
        ChooseService(core::AsText(*text), QD::Config::Version(engine::Device::AppVersion()));
    QD::Config::CurrentServiceState = choice.service;
    if (choice.refusal == ServiceChoice::Refusal::NeedsUpdate) {
        NL_YN::Instance()->Show({NL_YN::Q_MARKET_UPDATE});
    } else if (choice.refusal == ServiceChoice::Refusal::WrongVersion) {
        NL_Simple::Instance()->Show({NL_Simple::WRONG_VERSION});
    }
}

}  // namespace

REGISTER_COMPONENT(CiUpdater);

Routine CiUpdater::GetConfig() {
    QD::Config::CurrentServiceState = &QD::Config::ErrorState;
    const auto request = engine::HttpRequest::Get(
        core::Settings::Current().Text("content.host") + kConfigPath, {}, kLargestConfig);
    co_await request->Finished();
    if (!Arrived(request->Response(), "Config")) co_return;
    try {
        ApplyConfig(request->Response().body);
    } catch (const core::Error& error) {
        core::LogError("[Config][Error] : {}", error.what());
        MeGM::ShowContentFailure();
    }
}

Routine CiUpdater::GetPatchInfo() {
    requestList.clear();
    failedList.clear();
    SH_Entry::Instance()->SetGauge(0);
    SH_Entry::Instance()->SetLoadingText(CiTextContainer::Get(kTextCheckingFiles));
    co_await downloadNetTable();
    if (dicNet.empty()) core::LogError("[HashTable] : Download Fail ({})", HashTableUrl());
}

Routine CiUpdater::downloadNetTable() {
    const auto request = engine::HttpRequest::Get(HashTableUrl(), {}, kLargestHashTable);
    co_await request->Finished();
    if (!Arrived(request->Response(), "NetHashTable")) co_return;
    const auto text = PatchTool::Encryptor::DecryptByteArray(request->Response().body);
    if (!text) co_return;

    // A part a frame, so that the entry screen goes on moving; what the updater had stays until
    // the whole table is read.
    HashTableReader reader(core::AsText(*text));
    while (reader.Read(kTableBytesAFrame)) co_await NextFrame();
    dicNet = std::move(reader.table);
    CiHashContainer::Replace(std::move(reader.hashes));
}

Routine CiUpdater::DownloadResources() {
    co_await prepareDownload();
    while (DownloadState == Decision::Waiting) co_await NextFrame();
    if (DownloadState == Decision::Download) co_await DownloadAsset();
    if (dicNet.empty()) co_return;
    CiDataLoader::FileList files;
    co_await EachFile(dicNet, [&files](const std::string& name, const HashSizePair& file) {
        CiDataLoader::ListFile(files, name, file);
    });
    CiDataLoader::SetFileList(std::move(files));
}

Routine CiUpdater::prepareDownload() {
    DownloadState = Decision::Nothing;
    if (dicNet.empty()) co_return;
    co_await collectDownloadFiles();
    if (dicPatch.empty()) co_return;

    DownloadState = Decision::Waiting;
    const float needed = GetMB(TotalPatchFileSize);
    if (engine::Device::FreeMegabytes() + kFreeSpaceToleranceMB < needed) {
        NL_Simple::ShowText(kTextStorageFull, NL_Simple::FAIL_DOWNLOAD_BYDEVICE);
    } else if (engine::Device::NetworkReachability() == engine::Reachability::CarrierData) {
        NL_YN::Instance()->Show({NL_YN::Q_DOWNLOAD_RESOURCE, core::Format("{0:F2}", needed)});
    } else {
        DownloadState = Decision::Download;
    }
}

Routine CiUpdater::collectDownloadFiles() {
    dicPatch.Clear();
    TotalPatchFileSize = 0;
    co_await EachFile(dicNet, [this](const std::string& name, const HashSizePair& file) {
        if (DownloadCache::Contains(UrlOf(name), file.Hash)) return;
        dicPatch.Add(name, file);
        TotalPatchFileSize += file.Size;
    });
    if (dicPatch.empty()) {
        core::LogInfo("This Client is the Latest Version!");
    } else if (dicPatch.size() == dicNet.size() && DownloadCache::Clear()) {
        core::LogInfo("Cache Clean");
    }
}

Routine CiUpdater::DownloadAsset() {
    SH_Entry::Instance()->ShowProgress(true);
    SH_Entry::Instance()->SetGauge(0);
    core::LogInfo("Download : StartTime : {}", engine::Time::Now());
    co_await NextFrame();

    // A share a frame, some 15 ms, as each start costs some 7 us: all of a table of 204,000 tiny
    // files held one frame for 1.5 s.
    unstarted_ = dicPatch.size();
    for (const auto& [name, file] : dicPatch) {
        StartRoutine(RequestDownload(UrlOf(name), file.Hash, file.Size));
        if (--unstarted_ % kTableFilesAFrame == 0) {
            ShowDownloadProgress();
            co_await NextFrame();
        }
    }
    while (failedList.size() < requestList.size()) {
        ShowDownloadProgress();
        co_await NextFrame();
    }
    if (!failedList.empty()) {
        NL_Simple::ShowText(kTextStorageFull, NL_Simple::FAIL_DOWNLOAD_BYDEVICE);
        co_return;
    }

    ShowDownloadProgress();
    co_await NextFrame();
    core::LogInfo("Download : EndTime : {}", engine::Time::Now());
    core::LogInfo("-- Patch and Table Update Complete!! --");
}

void CiUpdater::ShowDownloadProgress() const {
    const int total = dicPatch.Count();
    const int done = total - static_cast<int>(unstarted_) - core::Count(requestList);
    SH_Entry::Instance()->SetLoadingText(
        core::Format("{0} ({1}/{2})", CiTextContainer::Get(kTextDownloading), done, total));
    SH_Entry::Instance()->SetGauge(static_cast<float>(done) / static_cast<float>(total));
}

/// Whether the cache has gained the file since the download was prepared is looked up when its
/// transfer takes its turn, and such a file is not fetched: looking each up here would cost the
/// frame that asks for them all a stat of the disk a file.
Routine CiUpdater::RequestDownload(std::string uri, engine::ContentHash hash, int size) {
    requestList.insert(uri);
    const auto request = DownloadCache::Download(uri, hash, size);
    co_await request->Finished();

    if (!request->Response().Ok()) {
        core::LogError("[Error] : {} => {}", uri, request->Response().error);
        failedList.insert(uri);
    } else if (!DownloadCache::Contains(uri, hash)) {
        core::LogError("Not Cached [{}]", uri);
        failedList.insert(uri);
    } else {
        requestList.erase(uri);
    }
}

Routine CiUpdater::CheckDownloadResources() {
    has_all_resources_ = false;
    int cached = 0;
    co_await EachFile(dicNet, [&cached](const std::string& name, const HashSizePair& file) {
        cached += DownloadCache::Contains(UrlOf(name), file.Hash);
    });
    core::LogInfo("[CheckDownloadResources] : {}, {}", dicNet.Count(), cached);
    has_all_resources_ = cached > 0 && cached == dicNet.Count();
}

void CiUpdater::Cancel() {
    StopAllRoutines();
    MeGM::RestartGame();
}

void CiUpdater::SetError() {
    const float free = engine::Device::FreeMegabytes();
    const float needed = GetMB(dicNet.Get(CurDownKey).Size);
    if (free > needed) return MeGM::ShowContentFailure();
    core::LogInfo("용량정보 : Name - {}  Free - {}  Need - {}", CurDownKey, free, needed);
    NL_Simple::ShowText(kTextStorageFull, NL_Simple::FAIL_DOWNLOAD_BYDEVICE);
}
