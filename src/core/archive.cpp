#include "core/archive.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/work_budget.h"

namespace core {
namespace {

constexpr uint64_t kFirstRead = uint64_t{64} << 10;
/// What an entry costs beyond its data, in the units of `WorkBudget`: reading its records,
/// opening and keeping it takes microseconds even when it is empty.
constexpr uint64_t kEntryWork = 4096;

uint64_t LittleEndian(ByteSpan bytes, size_t at, int size) {
    uint64_t value = 0;
    for (int byte = size; byte-- > 0;) value = value << 8 | bytes[at + byte];
    return value;
}

/// How many entries the archive's end record declares. The library reads the record of each when
/// it opens the archive, so they are counted before. Every end record that the last 64 KiB could
/// hold, and the 64-bit record that it may point to, is taken at its word, and the largest count
/// counts.
uint64_t DeclaredEntries(ByteSpan archive) {
    constexpr uint32_t kEnd = 0x06054B50, kLocator = 0x07064B50, kEnd64 = 0x06064B50;
    constexpr size_t kEndSize = 22, kLongestComment = 0xFFFF, kLocatorSize = 20, kEnd64Size = 56;
    uint64_t most = 0;
    const size_t from = archive.size() > kEndSize + kLongestComment
                            ? archive.size() - kEndSize - kLongestComment
                            : 0;
    for (size_t at = from; at + kEndSize <= archive.size(); ++at) {
        if (LittleEndian(archive, at, 4) != kEnd) continue;
        most = std::max(most, LittleEndian(archive, at + 10, 2));
        if (at < kLocatorSize || LittleEndian(archive, at - kLocatorSize, 4) != kLocator) continue;
        const uint64_t end64 = LittleEndian(archive, at - kLocatorSize + 8, 8);
        if (archive.size() >= kEnd64Size && end64 <= archive.size() - kEnd64Size &&
            LittleEndian(archive, end64, 4) == kEnd64)
            most = std::max(most, LittleEndian(archive, end64 + 32, 8));
    }
    return most;
}
/// Noon on 1 January 2001: any fixed date keeps the bytes repeatable.
constexpr time_t kEntryTime = 978'350'400;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(ByteSpan bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

/// The archive takes its own reference to the source.
Zip Open(const Source& source, int flags) {
    Zip zip(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, &zip_discard);
    if (!zip) throw ParseError("not a ZIP archive");
    zip_source_keep(source.get());
    return zip;
}

/// The declared size comes from the archive, so memory is taken only as the data arrives. The
/// data may not go beyond that size, and the checksum is verified on reaching the end.
Bytes ReadEntry(zip_file_t& file, const zip_stat_t& entry) {
    Bytes contents;
    uint64_t have = 0;
    for (;;) {
        if (have == contents.size()) {
            // One byte more than declared, to see the end.
            contents.resize(std::min(entry.size + 1, std::max(2 * have, kFirstRead)));
        }
        const zip_int64_t read = zip_fread(&file, contents.data() + have, contents.size() - have);
        if (read < 0) break;
        if (read == 0) {
            if (have != entry.size) break;
            contents.resize(have);
            return contents;
        }
        have += static_cast<uint64_t>(read);
        if (have > entry.size) break;
    }
    throw ParseError(std::string(entry.name) + " is damaged");
}

/// The files as the archive declares them. A file's data may not go beyond its declared size
/// (`ReadEntry`), so an archive that would expand beyond its limits is refused before anything
/// is unpacked.
std::vector<zip_stat_t> Entries(zip_t& zip, const ArchiveLimits& limits) {
    std::vector<zip_stat_t> entries;
    uint64_t total = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(&zip, 0); ++index) {
        zip_stat_t& entry = entries.emplace_back();
        if (zip_stat_index(&zip, index, 0, &entry) != 0) throw ParseError("the archive is damaged");
        if (entry.size > limits.file) {
            throw ParseError(
                fmt::format("{} expands beyond {} MiB", entry.name, limits.file >> 20));
        }
        total += entry.size;
        ChargeWork(entry.size);
        if (total > limits.total)
            throw ParseError(fmt::format("the archive expands beyond {} MiB", limits.total >> 20));
    }
    return entries;
}

void Require(bool succeeded) {
    if (!succeeded) throw Error("writing an archive failed");
}

}  // namespace

Bytes WriteArchive(const ArchiveFiles& files) {
    // The library writes nothing at all for no files; this is the end record alone.
    if (files.empty()) return FromHex("504b0506" + std::string(36, '0')).value();

    const Source target = SourceOver({});
    Zip zip = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, contents] : files) {
        Source source = SourceOver(contents);
        const zip_int64_t index =
            zip_file_add(zip.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        Require(index >= 0);
        source.release();
        tm noon{};
        gmtime_r(&kEntryTime, &noon);
        noon.tm_isdst = -1;
        zip_file_set_mtime(zip.get(), index, mktime(&noon), 0);  // Entries hold local time.
        zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, 6);
    }
    Require(zip_close(zip.get()) == 0);
    zip.release();

    zip_stat_t written;
    Require(zip_source_stat(target.get(), &written) == 0 && zip_source_open(target.get()) == 0);
    Bytes archive(written.size);
    Require(std::cmp_equal(zip_source_read(target.get(), archive.data(), archive.size()),
                           archive.size()));
    zip_source_close(target.get());
    return archive;
}

ArchiveFiles ReadArchive(ByteSpan archive, ArchiveLimits limits) {
    if (archive.empty()) throw ParseError("not a ZIP archive");
    // Empty entries cost no bytes, but each takes its time to read.
    const uint64_t declared = DeclaredEntries(archive);
    ChargeWork(declared > UINT64_MAX / kEntryWork ? UINT64_MAX : declared * kEntryWork);
    const Source source = SourceOver(archive);
    const Zip zip = Open(source, ZIP_RDONLY);
    ArchiveFiles files;
    for (const zip_stat_t& entry : Entries(*zip, limits)) {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip.get(), entry.index, 0), &zip_fclose);
        if (!file) throw ParseError(std::string(entry.name) + " is damaged");
        files[entry.name] = ReadEntry(*file, entry);
    }
    return files;
}

}  // namespace core
