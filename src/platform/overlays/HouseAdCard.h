#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdNetwork.h"

namespace platform {

// Shows the advert network's full-screen cards: one of the house cards in turn, fading in over
// everything. An interstitial closes on the first tap of its close button. A rewarded card counts
// down its seconds of game time (standing still while the app is paused), then tells the network
// it was watched and offers its collect button; closed before, it pays nothing.
class HouseAdCard : public engine::Component {
public:
    struct Card {
        std::string title;
        std::string line;
        std::shared_ptr<engine::Sprite> picture;
    };

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> lineText;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Button> closeButton;
    // The rewarded card's seconds left; hidden on interstitials and once watched.
    engine::Ref<engine::GameObject> countdown;
    engine::Ref<engine::Text> countdownText;
    // Shown once a rewarded card was watched.
    engine::Ref<engine::Button> collectButton;
    std::vector<Card> cards;
    float countdownSeconds = 5.0f;
    float fadeSeconds = 0.25f;

    void Awake() override;
    void OnDestroy() override;
    // The network's presenter.
    void Show(AdNetwork::Format format, const std::string& placement);
    // Either button: the card goes and the network hears of it.
    void Close();
    bool IsShowing() const;
    // Faded in completely.
    bool IsShown() const;

private:
    engine::Routine FadeIn();
    engine::Routine Countdown();
    size_t nextCard_ = 0;
};

}  // namespace platform
