// What the fuzz targets share: inputs that stand for several named files, and the settings, logs
// and built-in resources that the game itself starts with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/archive.h"
#include "core/bytes.h"

namespace fuzz {

/// Each file of a set begins with a line "#> NAME" and runs up to the next such line. An input
/// that does not begin with one is a single file called `fallback`. Files are kept in the order
/// of the input, which `First` reads back.
struct FileSet {
    core::ArchiveFiles files;
    /// The name of the file that came first, which is the main asset of a bundle.
    std::string first;
};
FileSet SplitFiles(std::span<const uint8_t> input, const std::string& fallback);
/// The input that `SplitFiles` reads back as these files, `first` at the front.
core::Bytes JoinFiles(const core::ArchiveFiles& files, const std::string& first);

/// The first line, and the bytes after it.
std::pair<std::string, core::ByteSpan> SplitFirstLine(std::span<const uint8_t> input);

/// Loads the development settings, the keys of the sample content, and the built-in resources of
/// the sample content as the game finds them. Each target calls it once, from its own
/// `LLVMFuzzerInitialize`.
void StartLikeTheGame();

/// A folder of the run's own, for a target whose loader reads a file; it is removed at exit.
const std::filesystem::path& ScratchFolder();

}  // namespace fuzz
