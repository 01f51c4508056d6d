// What the game asks of the machine that it runs on.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/observable.h"

namespace engine {

enum class Reachability { None, CarrierData, LocalNetwork };

/// The settings "device.reachability" (none, carrier or local), "device.free_megabytes" and
/// "device.language" replace what the machine reports. For the main thread.
class Device {
public:
    /// Chooses where this player's files go. Until then they are the XDG folders of the game.
    static void SetFolders(std::filesystem::path data, std::filesystem::path cache);
    /// For options, replays and banners. It may not exist yet.
    static std::filesystem::path DataFolder();
    /// For what can be downloaded again.
    static std::filesystem::path CacheFolder();

    /// On the cache folder's disk, in units of 1,000,000 bytes.
    static float FreeMegabytes();
    static Reachability NetworkReachability();
    /// A lower-case language code such as "ko" or "en".
    static std::string SystemLanguage();
    /// "x.y.z".
    static std::string AppVersion();
    static std::string OperatingSystem();
    /// 32 random hexadecimal digits, made once per data folder.
    static std::string UniqueIdentifier();

    static std::string Clipboard();
    static void SetClipboard(std::string_view text);
    static void SetScreenMaySleep(bool may_sleep);

    /// True while the window is minimised. The frame loop sets it.
    static core::Observable<bool>& Paused();

    // A desktop has no store and no notification centre, so these are recorded in the log.
    static void OpenStorePage(std::string_view address);
    static void ScheduleNotification(int id, core::DateTime time, std::string_view text);
    /// -1 cancels all.
    static void CancelNotification(int id);
};

}  // namespace engine
