#pragma once

class PopupManager;
class WinPopup;

namespace engine {
class GameObject;
}

// The look of the win popup "win": a dim veil, a panel that grows with what it shows (the title,
// the level's words when listed, the pack-progress bar with its bonus coin, and either the
// next-level button or the daily challenge's two reward buttons) and a burst of confetti.
class WinPopupBuilder {
public:
    // The popup's object under parent, inactive until shown.
    static WinPopup* Build(engine::GameObject* parent);
    // Builds the popup under popupLayer and lists it with popups under its id.
    static WinPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
