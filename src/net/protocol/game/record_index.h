// A list's records by one of their members, for the player cache's lists of cards, items and
// stages. Its members are built only in record_index.cpp, in an optimised layer, for the records
// and keys listed there: a lobby entry looks up and adds each of its records, and where the cache's
// own source, which is built without optimisation, held them, that took half of what keeping 25,000
// distinct records cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "core/seeded_hash.h"
#include "net/packet/fields.h"
#include "net/packet/object_id.h"

namespace Protocol::CGamePacket {

using NetworkLib::List;
using NetworkLib::Shared;

/// What undoing a reply's changes to a list tells the indices of its records.
template <typename Record>
class RecordIndexOf {
public:
    /// After a record's key may have changed in place.
    virtual void Changed() = 0;
    /// After `record`, the last of the list, was taken off it.
    virtual void Popped(const Shared<Record>& record) = 0;
    /// Before a record that holds `now` is given back what it held `before`.
    virtual void Restoring(const Record& now, const Record& before) = 0;

protected:
    ~RecordIndexOf() = default;
};

/// A list's records by one of their members, so that a reply of many records finds each in
/// constant time rather than by a walk of all held. The list stays what the screens read: the
/// index follows the changes made through the cache, and is built again from the list, keeping the
/// first record of each key, once the list has been changed around it (its length or its ends
/// differ from those it was built for) or a key has changed in place.
template <typename Record, typename Key>
class RecordIndex final : public RecordIndexOf<Record> {
public:
    RecordIndex(const List<Record>& list, Key Record::*member);

    Shared<Record> Find(const Key& key);
    /// After `record` was appended to the list. An index that is not current stays so until it
    /// is searched, so that a reply that changes keys in place builds it once at most.
    void Appended(const Shared<Record>& record);
    void Changed() override;
    void Popped(const Shared<Record>& record) override;
    void Restoring(const Record& now, const Record& before) override;

private:
    static constexpr size_t kUnbuilt = SIZE_MAX;

    bool IsCurrent(size_t appended = 0) const;
    void Remember();
    void Build();

    const List<Record>& list_;
    Key Record::*member_;
    /// Seeded, as a server picks the keys.
    std::unordered_map<Key, Shared<Record>, core::SeededHash<Key>> by_key_;
    size_t length_ = 0;
    Shared<Record> front_, back_;
};

}  // namespace Protocol::CGamePacket
