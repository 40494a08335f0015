#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class RectTransform;

// A behaviour attached to a GameObject. Hooks run in this order over a component's life:
// Awake (first time its object is active), OnEnable, Start (before its first Update),
// FixedUpdate / Update / LateUpdate each frame, OnDisable and OnDestroy on the way out.
// OnApplicationFocus and OnApplicationPause tell active components of the app's focus and
// background state (see Engine).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject = nullptr;
    RectTransform* transform = nullptr;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs the routine up to its first wait; it lives until it ends, StopRoutine, StopAllRoutines,
    // or until this component's object is deactivated or destroyed. Returns 0 (and logs) when the
    // object is inactive.
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentAccess;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyQueued_ = false;
};

}  // namespace engine
