#pragma once
#include "platform/PlatformConfig.h"

namespace house_ad_test {

// The services start over with the advert network on the shipped settings, a valid key and
// one-frame loads.
inline void UseHouseAdNetwork() {
    platform::PlatformConfig& config = platform::PlatformConfig::Current();
    config = platform::PlatformConfig{};
    config.assetsDir = LEXICOMB_ASSETS_DIR;
    config.adsAppKey = "0a1b2c3d4";
    config.adsOverrides = {{"load_frames", "1"}};
    platform::ResetAllForTests();
}

inline void ForgetHouseAdNetwork() {
    platform::PlatformConfig::Current() = platform::PlatformConfig{};
    platform::ResetAllForTests();
}

}  // namespace house_ad_test
