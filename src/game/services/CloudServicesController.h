#pragma once

// Brings up the cloud services at start-up; every step ends on a later frame, on the main thread.
class CloudServicesController {
public:
    static CloudServicesController appController;
    // The SDK's dependencies resolved this run.
    static inline bool IsCloudServicesAvailable = false;

    // Run by the engine before the first scene loads.
    static void InitializeCloudServices();
    static void ResetForTests();

    void StartService();
    // A fetch attempt has ended and its values are applied.
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};
