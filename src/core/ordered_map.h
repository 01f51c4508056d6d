// A hash map that iterates in insertion order, which decides ties in battle.
#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/seeded_hash.h"

namespace core {

/// Adding never invalidates an iterator or reference, and removing only those to the entry itself.
/// Its keys are often a peer's (table ids, names, unit ids), so its index is seeded; its order is
/// the entries' own, whatever the seed.
template <typename Key, typename Value, typename Hash = SeededHash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    /// Throws `KeyError` when the key is there already.
    Value& Add(const Key& key, Value value) {
        if (Contains(key)) throw KeyError("an entry with the same key already exists");
        entries_.emplace_back(key, std::move(value));
        index_.emplace(key, std::prev(entries_.end()));
        return entries_.back().second;
    }
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        Add(key, std::move(value));
        return true;
    }
    /// A key that is there keeps its place.
    Value& Set(const Key& key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        return Add(key, std::move(value));
    }
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return Add(key, Value{});
    }

    bool Contains(const Key& key) const { return index_.contains(key); }
    /// Null when the key is missing.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    /// A copy of the value, or `fallback`: null for a map of pointers.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    /// Throws `KeyError` when the key is missing.
    Value& At(const Key& key) { return Require(key); }
    const Value& At(const Key& key) const { return Require(key); }

    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        erase(found->second);
        return true;
    }
    iterator erase(iterator entry) {
        index_.erase(entry->first);
        return entries_.erase(entry);
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    /// Copies, which are safe to walk while the map changes.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(size());
        for (const auto& entry : entries_) values.push_back(entry.second);
        return values;
    }

    int Count() const { return static_cast<int>(size()); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Value* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    Value& Require(const Key& key) const {
        if (Value* found = Lookup(key)) return *found;
        throw KeyError("the key is not in the map");
    }

    std::list<value_type> entries_;
    std::unordered_map<Key, iterator, Hash> index_;
};

}  // namespace core
