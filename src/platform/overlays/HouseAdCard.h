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

// Shows the advert network's full-screen cards: the next house card in turn whose message is
// current, fading in over everything. An interstitial closes on the first tap of its close button.
// A rewarded card counts down its seconds of game time (standing still while the app is paused),
// then tells the network it was watched and offers its collect button; closed before, it pays
// nothing. A tap on the card's body shows, for a moment, the hint of what to do now.
class HouseAdCard : public engine::Component {
public:
    struct Card {
        std::string title;
        std::string line;
        std::shared_ptr<engine::Sprite> picture;
        // The house message it promotes (AdNetwork's kGiftMessage, ...).
        std::string message;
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
    // The card's body, and the hint a tap on it shows: how to leave, to wait for the countdown, or
    // to collect.
    engine::Ref<engine::Button> bodyButton;
    engine::Ref<engine::Text> hintText;
    std::string closeHint;
    std::string waitHint;
    std::string collectHint;
    std::vector<Card> cards;
    float countdownSeconds = 5.0f;
    float fadeSeconds = 0.25f;
    float hintSeconds = 2.0f;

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
    void OnBodyTapped();
    // The next card in turn whose message is current; the next in turn when none is.
    const Card& NextCard();
    engine::Routine FadeIn();
    engine::Routine Countdown();
    engine::Routine HideHint();
    size_t nextCard_ = 0;
    bool counting_ = false;
    uint64_t hintRoutine_ = 0;
};

}  // namespace platform
