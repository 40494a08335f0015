#pragma once

class BuyCoinsPopup;
class PopupManager;

namespace engine {
class GameObject;
}

// The look of the coin shop "buycoins": the title, a pile of coins with the amount, the buy button
// that carries the price, and "No thanks".
class BuyCoinsPopupBuilder {
public:
    static BuyCoinsPopup* Build(engine::GameObject* parent);
    // Builds the popup under popupLayer and lists it with popups under its id.
    static BuyCoinsPopup* Add(PopupManager& popups, engine::GameObject* popupLayer);
};
