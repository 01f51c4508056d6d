// The player's saved key-value store, in the device's data folder.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Every change is stored at once. For the main thread.
class Preferences {
public:
    static bool Has(std::string_view key);
    /// The fallback also stands in for a value that is no number.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
};

}  // namespace engine
