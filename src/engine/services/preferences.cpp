/*
 * Stores every setting as text, integers included, in one key-value file that is opened on first
 * use and stays open between calls.
 */
#include "engine/services/preferences.h"

#include "core/key_value_store.h"
#include "core/parse.h"
#include "engine/services/device.h"

namespace engine {
namespace {

core::KeyValueStore& Store() {
    static std::filesystem::path open_file;
    static std::optional<core::KeyValueStore> store;
    // Asked on every call, so that a changed data folder switches the store. The path is noted
    // only after opening, so that an open that throws is tried again.
    if (const auto file = Device::DataFolder() / "preferences.sqlite"; file != open_file) {
        store.emplace(file);
        open_file = file;
    }
    return *store;
}

}  // namespace

bool Preferences::Has(std::string_view key) { return Store().Get(key).has_value(); }

int Preferences::GetInt(std::string_view key, int fallback) {
    // A missing key reads as empty text and so ends at the fallback too.
    return core::TryParse<int>(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Store().Get(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, value);
}

void Preferences::Remove(std::string_view key) { Store().Remove(key); }

}  // namespace engine
