#pragma once
// A table that keeps its entries in the order they were added (and a read table in the stored order). Stored
// like a dictionary; walked in insertion order by whoever needs "first entry with this value".
#include <algorithm>
#include <utility>
#include <vector>

namespace Game::GlobalComponent {

template <typename K, typename V>
class OrderedTable {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedTable() = default;
    OrderedTable(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) emplace(key, value);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }

    iterator find(const K& key) {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(entries_.begin(), entries_.end(), [&](const value_type& e) { return e.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }
    std::size_t count(const K& key) const { return contains(key) ? 1 : 0; }

    // A new key goes to the end.
    V& operator[](const K& key) {
        auto it = find(key);
        if (it != end()) return it->second;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    // A known key keeps its place and takes the new value.
    void insert_or_assign(K key, V value) {
        auto it = find(key);
        if (it != end()) it->second = std::move(value);
        else entries_.emplace_back(std::move(key), std::move(value));
    }
    // False (nothing changed) when the key is known.
    bool emplace(K key, V value) {
        if (contains(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    std::size_t erase(const K& key) {
        auto it = find(key);
        if (it == end()) return 0;
        entries_.erase(it);
        return 1;
    }

    bool operator==(const OrderedTable&) const = default;

private:
    std::vector<value_type> entries_;
};

}  // namespace Game::GlobalComponent
