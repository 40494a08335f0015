#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

// A map from string keys to owned values that releases the least recently used values once
// either the entry count or the summed cost passes its bound. Values that the held test says are
// still in use are not released: eviction stops at the least recently used held one, and the
// bounds are passed until it is no longer held.
template <class Value>
class LruCache {
public:
    using Release = std::function<void(Value&)>;
    using Held = std::function<bool(const Value&)>;

    LruCache(size_t maxCount, size_t maxCost, Release release, Held held = {})
        : maxCount_(maxCount), maxCost_(maxCost), release_(std::move(release)), held_(std::move(held)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value under key, marked as most recently used; null when absent.
    Value* Find(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // Whether key is present, without marking it used.
    bool Contains(const std::string& key) const { return index_.contains(key); }

    // Stores a value for a key that is not present, then evicts down to the bounds (never the
    // new entry itself, nor a held one).
    Value& Insert(const std::string& key, Value value, size_t cost) {
        entries_.push_front(Entry{key, std::move(value), cost});
        index_[key] = entries_.begin();
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxCount_ || cost_ > maxCost_) &&
               !(held_ && held_(entries_.back().value))) {
            EvictOldest();
        }
        return entries_.front().value;
    }

    void Clear() {
        while (!entries_.empty()) EvictOldest();
    }

    size_t Count() const { return entries_.size(); }
    size_t Cost() const { return cost_; }

private:
    struct Entry {
        std::string key;
        Value value;
        size_t cost;
    };

    void EvictOldest() {
        Entry& oldest = entries_.back();
        release_(oldest.value);
        cost_ -= oldest.cost;
        index_.erase(oldest.key);
        entries_.pop_back();
    }

    size_t maxCount_;
    size_t maxCost_;
    Release release_;
    Held held_;
    size_t cost_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
