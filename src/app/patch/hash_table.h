// The content server's list of files with their versions.
#pragma once

#include "core/ordered_map.h"
#include "engine/services/download_cache.h"

struct HashSizePair {
    engine::ContentHash Hash;
    /// In bytes.
    int Size = 0;
};

/// By path below the bundle folder.
using HashTable = core::OrderedMap<std::string, HashSizePair>;

/// The version of each file by its name without folders, as `CiHashContainer` holds it.
using HashesByName = std::map<std::string, engine::ContentHash>;

/// Reads the text of a hash table a part at a time, so that the table of a host of many files can
/// be read over several frames. Beside the table it makes what `CiHashContainer` will hold, to be
/// put in place at once when the whole text is read: a later file of the same name wins.
class HashTableReader {
public:
    /// `text` must outlive the reader.
    explicit HashTableReader(std::string_view text) : rest_(text) {}

    /// Reads whole lines until it has read `bytes` more of the text, or the text ends. False once
    /// the whole text is read. A faulty line is skipped: the first few are logged as they come, and
    /// how many there were in all once the text ends, so that a table of faulty lines cannot
    /// flood the log.
    bool Read(size_t bytes);

    /// The faulty lines skipped so far; empty lines are not counted.
    size_t Skipped() const { return skipped_; }

    HashTable table;
    HashesByName hashes;

private:
    void Skip(std::string_view line);

    std::string_view rest_;
    size_t skipped_ = 0;
    bool counted_ = false;
};

/// From lines of "name|hash|size". A faulty or repeated line is skipped.
HashTable TabletoDictionary(std::string_view text);
std::string DictinoarytoTable(const HashTable& table);

/// The last component of a path or URL.
std::string FileNameOf(std::string_view path);

/// The current version of each file, by its name without folders.
class CiHashContainer {
public:
    /// What `Get` answers for a name that it does not hold.
    static inline const engine::ContentHash EmptyHash{};

    /// `EmptyHash`, with a log line, for a name that it does not hold.
    static engine::ContentHash Get(const std::string& key);
    static void Add(const std::string& key, engine::ContentHash hash) { container[key] = hash; }
    static void Remove(const std::string& key) { container.erase(key); }
    static void Clear() { container.clear(); }
    /// Holds `hashes` in place of all it held.
    static void Replace(HashesByName hashes) { container = std::move(hashes); }

private:
    static inline HashesByName container;
};
