#pragma once

class DailyGiftPopup;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the daily gift "gift": a wrapped box with its ribbon and a tap hint, whose lid flies
// off in a burst of coins and sparkles when it opens; then a panel with the coin and the amount,
// the advert's "Claim x2" button and the plain "Claim".
class DailyGiftPopupBuilder {
public:
    static DailyGiftPopup* Build(engine::GameObject* parent);
    // Builds the popup under popupLayer and lists it with popups under its id.
    static DailyGiftPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
