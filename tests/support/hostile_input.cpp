/*
 * Builds two kinds of small input that cost far more to read than their size suggests, and reports
 * the process's peak memory so that a test can bound that cost. The archive grows in two buffers,
 * file records and directory, which are joined once every offset is known. The picture is path
 * text whose two edge counts multiply into the work. Nothing is kept between calls but the
 * checksum table.
 */
#include "tests/support/hostile_input.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/compression.h"

namespace {

/// The CRC-32 of ZIP archives.
uint32_t Crc32(core::ByteSpan bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t byte = 0; byte < entries.size(); ++byte) {
            uint32_t crc = byte;
            for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
            entries[byte] = crc;
        }
        return entries;
    }();
    // Starting from all ones makes leading zero bytes count, and the final inversion gives 0 for
    // empty input.
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

/// Little-endian, as ZIP archives have them.
void Put(core::Bytes& into, uint32_t value, int bytes) {
    // Lowest byte first: 0x04034B50 in 4 bytes becomes 50 4B 03 04.
    for (int byte = 0; byte < bytes; ++byte)
        into.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}

}  // namespace

int64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports the peak in KiB, so the shift by 10 gives bytes, widened first so that it
    // cannot overflow an int.
    return (int64_t{usage.ru_maxrss} << 10) / kSanitizerMemoryGrowth;
}

core::Bytes ExpandingArchive(int files, uint32_t size) {
    constexpr uint32_t kLocalHeader = 0x04034B50, kCentralHeader = 0x02014B50, kEnd = 0x06054B50;
    constexpr uint32_t kBZip2 = 12, kVersion = 46;
    const core::Bytes zeros(size);
    const uint32_t crc = Crc32(zeros);
    // Compressed once and copied for each file, since all of them hold the same zeros.
    const core::Bytes stream = core::BZip2Compress(zeros, 1);

    // The fields that a file's local and central headers share, from its version on.
    const auto common = [&](core::Bytes& into, const std::string& name) {
        for (const uint32_t field : {kVersion, 0u, kBZip2, 0u, 0u}) Put(into, field, 2);
        for (const uint32_t field : {crc, static_cast<uint32_t>(stream.size()), size})
            Put(into, field, 4);
        Put(into, static_cast<uint32_t>(name.size()), 2);
        Put(into, 0, 2);
    };
    core::Bytes archive, directory;
    for (int file = 0; file < files; ++file) {
        const std::string name = std::to_string(file);
        Put(directory, kCentralHeader, 4);
        Put(directory, kVersion, 2);
        common(directory, name);
        for (const int bytes : {2, 2, 2, 4}) Put(directory, 0, bytes);
        // The offset of this file's local header, so it must be taken before that header is
        // appended below.
        Put(directory, static_cast<uint32_t>(archive.size()), 4);
        directory.insert(directory.end(), name.begin(), name.end());

        Put(archive, kLocalHeader, 4);
        common(archive, name);
        archive.insert(archive.end(), name.begin(), name.end());
        archive.insert(archive.end(), stream.begin(), stream.end());
    }
    const auto directory_at = static_cast<uint32_t>(archive.size());
    archive.insert(archive.end(), directory.begin(), directory.end());
    // More entries than the end record can count take the 64-bit one, found through a locator.
    constexpr uint32_t kMostEntries = 0xFFFF, kEnd64 = 0x06064B50, kLocator = 0x07064B50;
    if (files > static_cast<int>(kMostEntries)) {
        const auto end64_at = static_cast<uint32_t>(archive.size());
        const auto put64 = [&](uint32_t value) {
            Put(archive, value, 4);
            Put(archive, 0, 4);
        };
        Put(archive, kEnd64, 4);
        // The size of what follows this field: 2 + 2 + 4 + 4 + 4 * 8 = 44 bytes.
        put64(44);
        for (const uint32_t field : {kVersion, kVersion}) Put(archive, field, 2);
        for (const uint32_t field : {0u, 0u}) Put(archive, field, 4);
        for (const uint32_t field : {static_cast<uint32_t>(files), static_cast<uint32_t>(files),
                                     static_cast<uint32_t>(directory.size()), directory_at})
            put64(field);
        Put(archive, kLocator, 4);
        Put(archive, 0, 4);
        put64(end64_at);
        Put(archive, 1, 4);
    }
    Put(archive, kEnd, 4);
    Put(archive, 0, 2);
    Put(archive, 0, 2);
    // With 70,000 files this holds 0xFFFF, which sends a reader to the 64-bit record for the true
    // count.
    Put(archive, std::min(static_cast<uint32_t>(files), kMostEntries), 2);
    Put(archive, std::min(static_cast<uint32_t>(files), kMostEntries), 2);
    Put(archive, static_cast<uint32_t>(directory.size()), 4);
    Put(archive, directory_at, 4);
    Put(archive, 0, 2);
    return archive;
}

core::Bytes CrossingSvg(int side, int steep, int passing) {
    std::string d = fmt::format("M{} 0V{}", side / 2, side);
    // Numbers after a V repeat the command, so side 8 and steep 3 give "M4 0V8 0 8": down, up and
    // down again in column 4.
    for (int edge = 1; edge < steep; ++edge) d += edge % 2 ? " 0" : fmt::format(" {}", side);
    d += fmt::format("M{} 0", side + 1);
    for (int edge = 0; edge < passing; ++edge) {
        const double y = 0.1 + 0.4 * edge;
        // Each trip draws two crossings, from one unit beyond the right side to one beyond the
        // left and, on the next trip, back: y goes 0.1 to 0.31, then 0.31 to 0.5.
        d += fmt::format("L{} {:.1f} -1 {:.2f}", side + 1, y, y + 0.21);
    }
    return core::ToBytes(
        fmt::format("<svg width='{0}' height='{0}'><path d='{1}'/></svg>", side, d));
}
