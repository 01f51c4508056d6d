// Fetches the service configuration and brings the downloaded content up to date. It never retries:
// a failure shows a popup whose closing restarts the game, and what has arrived stays cached.
#pragma once

#include <set>

#include "app/patch/hash_table.h"
#include "engine/engine.h"

class CiUpdater : public engine::Component {
public:
    enum class Decision : uint8_t { Waiting = 0, Download = 1, Nothing = 2 };

    static engine::Ref<CiUpdater> Instance() { return instance_; }

    /// Sets the service state in force, which stays the error state on any failure.
    engine::Routine GetConfig();
    /// Fetches the hash table.
    engine::Routine GetPatchInfo();
    /// Fetches the listed files that the cache lacks.
    engine::Routine DownloadResources();
    /// Finds out whether there are listed files, and all of them are cached.
    engine::Routine CheckDownloadResources();
    /// What the last `CheckDownloadResources` found.
    bool HasAllResources() const { return has_all_resources_; }

    /// Stops the download and restarts the game.
    void Cancel();
    /// Shows the popup that fits a failure to fetch `CurDownKey`.
    void SetError();

    /// The question about mobile data sets it to `Download`.
    Decision DownloadState = Decision::Waiting;
    std::string CurDownKey;

private:
    void OnCreate() override { instance_ = this; }

    engine::Routine downloadNetTable();
    engine::Routine prepareDownload();
    engine::Routine collectDownloadFiles();
    engine::Routine DownloadAsset();
    /// `size` is the listed one, beyond which the download is stopped.
    engine::Routine RequestDownload(std::string uri, engine::ContentHash hash, int size);
    void ShowDownloadProgress() const;

    static inline engine::Ref<CiUpdater> instance_;

    /// The whole table, and its files that are not cached.
    HashTable dicNet, dicPatch;
    int64_t TotalPatchFileSize = 0;
    /// The URLs that are in flight or have failed, and those that have failed.
    std::set<std::string> requestList, failedList;
    /// The files of `dicPatch` whose downloads are still to be started.
    size_t unstarted_ = 0;
    bool has_all_resources_ = false;
};
