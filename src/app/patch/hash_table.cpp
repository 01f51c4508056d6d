#include "app/patch/hash_table.h"

#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "core/text.h"

HashTable TabletoDictionary(std::string_view text) {
    HashTable table;
    for (const std::string& line : core::Split(text, "\n")) {
        const auto fields = core::Split(line, "|");
        if (fields.size() < 2) continue;
        const auto hash = engine::ContentHash::TryParse(fields[1]);
        const int size =
            fields.size() > 2 ? core::TryParse<int>(core::Trim(fields[2])).value_or(-1) : -1;
        const bool sound = core::IsPlainRelativePath(fields[0]) && hash && size >= 0;
        if (!sound || !table.TryAdd(fields[0], {*hash, size})) {
            core::LogDebug("[HashTable] : skipped the line {}", line);
        }
    }
    return table;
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
