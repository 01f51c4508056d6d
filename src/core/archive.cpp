#include "core/archive.h"

#include <zip.h>

#include <memory>
#include <utility>

#include "core/error.h"

namespace core {
namespace {

constexpr uint64_t kLargestExpansion = uint64_t{512} << 20;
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

ArchiveFiles ReadArchive(ByteSpan archive) {
    if (archive.empty()) throw ParseError("not a ZIP archive");
    const Source source = SourceOver(archive);
    const Zip zip = Open(source, ZIP_RDONLY);
    ArchiveFiles files;
    uint64_t room = kLargestExpansion;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0 || entry.size > room) {
            throw ParseError("the archive is damaged or too large");
        }
        room -= entry.size;
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip.get(), index, 0), &zip_fclose);
        // One byte more than there is: the checksum is verified on reaching the end.
        Bytes contents(entry.size + 1);
        if (!file ||
            std::cmp_not_equal(zip_fread(file.get(), contents.data(), contents.size()),
                               entry.size) ||
            zip_fread(file.get(), &contents.back(), 1) != 0) {
            throw ParseError(std::string(entry.name) + " is damaged");
        }
        contents.pop_back();
        files[entry.name] = std::move(contents);
    }
    return files;
}

}  // namespace core
