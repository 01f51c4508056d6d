// Reads the table pack into the client's record containers, the text table and the reference
// tables.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/archive.h"
#include "engine/objects/routine.h"

class CiTableLoader {
public:
    /// Downloads or takes from the cache, decrypts, reads and links. It logs a failure, and leaves
    /// its reason in `error`, which stays empty on success.
    static engine::Routine LoadPack(std::string fileName, std::shared_ptr<std::string> error);

    // The steps of `LoadPack`. Each throws `core::Error`.
    static core::ArchiveFiles OpenPack(core::ByteSpan pack, const std::string& assetName);
    static void ReadTexts(const core::ArchiveFiles& texts);
    static void Link(const core::ArchiveFiles& texts);

    /// Sends one text to its readers, by its name. A text table is read only in the current
    /// language.
    static void parseFileObject(const std::string& name, core::ByteSpan bytes);
    /// Reads the built-in text table of the current language, and ignores any other.
    static void ParseDefaultText(const std::string& name, core::ByteSpan bytes);

    // For loose files, whose names are appended to `QD::CONST::ResourcePath` as they are. A file
    // that cannot be read is logged.
    using TableParser = std::function<void(const std::string& text)>;
    /// Leaves the file in `bytes`.
    static engine::Routine Load(std::string fileName);
    static void Load(const std::string& fileName, const TableParser& parser);
    /// Downloads the JSON text table "<name>_<language>.json", and ends silently if that fails.
    static engine::Routine Load(std::string fileName, std::string languageCode);
    static void ClearBytes() { bytes.reset(); }
    /// Replaces all texts with those of sheets whose records hold an id and a text.
    static void Parser_Text(const std::string& text);

    static inline std::optional<core::Bytes> bytes;
};
