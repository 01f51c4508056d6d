// Where analytics, attribution events and notifications end on the desktop: a file in the profile.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/sdk/json_value.h"

/// The folder of everything that the desktop services keep for a player.
std::filesystem::path DesktopServicesFolder();

/// One JSON line per event, with "time", "name" and "data". Secrets are masked, and nothing leaves
/// the machine.
class EventJournal {
public:
    explicit EventJournal(const std::filesystem::path& folder = DesktopServicesFolder());

    void Record(std::string_view name, std::string_view data_json) const;
    /// The data of the events of that name, oldest first.
    std::vector<VPA::JsonValue> Read(std::string_view name) const;

private:
    std::filesystem::path file_;
};
