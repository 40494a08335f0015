#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/SafeAreaAdjuster.h"

// The advert network's banner: a strip along the bottom of its screen, in the band the screen's
// safe area leaves for it, shown and hidden as the network displays and hides the banner, with
// the first of its messages that is current. A tap on it is the banner's click.
class HouseAdBanner : public engine::Component {
public:
    struct Message {
        // The house message (platform::AdNetwork's kGiftMessage, ...).
        std::string message;
        std::string line;
        std::shared_ptr<engine::Sprite> picture;
    };

    // Shown while the banner is displayed.
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Image> picture;
    // In order of preference.
    std::vector<Message> messages;
    // The safe area whose banner band the strip fills.
    engine::Ref<SafeAreaAdjuster> safeArea;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Present(bool visible);
    void ShowCurrentMessage();
    void OnClick();
    // The band takes the safe area's banner height, known once it has measured the screen.
    void FitBand();
};
