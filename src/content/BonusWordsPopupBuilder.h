#pragma once

class BonusWordsPopup;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the bonus words' list "bonuswords": the title, the words one a line (a tap on one
// shows its meaning), a line for a level without any, and the close button.
class BonusWordsPopupBuilder {
public:
    static BonusWordsPopup* Build(engine::GameObject* parent);
    // Builds the popup under popupLayer and lists it with popups under its id.
    static BonusWordsPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
