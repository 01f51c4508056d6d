#include "app/patch/hash_table.h"

#include <limits>

#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"

namespace {

/// An honest line names its file in a few dozen bytes, a few hundred at most. A longer one is
/// skipped unread, since a line of many fields or folders takes long to read.
constexpr size_t kLongestLine = size_t{4} << 10;

}  // namespace

bool HashTableReader::Read(size_t bytes) {
    for (size_t read = 0; read < bytes && !rest_.empty();) {
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        read += end + 1;

        if (line.size() > kLongestLine) {
            core::LogDebug("[HashTable] : skipped a line of {} bytes", line.size());
            continue;
        }
        const auto fields = core::Split(line, "|");
        if (fields.size() < 2) continue;
        const auto hash = engine::ContentHash::TryParse(fields[1]);
        const int size =
            fields.size() > 2 ? core::TryParse<int>(core::Trim(fields[2])).value_or(-1) : -1;
        const bool sound = core::IsPlainRelativePath(fields[0]) && hash && size >= 0;
        if (!sound || !table.TryAdd(fields[0], {*hash, size})) {
            core::LogDebug("[HashTable] : skipped the line {}", line);
            continue;
        }
        hashes[FileNameOf(fields[0])] = *hash;
    }
    return !rest_.empty();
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
