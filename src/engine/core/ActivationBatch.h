#pragma once

namespace engine {

// While one is alive, components added to active objects wait to wake (Awake, OnEnable) until
// the outermost batch ends, so builders can set their fields first.
class ActivationBatch {
public:
    ActivationBatch();
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
