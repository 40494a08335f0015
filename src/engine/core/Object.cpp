/*
 * Hands out table slots to objects and recognises stale handles by generation. Marking an object
 * destroyed raises its slot's generation, so a handle (3, 1) fails once slot 3 is at generation 2.
 * The slot returns to the free list only in the destructor, so it cannot be reused while the old
 * object still occupies memory.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotEntry {
    uint32_t generation = 1;
    bool live = false;
};

struct Table {
    std::vector<SlotEntry> slots;
    std::vector<uint32_t> freeList;
    size_t liveCount = 0;
};

Table& Slots() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    Table& t = Slots();
    if (t.freeList.empty()) {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    } else {
        slot_ = t.freeList.back();
        t.freeList.pop_back();
    }
    SlotEntry& entry = t.slots[slot_];
    entry.live = true;
    generation_ = entry.generation;
    ++t.liveCount;
}

Object::~Object() {
    MarkDestroyed();
    Slots().freeList.push_back(slot_);
}

bool Object::IsAlive() const { return IsLive(slot_, generation_); }

bool Object::IsLive(uint32_t slot, uint32_t generation) {
    const Table& t = Slots();
    return slot < t.slots.size() && t.slots[slot].live && t.slots[slot].generation == generation;
}

size_t Object::LiveCount() { return Slots().liveCount; }

void Object::MarkDestroyed() {
    Table& t = Slots();
    SlotEntry& entry = t.slots[slot_];
    // Makes a second call harmless: the destructor marks again an object that may already be
    // marked, and liveCount must drop only once.
    if (entry.live && entry.generation == generation_) {
        entry.live = false;
        ++entry.generation;
        --t.liveCount;
    }
}

}  // namespace engine
