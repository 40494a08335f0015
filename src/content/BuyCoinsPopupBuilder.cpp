/*
 * Assembles the coin shop as an object tree and hands its live parts to the BuyCoinsPopup
 * component on the root. The title, coins, amount and buttons all hang under the panel, so the
 * zoom set last carries them together. Amount and price start as empty texts that the component
 * reaches through its fields, and both buttons call back into it. The root comes inactive from
 * AddRoot, so building shows nothing.
 */
#include "content/BuyCoinsPopupBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "game/framework/PopupManager.h"
#include "game/screens/BuyCoinsPopup.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 920.0f;
// Wider than the 124 units between the two lower coins, so they overlap by 26.
constexpr float kCoinSize = 150.0f;
// The pile: two coins side by side and one on top of them.
constexpr engine::Vector2 kPile[] = {{-62.0f, 150.0f}, {62.0f, 150.0f}, {0.0f, 225.0f}};

}  // namespace

BuyCoinsPopup* BuyCoinsPopupBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "BuyCoinsPopup");
    // Not closed by the back key: a purchase's wait ends the popup itself, under the store's dialog.
    auto* popup = root->AddComponent<BuyCoinsPopup>();
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    GameObject* face = panel->gameObject;

    DialogLook::AddLabel(face, "Title", "Coin shop", 84.0f, GameLook::kGold, {0.0f, 360.0f});
    for (const engine::Vector2 position : kPile) {
        engine::Image* coin = GameLook::AddImage(face, "Coin", GameLook::Art("coin"));
        coin->transform->SetAnchor({0.5f, 0.5f}, {kCoinSize, kCoinSize});
        coin->transform->anchoredPosition = position;
    }
    popup->amountCoinsText = DialogLook::AddLabel(face, "Amount", "", 120.0f, GameLook::kGold, {0.0f, 10.0f});

    engine::Button* buy = DialogLook::AddButton(face, "Buy", "", DialogLook::kGreen, {600.0f, 160.0f}, {0.0f, -170.0f});
    buy->onClick.Add([popup] { popup->OnBuy(); });
    popup->btn_buy = buy;
    popup->priceText = DialogLook::Label(*buy);
    engine::Button* decline = DialogLook::AddButton(face, "NoThanks", "No thanks", DialogLook::kBlue, {600.0f, 140.0f}, {0.0f, -335.0f});
    decline->onClick.Add([popup] { popup->Hide(false); });
    popup->btn_noTks = decline;

    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

BuyCoinsPopup* BuyCoinsPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    BuyCoinsPopup* popup = Build(popupLayer);
    // Appended without looking for an earlier entry, so a second Add would list the same id twice.
    popups.popupInfos.push_back({BuyCoinsPopup::kId, popup});
    return popup;
}
