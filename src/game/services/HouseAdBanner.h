#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/SafeAreaAdjuster.h"

// The advert network's banner: a strip along the bottom of its screen, in the band the screen's
// safe area leaves for it, shown and hidden as the network displays and hides the banner. A tap
// on it is the banner's click.
class HouseAdBanner : public engine::Component {
public:
    // Shown while the banner is displayed.
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::Button> button;
    // The safe area whose banner band the strip fills.
    engine::Ref<SafeAreaAdjuster> safeArea;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
};
