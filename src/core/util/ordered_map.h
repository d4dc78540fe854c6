/*
 * Keeps key and value pairs in one vector, so iteration follows insertion and a lookup scans from
 * the front. New keys go in through try_emplace, which operator[] also uses and which adds a pair
 * only when the key is not found.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that lists its entries in the order they were first added.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    auto find(const Key& key) { return std::ranges::find(entries_, key, &Entry::first); }
    auto find(const Key& key) const { return std::ranges::find(entries_, key, &Entry::first); }
    bool contains(const Key& key) const { return find(key) != end(); }
    const Value& at(const Key& key) const {
        if (!contains(key)) throw std::out_of_range("the map has no such key");
        return find(key)->second;
    }

    /// The value under `key`, which is `value` if the key is new.
    Value& try_emplace(const Key& key, Value value) {
        // Adding may move the whole vector, so a reference or iterator taken earlier must not be
        // used afterwards.
        return contains(key) ? find(key)->second : entries_.emplace_back(key, std::move(value)).second;
    }
    Value& operator[](const Key& key) { return try_emplace(key, {}); }

    void erase(const Key& key) {
        // Later entries move up by one and keep their order.
        if (contains(key)) entries_.erase(find(key));
    }
    void clear() { entries_.clear(); }
    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};
