/*
 * Mirrors a two-column SQLite table in a map. The constructor loads the table into entries_, Get
 * reads the map alone, and Set and Remove change the map before the matching row. Run carries out
 * every statement; its first failure drops the connection, after which it returns at once and the
 * map goes on alone.
 */
#include "core/key_value_store.h"

#include <sqlite3.h>

#include "core/log.h"

namespace core {
namespace {

/// How long to wait for another process that is writing the same file.
constexpr int kBusyTimeoutMs = 2000;

std::string Column(sqlite3_stmt* row, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, index));
    return text ? std::string(text, sqlite3_column_bytes(row, index)) : "";
}

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : file_(file), database_(nullptr, sqlite3_close_v2) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // A failure to open still gives a handle, on which the first statement fails.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    // With a write-ahead log, a change survives a crash without a frame waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT)");
    Run("SELECT key, value FROM entries");
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? std::nullopt : std::optional(found->second);
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    // A missing key equals no value, so a new key with an empty text is still stored.
    if (Get(key) == value) return;
    entries_[std::string(key)] = value;
    Run("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, value});
}

void KeyValueStore::Remove(std::string_view key) {
    // The copy outlives the erased entry, whose own key the caller may have passed.
    const std::string name(key);
    if (entries_.erase(name) > 0) Run("DELETE FROM entries WHERE key = ?", {name});
}

void KeyValueStore::Run(const char* sql, std::initializer_list<std::string_view> parameters) {
    if (!database_) return;
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared,
                                                                          sqlite3_finalize);
    if (status == SQLITE_OK) {
        int position = 0;
        for (const std::string_view text : parameters) {
            // SQLite keeps only a pointer here, so the texts must last until the statement is
            // finalized at the end of this call.
            sqlite3_bind_text64(prepared, ++position, text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        }
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            // Passes over the one-column row that setting the journal mode returns.
            if (sqlite3_column_count(prepared) == 2)
                entries_[Column(prepared, 0)] = Column(prepared, 1);
        }
    }
    if (status == SQLITE_DONE) return;
    LogError("Cannot use {}: {}", file_.string(), sqlite3_errmsg(database_.get()));
    // Comes after sqlite3_errmsg, which needs the open handle. The statement is still alive here,
    // and sqlite3_close_v2 puts off the real closing until it is finalized.
    database_.reset();
}

}  // namespace core
