#include "app/patch/hash_table.h"

#include <limits>

#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"

bool HashTableReader::ReadLines(size_t lines) {
    for (; lines > 0 && !rest_.empty(); --lines) {
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));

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
    reader.ReadLines(std::numeric_limits<size_t>::max());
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
