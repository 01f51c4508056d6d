// The client's table records, one process-wide registry per record class. For the main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric.h"
#include "core/ordered_map.h"
#include "core/random.h"
#include "data/client/record_fields.h"

/// A record is shared by all who look it up: clone it before changing it.
struct CiContainerElement {
    enum class Type {
        None = 0,
        Unit = 10,
        Queen = 11,
        Skill = 20,
        Ability = 30,
        Chapter = 40,
        Stage = 41,
        Reward = 50,
        StarReward = 51,
        Item = 60,
        Cube = 70,
        League = 80,
        Info = 100,
        Skin = 101,
        CardInfo = 102,
        Enhance = 110,
        Manufacture = 111,
        Achieve = 120,
        AchieveComplete = 121,
        Loading = 140,
        Tutorial = 150
    };

    explicit CiContainerElement(Type kind = Type::None) : type(kind) {}
    virtual ~CiContainerElement() = default;

    /// Field 0 lies under the sheet's name. Throws `core::Error` for a bad record.
    virtual void SetRawData(const RecordFields&) {}

    int refID = 0;
    Type type;
};

template <typename T>
std::shared_ptr<T> ReadRecord(const RecordFields& values) {
    auto record = std::make_shared<T>();
    record->SetRawData(values);
    return record;
}

/// Records filed under a text key, each list in the order of adding.
template <typename T>
class CiKeyListContainer {
public:
    using List = std::vector<std::shared_ptr<T>>;

    static void Add(const std::string& key, std::shared_ptr<T> record) {
        container[key].push_back(std::move(record));
    }
    /// Null for an unknown key.
    static const List* Get(const std::string& key) { return container.Find(key); }
    static const List* GetValues(const std::string& key) { return Get(key); }
    static std::vector<std::string> GetKeys() { return container.Keys(); }
    static void Clear() { container.Clear(); }

private:
    static inline core::OrderedMap<std::string, List> container;
};

struct DiCard;

/// Records in order of their ids. A record replaces an earlier one with its id, and every lookup
/// that finds nothing gives null.
template <typename T>
class CiContainer {
public:
    using Record = std::shared_ptr<T>;

    static void Add(Record record) { container[record->refID] = std::move(record); }
    /// A unit, Queen or skill also enters the container of `DiCard`.
    static void Add(const RecordFields& values) {
        const Record record = ReadRecord<T>(values);
        Add(record);
        if constexpr (std::is_convertible_v<T*, DiCard*>) CiContainer<DiCard>::Add(record);
    }
    /// A chapter is also filed under the key.
    static void Add(const std::string& groupID, const RecordFields& values) {
        const Record record = ReadRecord<T>(values);
        Add(record);
        if (record->type == CiContainerElement::Type::Chapter)
            CiKeyListContainer<T>::Add(groupID, record);
    }
    static void Remove(int id) { container.erase(id); }
    static void Clear() {
        CiKeyListContainer<T>::Clear();
        container.clear();
    }

    static Record Get(int id) { return At(container.find(id)); }
    static Record GetFirst() { return At(container.begin()); }
    static Record GetLast() { return container.empty() ? nullptr : container.rbegin()->second; }
    /// Null after the last record; the first record for an unknown id.
    static Record GetNext(int id) {
        return container.contains(id) ? At(container.upper_bound(id)) : GetFirst();
    }
    static Record GetRandomItem() {
        return At(
            std::next(container.begin(), core::Random::Shared().Next(core::Count(container))));
    }

    static const std::map<int, Record>& GetContainer() { return container; }
    static std::vector<int> GetKeys() {
        std::vector<int> keys;
        for (const auto& entry : container) keys.push_back(entry.first);
        return keys;
    }
    static std::vector<Record> GetValues() {
        std::vector<Record> records;
        for (const auto& entry : container) records.push_back(entry.second);
        return records;
    }

private:
    static Record At(auto entry) { return entry == container.end() ? nullptr : entry->second; }

    static inline std::map<int, Record> container;
};
