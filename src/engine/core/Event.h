#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast callback, raised in subscription order. A member handler is identified by its
// (object, member function) pair: Remove then Add attaches it once, Add twice calls it twice.
// Handlers whose object is an engine Object are skipped (and dropped) once it is destroyed.
// Other handlers are identified by the id Add returns.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // A free handler; remove it with the returned id.
    uint64_t Add(Handler handler) {
        Entry entry;
        entry.id = nextId_++;
        entry.call = std::move(handler);
        entries_.push_back(std::move(entry));
        return entries_.back().id;
    }

    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        Entry entry;
        entry.id = nextId_++;
        entry.target = target;
        entry.SetMethod(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            entry.tracked = true;
            entry.slot = target->Slot();
            entry.generation = target->Generation();
        }
        entry.call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
        entries_.push_back(std::move(entry));
    }

    // Removes the last attachment of (target, method), if any.
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        Entry probe;
        probe.SetMethod(method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->target == target && it->methodSize == probe.methodSize &&
                std::memcmp(it->method, probe.method, probe.methodSize) == 0) {
                entries_.erase(std::next(it).base());
                return;
            }
        }
    }

    void Remove(uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }

    // Handlers added while raising wait for the next raise; removed ones are not called.
    void Invoke(Args... args) {
        std::vector<uint64_t> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (uint64_t id : ids) {
            Entry* entry = Find(id);
            if (entry == nullptr) continue;
            if (entry->tracked && !Object::IsLive(entry->slot, entry->generation)) {
                Remove(id);
                continue;
            }
            Handler call = entry->call;  // the handler may remove itself
            call(args...);
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        const void* target = nullptr;
        alignas(std::max_align_t) unsigned char method[32] = {};
        size_t methodSize = 0;
        bool tracked = false;
        uint32_t slot = 0;
        uint32_t generation = 0;
        Handler call;

        template <class M>
        void SetMethod(M m) {
            static_assert(sizeof(M) <= sizeof(method));
            std::memcpy(method, &m, sizeof(M));
            methodSize = sizeof(M);
        }
    };

    Entry* Find(uint64_t id) {
        for (Entry& e : entries_) {
            if (e.id == id) return &e;
        }
        return nullptr;
    }

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
