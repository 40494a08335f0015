#pragma once
#include "content/HouseAdCardBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/services/AdsShower.h"
#include "platform/PlatformConfig.h"
#include "support/platform/ServiceReset.h"

namespace house_ad_test {

// The services start over with the advert network on the shipped settings, a valid key and
// one-frame loads.
inline void UseHouseAdNetwork() {
    platform::PlatformConfig& config = platform::PlatformConfig::Current();
    config = platform::PlatformConfig{};
    config.assetsDir = LEXICOMB_ASSETS_DIR;
    config.adsAppKey = "0a1b2c3d4";
    config.adsOverrides = {{"load_frames", "1"}};
    testing_support::ResetAllServices();
}

// Before the game scene loads, after the services' last reset: the advert orchestrator and the
// cards over every screen, as the start-up template has them.
inline void AddHouseAdCards() {
    engine::GameObject* ads = engine::GameObject::Create("Ads");
    engine::DontDestroyOnLoad(ads);
    ads->AddComponent<AdsShower>();
    HouseAdCardBuilder::Add(*ads);
}

inline void ForgetHouseAdNetwork() {
    platform::PlatformConfig::Current() = platform::PlatformConfig{};
    testing_support::ResetAllServices();
}

}  // namespace house_ad_test
