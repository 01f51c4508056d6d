// Addresses, keys and service ids, which come from a YAML file and are never compiled in or logged.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/error.h"

namespace core {

/// Its text names the file or the setting, never a value.
struct SettingsError : Error {
    using Error::Error;
};

/// Nested keys are joined by dots: "replay.key". Lookups without a fallback throw `SettingsError`.
class Settings {
public:
    static Settings Load(const std::filesystem::path& file);

    /// The program's settings. They are set before other threads start; tests begin with
    /// sandbox/settings.yaml.
    static Settings& Current();

    bool Has(std::string_view name) const { return values_.contains(name); }
    const std::string& Text(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback) const;
    int Integer(std::string_view name) const;
    int Integer(std::string_view name, int fallback) const;
    /// A key of that many bytes, written in hexadecimal digits.
    Bytes Hex(std::string_view name, size_t size) const;

    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    /// The settings as a file that `Load` reads.
    std::string ToYaml() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace core
