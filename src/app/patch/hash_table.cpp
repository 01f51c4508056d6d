#include "app/patch/hash_table.h"

#include <limits>
#include <utility>

#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"

namespace {

/// An honest line names its file in a few dozen bytes, a few hundred at most. A longer one is
/// skipped unread, since a line of many fields or folders takes long to read.
constexpr size_t kLongestLine = size_t{4} << 10;
/// The faulty lines logged in full; the rest are only counted.
constexpr size_t kShownSkippedLines = 5;
/// Of a faulty line, the bytes that the log shows.
constexpr size_t kShownLineBytes = 200;

}  // namespace

bool HashTableReader::Read(size_t bytes) {
    for (size_t read = 0; read < bytes && !rest_.empty();) {
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        read += end + 1;

        if (core::Trim(line).empty()) continue;
        if (line.size() > kLongestLine) {
            Skip(line);
            continue;
        }
        // Name, hash and size; what follows a further '|' is ignored. A line of one part is no
        // record at all, and is passed over without a word.
        const size_t name_end = line.find('|');
        if (name_end == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, name_end);
        const std::string_view rest = line.substr(std::min(name_end + 1, line.size()));
        const size_t hash_end = rest.find('|');
        const auto hash = engine::ContentHash::TryParse(rest.substr(0, hash_end));
        const std::string_view size_text =
            hash_end == std::string_view::npos ? "" : rest.substr(hash_end + 1);
        const int size =
            core::TryParse<int>(core::Trim(size_text.substr(0, size_text.find('|')))).value_or(-1);
        const bool sound = core::IsPlainRelativePath(name) && hash && size >= 0;
        if (!sound || !table.TryAdd(std::string(name), {*hash, size})) {
            Skip(line);
            continue;
        }
        hashes[FileNameOf(name)] = *hash;
    }
    if (rest_.empty() && skipped_ > 0 && !std::exchange(counted_, true)) {
        core::LogWarning("[HashTable] : skipped {} faulty lines", skipped_);
    }
    return !rest_.empty();
}

void HashTableReader::Skip(std::string_view line) {
    if (++skipped_ > kShownSkippedLines) return;
    if (line.size() > kShownLineBytes) {
        core::LogDebug("[HashTable] : skipped a line of {} bytes", line.size());
    } else {
        core::LogDebug("[HashTable] : skipped the line {}", line);
    }
}

HashTable TabletoDictionary(std::string_view text) {
    HashTableReader reader(text);
    reader.Read(std::numeric_limits<size_t>::max());
    return std::move(reader.table);
}

std::string DictinoarytoTable(const HashTable& table) {
    std::string text;
    for (const auto& [name, file] : table) {
        text += fmt::format("{}|{}|{}\n", name, file.Hash.ToString(), file.Size);
    }
    return text;
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

engine::ContentHash CiHashContainer::Get(const std::string& key) {
    if (container.contains(key)) return container.at(key);
    core::LogWarning("[Not Found] : {}", key);
    return EmptyHash;
}
