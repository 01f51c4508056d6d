/*
 * Flattens a YAML tree of settings into one map of dotted names and text, and writes that map back
 * as a flat list of the same names. Values stay text in the map and each typed lookup converts on
 * demand, so a malformed number or key fails when it is asked for and not at load. A fallback
 * stands in for a missing name only, not for a value that does not convert.
 */
#include "core/settings.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "core/files.h"
#include "core/parse.h"

namespace core {
namespace {

// Walks nested maps depth first: `a: {b: 1}` becomes "a.b" with the text "1". A list goes into the
// recursive call and is refused by the map check there.
void AddEntries(Settings& settings, const YAML::Node& map, const std::string& prefix) {
    if (!map.IsMap()) throw YAML::Exception(map.Mark(), "expected names with values");
    for (const auto& entry : map) {
        const std::string name = prefix + entry.first.Scalar();
        if (entry.second.IsScalar() || entry.second.IsNull()) {
            settings.Set(name, entry.second.Scalar());
        } else {
            AddEntries(settings, entry.second, name + ".");
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text) throw SettingsError(fmt::format("cannot read the settings file {}", file.string()));
    Settings settings;
    try {
        // An empty file loads as a null node, which gives empty settings instead of an error.
        if (const YAML::Node root = YAML::Load(*text); !root.IsNull())
            AddEntries(settings, root, "");
    } catch (const YAML::Exception& error) {
        throw SettingsError(
            fmt::format("{}:{}: malformed settings", file.string(), error.mark.line + 1));
    }
    return settings;
}

Settings& Settings::Current() {
    static Settings current;
    return current;
}

const std::string& Settings::Text(std::string_view name) const {
    const auto found = values_.find(name);
    if (found == values_.end()) throw SettingsError(fmt::format("the setting {} is missing", name));
    return found->second;
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
    return Has(name) ? Text(name) : std::string(fallback);
}

int Settings::Integer(std::string_view name) const {
    if (const auto value = TryParse<int>(Text(name))) return *value;
    throw SettingsError(fmt::format("the setting {} is not a whole number", name));
}

int Settings::Integer(std::string_view name, int fallback) const {
    return Has(name) ? Integer(name) : fallback;
}

// A size of 16 takes exactly 32 digits.
Bytes Settings::Hex(std::string_view name, size_t size) const {
    if (auto bytes = FromHex(Text(name)); bytes && bytes->size() == size) return std::move(*bytes);
    throw SettingsError(fmt::format("the setting {} needs {} hexadecimal digits", name, size * 2));
}

std::string Settings::ToYaml() const {
    YAML::Emitter out;
    out << YAML::BeginMap;
    // Quoting keeps a value such as `~` from being read back as null.
    for (const auto& [name, value] : values_) out << name << YAML::DoubleQuoted << value;
    out << YAML::EndMap;
    return std::string(out.c_str()) + "\n";
}

}  // namespace core
