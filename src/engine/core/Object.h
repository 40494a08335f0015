#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Base of every scene object and component. Each instance owns a slot in a generation table, so
// a Ref<T> to it reads null from the moment it is destroyed, even after the slot is reused.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    uint32_t Slot() const { return slot_; }
    uint32_t Generation() const { return generation_; }
    // False once Destroy has been called on this object (or an owner of it).
    bool IsAlive() const;

    // True while (slot, generation) names a live object.
    static bool IsLive(uint32_t slot, uint32_t generation);
    // Number of live instances; used by leak checks.
    static size_t LiveCount();

protected:
    // Invalidates every handle to this object; the memory lives on until the owner frees it.
    void MarkDestroyed();

private:
    uint32_t slot_;
    uint32_t generation_;
};

}  // namespace engine
