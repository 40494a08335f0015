#pragma once

class GetCoinsPopup;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the free-coins popup "getcoins": the title, a coin with the reward, the advert
// button with its film icon, the shop button with the close cross in the corner, and the plain
// close button for when the shop is switched off.
class GetCoinsPopupBuilder {
public:
    static GetCoinsPopup* Build(engine::GameObject* parent);
    // Builds the popup under popupLayer and lists it with popups under its id.
    static GetCoinsPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
