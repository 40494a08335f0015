#include "game/services/CloudServicesController.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/GameConstants.h"
#include "game/services/UserDataStorage.h"
#include "platform/CloudApp.h"

CloudServicesController CloudServicesController::appController;

void CloudServicesController::InitializeCloudServices() {
    engine::Log::Info("Perfomance InitializeCloudServices");
    appController.StartService();
}

void CloudServicesController::ResetForTests() {
    appController = CloudServicesController();
    IsCloudServicesAvailable = false;
}

void CloudServicesController::StartService() {
    platform::CloudApp::CheckAndFixDependenciesAsync([this](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all cloud dependencies: " + platform::ToString(status));
            return;
        }
        IsCloudServicesAvailable = true;
        Utility::GameConstants::SetSessionsCount(Utility::GameConstants::SessionsCount() + 1);
        const int order[] = {1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410};
        auto& levels = DataModel::UserDataStorage::mapLevels;
        levels.clear();
        for (int i = 0; i < 9; ++i) {
            levels[i + 1] = order[i];
            levels[order[i]] = i + 1;
        }
        engine::MainThreadQueue::Post([this] { initialized_ = true; });
    });
}
