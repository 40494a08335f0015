#pragma once

namespace Ads {

// The bottom banner.
class IBannerAdController {
public:
    virtual ~IBannerAdController() = default;
    virtual void HideBanner() = 0;
    // Displays a loaded banner; without one it starts a load instead.
    virtual void ShowBanner() = 0;
    virtual void LoadBanner() = 0;
};

}  // namespace Ads
