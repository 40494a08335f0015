#pragma once
#include <string>

#include "game/services/AnalyticsManager.h"
#include "game/services/CloudServicesController.h"
#include "game/services/SecondaryAnalyticsController.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "support/platform/ServiceReset.h"

namespace start_up {

inline constexpr const char* kSecondaryApiKey = "0123456789abcdef0123456789abcdef";

// Every service of the start-up back to its state before the app came up (no analytics, the cloud
// services unresolved, no level order), configured as the app configures them, with the services'
// files in dataDir (empty: in memory).
inline void ResetServices(const std::string& dataDir = "") {
    AnalyticsManager::GetInstance().Init(nullptr);
    platform::PlatformConfig& config = platform::PlatformConfig::Current();
    config = platform::PlatformConfig{};
    config.dataDir = dataDir;
    config.assetsDir = LEXICOMB_ASSETS_DIR;
    config.secondaryApiKey = kSecondaryApiKey;
    testing_support::ResetAllServices();
    CloudServicesController::ResetForTests();
    SecondaryAnalyticsController::IsSecondaryAnalyticsAvailable = false;
    DataModel::UserDataStorage::mapLevels.clear();
}

}  // namespace start_up
