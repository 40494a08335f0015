#pragma once

class ClaimAchievementCoinsPopup;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the claim dialog "claimachievementcoins": the title, a trophy, the step's text, a
// coin with the gold and the claim button.
class ClaimAchievementCoinsPopupBuilder {
public:
    static ClaimAchievementCoinsPopup* Build(engine::GameObject* parent);
    // Builds the dialog under popupLayer and lists it with popups under its id.
    static ClaimAchievementCoinsPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
