// Named texts that outlast the program, in an SQLite file.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace core {

/// Reads come from memory, and each change is stored at once. When the file cannot be used, that
/// is logged and the values last for this run only. One store is for one thread.
class KeyValueStore {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit KeyValueStore(const std::filesystem::path& file);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    const Entries& All() const { return entries_; }

private:
    /// Rows that the statement selects become entries. A failure closes the file.
    void Run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
    Entries entries_;
};

}  // namespace core
