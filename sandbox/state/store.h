// Everything that the sandbox remembers, as named records in one SQLite file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/packet/record.h"

namespace sandbox {

/// A record is read on first use and changed in place. References to it last until the next
/// `Commit` or `Rollback`, so whatever waits for later holds ids.
class Store {
public:
    static void Open(const std::filesystem::path& file);

    /// A record that was never stored starts with its defaults.
    template <typename T>
    static T& Record(const std::string& key) {
        return dynamic_cast<T&>(Load(key, []() -> RecordPtr { return std::make_unique<T>(); }));
    }
    /// The one record of a class that all players share.
    template <typename T>
    static T& Common() {
        return Record<T>(T::kKey);
    }

    /// The stored JSON of a record, for tests to read and patch.
    static std::string Text(const std::string& key);
    static void SetText(const std::string& key, const std::string& json);

    /// Stores what was changed. The event loop does so before any reply leaves.
    static void Commit();
    /// Forgets what was changed, so that a refused request has no effect.
    static void Rollback();

private:
    using RecordPtr = std::unique_ptr<NetworkLib::CNetObjTypeBase>;
    static NetworkLib::CNetObjTypeBase& Load(const std::string& key, RecordPtr (*create)());
};

}  // namespace sandbox
