#pragma once
// A map that keeps at most `capacity` entries and, when full, forgets the one used least recently.
// The sessions keep their statement translations and prepared statements in one: each distinct
// search or filter text a clerk types is a new statement, and a day of searching must not grow a
// session without end.

#include <QHash>

#include <cstddef>
#include <functional>
#include <list>
#include <utility>

namespace db {

template <typename Key, typename Value>
class LruCache {
public:
    // `evicted` sees each entry the cache forgets to make room (not those cleared or replaced).
    using Evicted = std::function<void(const Key&, Value&)>;

    explicit LruCache(std::size_t capacity, Evicted evicted = {})
        : capacity_(capacity < 1 ? 1 : capacity), evicted_(std::move(evicted)) {}

    // The value of `key`, now the most recently used, or nullptr.
    Value* find(const Key& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd())
            return nullptr;
        entries_.splice(entries_.begin(), entries_, *it);
        return &entries_.front().second;
    }
    bool contains(const Key& key) const { return index_.contains(key); }

    // Inserts (or replaces) `key`, forgetting the least recently used entry when full.
    Value& insert(const Key& key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        while (entries_.size() >= capacity_) {
            auto& oldest = entries_.back();
            // Out of the cache before the callback runs: it may reach the cache again.
            Entry gone = std::move(oldest);
            index_.remove(gone.first);
            entries_.pop_back();
            if (evicted_)
                evicted_(gone.first, gone.second);
        }
        entries_.emplace_front(key, std::move(value));
        index_.insert(key, entries_.begin());
        return entries_.front().second;
    }

    void remove(const Key& key) {
        const auto it = index_.constFind(key);
        if (it == index_.constEnd())
            return;
        entries_.erase(*it);
        index_.erase(it);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }

private:
    using Entry = std::pair<Key, Value>;
    std::size_t capacity_;
    Evicted evicted_;
    std::list<Entry> entries_;  // most recently used first
    QHash<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace db
