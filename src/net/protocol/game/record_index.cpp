/*
 * Finds a list's records through a hash map that is filled from the list when a search needs it.
 * The length and the two end records noted at the last update tell whether the map still fits the
 * list. Appends and pops adjust a fitting map in place; other changes mark it unbuilt, and the
 * next search refills it.
 */
#include "net/protocol/game/record_index.h"

#include "net/protocol/game/player_records.h"

namespace Protocol::CGamePacket {

template <typename Record, typename Key>
RecordIndex<Record, Key>::RecordIndex(const List<Record>& list, Key Record::*member)
    : list_(list), member_(member) {}

template <typename Record, typename Key>
Shared<Record> RecordIndex<Record, Key>::Find(const Key& key) {
    if (!IsCurrent()) Build();
    auto found = by_key_.find(key);
    // A hit whose key has since changed forces a rebuild; a miss is not rechecked, so in-place key
    // changes must be reported through Changed().
    if (found != by_key_.end() && (*found->second).*member_ != key) {
        Build();
        found = by_key_.find(key);
    }
    return found == by_key_.end() ? nullptr : found->second;
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Appended(const Shared<Record>& record) {
    if (!IsCurrent(1)) return Changed();
    by_key_.try_emplace((*record).*member_, record);
    Remember();
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Changed() {
    length_ = kUnbuilt;
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Popped(const Shared<Record>& record) {
    if (length_ != list_.size() + 1 || back_ != record ||
        (!list_.empty() && list_.front() != front_))
        return Changed();
    const auto found = by_key_.find((*record).*member_);
    // With keys 7 and 7 the map holds the first record, so popping the second must leave the
    // entry.
    if (found != by_key_.end() && found->second == record) by_key_.erase(found);
    Remember();
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Restoring(const Record& now, const Record& before) {
    if (now.*member_ != before.*member_) Changed();
}

template <typename Record, typename Key>
bool RecordIndex<Record, Key>::IsCurrent(size_t appended) const {
    // The unbuilt test comes first because SIZE_MAX + 1 wraps to 0 and would match an empty list.
    if (length_ == kUnbuilt || length_ + appended != list_.size()) return false;
    return length_ == 0 || (list_.front() == front_ && list_[length_ - 1] == back_);
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Remember() {
    length_ = list_.size();
    front_ = list_.empty() ? nullptr : list_.front();
    back_ = list_.empty() ? nullptr : list_.back();
}

template <typename Record, typename Key>
void RecordIndex<Record, Key>::Build() {
    by_key_.clear();
    // try_emplace ignores later duplicates, so the first record of a key stays.
    for (const auto& record : list_) by_key_.try_emplace((*record).*member_, record);
    Remember();
}

// The player cache's indices.
template class RecordIndex<CInvenCardInfo, ObjectId>;
// The member is passed at construction, so this instantiation serves any int member of the record.
template class RecordIndex<CInvenCardInfo, int>;
template class RecordIndex<CInvenItemInfo, ObjectId>;
template class RecordIndex<CInvenItemInfo, int>;
template class RecordIndex<CChapterInfo, ObjectId>;
template class RecordIndex<CChapterInfo, int>;

}  // namespace Protocol::CGamePacket
