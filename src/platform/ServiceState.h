#pragma once

namespace platform {

// What the local services remember during a run.
struct ServiceState {
    bool collectionEnabled = false;
    bool secondaryInitialized = false;
    bool socialInitialized = false;

    static ServiceState& Get();
};

}  // namespace platform
