/*
 * Answers the game's questions about its machine through SDL, POSIX calls and the file system.
 * Free space and reachability look for a setting first and ask the system only without a usable
 * one, while the language is asked of SDL and handed to the settings as the fallback. The chosen
 * folders and the game's own clipboard text are plain globals without a lock. `DownloadCache`
 * derives its root from `CacheFolder`, so `SetFolders` belongs before the first download.
 */
#include "engine/services/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "core/build_info.h"
#include "core/cipher.h"
#include "core/files.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/text.h"
#include "engine/services/preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kBytesPerMegabyte = 1e6;
constexpr std::string_view kIdentifierKey = "DeviceIdentifier";
constexpr size_t kIdentifierBytes = 16;

// Empty means not chosen. Both are looked up at each call, so a later choice moves no files
// already written.
fs::path data_folder;
fs::path cache_folder;
/// Stands in for the system's clipboard while there is no display.
std::string own_clipboard;

// SDL's clipboard and screen saver belong to its video subsystem, so their callers ask this first.
bool HasDisplay() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

Reachability ReachabilityOfInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);

    // `std::max` relies on the enum's order, None < CarrierData < LocalNetwork. With lo, wwan0 and
    // wlan0 all running, lo is skipped, wwan0 gives CarrierData and wlan0 raises it to
    // LocalNetwork.
    Reachability best = Reachability::None;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        // Linux names mobile broadband interfaces this way, such as wwan0 or wwp0s20; Wi-Fi names
        // begin with "wl".
        const bool is_modem = std::string_view(entry->ifa_name).starts_with("ww");
        best = std::max(best, is_modem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    return best;
}

}  // namespace

void Device::SetFolders(fs::path data, fs::path cache) {
    data_folder = std::move(data);
    cache_folder = std::move(cache);
}

fs::path Device::DataFolder() { return data_folder.empty() ? core::UserDataFolder() : data_folder; }

fs::path Device::CacheFolder() {
    return cache_folder.empty() ? core::UserCacheFolder() : cache_folder;
}

float Device::FreeMegabytes() {
    constexpr std::string_view kSetting = "device.free_megabytes";
    const auto& settings = core::Settings::Current();
    if (settings.Has(kSetting)) return static_cast<float>(settings.Integer(kSetting));

    std::error_code error;
    // `fs::space` fails on a path that does not exist. It also resets `error`, so its own outcome
    // alone decides the result below.
    fs::create_directories(CacheFolder(), error);
    const fs::space_info space = fs::space(CacheFolder(), error);
    // A failed query counts as a full disk. Otherwise 5,250,000,000 available bytes give 5250.
    return error ? 0 : static_cast<float>(static_cast<double>(space.available) / kBytesPerMegabyte);
}

Reachability Device::NetworkReachability() {
    const std::string chosen = core::Settings::Current().Text("device.reachability", "");
    if (chosen == "none") return Reachability::None;
    if (chosen == "carrier") return Reachability::CarrierData;
    if (chosen == "local") return Reachability::LocalNetwork;
    // Reached when the setting is absent or is none of the three words.
    return ReachabilityOfInterfaces();
}

std::string Device::SystemLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Points into the list that `locales` owns, which must therefore outlive the next line. An
    // empty list has a null language in its first entry.
    const char* preferred = locales && locales->language ? locales->language : "en";
    return core::ToLower(core::Settings::Current().Text("device.language", preferred));
}

std::string Device::AppVersion() { return std::string(core::ProjectVersion()); }

std::string Device::OperatingSystem() {
    // Zeroed, so that the fields are empty strings if `uname` fails.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Device::UniqueIdentifier() {
    if (!Preferences::Has(kIdentifierKey)) {
        Preferences::SetString(kIdentifierKey,
                               core::ToHex(core::SecureRandomBytes(kIdentifierBytes)));
    }
    return Preferences::GetString(kIdentifierKey);
}

std::string Device::Clipboard() {
    if (!HasDisplay()) return own_clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string_view text) {
    // Kept even with a display: the view need not end in a null character, which SDL's call needs.
    own_clipboard = text;
    if (HasDisplay()) SDL_SetClipboardText(own_clipboard.c_str());
}

void Device::SetScreenMaySleep(bool may_sleep) {
    if (HasDisplay()) may_sleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

core::Observable<bool>& Device::Paused() {
    // Made at the first call and shared by every caller.
    static core::Observable<bool> paused;
    return paused;
}

void Device::OpenStorePage(std::string_view address) {
    core::LogInfo("[Device] : store page {}", address);
}

void Device::ScheduleNotification(int id, core::DateTime time, std::string_view text) {
    core::LogInfo("[Device] : notification {} at {}: {}", id, time.ToString(), text);
}

void Device::CancelNotification(int id) {
    core::LogInfo("[Device] : notification {} cancelled", id);
}

}  // namespace engine
