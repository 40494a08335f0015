/*
 * Assembles the free-coins popup as a tree of objects and hands its parts to the popup component.
 * Build makes the root and component first, then hangs labels, buttons and art on the panel's
 * object, storing in the popup the parts it works with later. Clicks go straight back to the
 * popup's own methods, so this code holds no state. Add wraps Build and also registers the result
 * with the popup manager.
 */
#include "content/GetCoinsPopupBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "game/framework/PopupManager.h"
#include "game/screens/GetCoinsPopup.h"
#include "game/services/RewardedButton.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 830.0f;
constexpr engine::Vector2 kWideButton{600.0f, 150.0f};

}  // namespace

// The component is added before the panel's contents because the click handlers below capture its
// pointer. The buttons sit under the same root as the popup.
GetCoinsPopup* GetCoinsPopupBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "GetCoinsPopup");
    auto* popup = root->AddComponent<GetCoinsPopup>();
    popup->canAndroidBackClosePopup = true;
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    GameObject* face = panel->gameObject;

    DialogLook::AddLabel(face, "Title", "Free coins", 84.0f, GameLook::kGold, {0.0f, 315.0f});
    engine::Image* coin = GameLook::AddImage(face, "Coin", GameLook::Art("coin"));
    coin->transform->SetAnchor({0.5f, 0.5f}, {150.0f, 150.0f});
    coin->transform->anchoredPosition = {-110.0f, 160.0f};
    // Starts empty: the amount is not known here, so the popup gets the label to fill in.
    popup->rewardText = DialogLook::AddLabel(face, "Reward", "", 120.0f, GameLook::kGold, {80.0f, 160.0f}, 260.0f);
    DialogLook::AddLabel(face, "Hint", "Watch a short video for free coins", 40.0f, GameLook::kLightSoft, {0.0f, 35.0f});

    engine::Button* reward = DialogLook::AddButton(face, "Reward", "Watch", DialogLook::kGreen, kWideButton, {0.0f, -95.0f});
    // The label makes room for the film on its left.
    DialogLook::Label(*reward)->transform->Stretch(90.0f, 0.0f, 6.0f, 0.0f);
    // The film is 96 wide around -120, so it spans -168 to -72 from the button's middle. The
    // label's 90-unit left inset moves the label's own centre to +45, to the right of it.
    engine::Image* film = GameLook::AddImage(reward->gameObject, "Film", GameLook::LoadArt("art/ui/video"));
    film->transform->SetAnchor({0.5f, 0.5f}, {96.0f, 72.0f});
    film->transform->anchoredPosition = {-120.0f, 2.0f};
    reward->onClick.Add([popup] { popup->OnEarnReward(); });
    popup->btn_reward = reward;
    popup->rewardedButton = RewardedButton::AddTo(*reward, GetCoinsPopup::RewardedAdsId);

    // Centred 180 below the watch button; both are 150 high, which leaves a gap of 30.
    engine::Button* shop = DialogLook::AddButton(face, "Shop", "Coin shop", DialogLook::kOrange, kWideButton, {0.0f, -275.0f});
    shop->onClick.Add([popup] { popup->ShowShopPopup(); });
    popup->btn_shop = shop;
    // Takes exactly the same place and size as the shop button, so the two must not be shown
    // together. Both are handed to the popup.
    engine::Button* bottom = DialogLook::AddButton(face, "NoThanksBottom", "No thanks", DialogLook::kBlue, kWideButton, {0.0f, -275.0f});
    bottom->onClick.Add([popup] { popup->Hide(false); });
    popup->btn_noTksBottom = bottom;
    engine::Button* close = MenuLook::AddIconButton(face, "NoThanks", GameLook::LoadArt("art/ui/close"), {140.0f, 140.0f}, {96.0f, 96.0f});
    close->transform->SetAnchor({1.0f, 1.0f}, {140.0f, 140.0f});
    close->transform->anchoredPosition = {-30.0f, -30.0f};
    close->onClick.Add([popup] { popup->Hide(false); });
    popup->btn_noTks = close;

    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

GetCoinsPopup* GetCoinsPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    GetCoinsPopup* popup = Build(popupLayer);
    // Appends without looking for an existing entry, so a second call would list the same id
    // twice.
    popups.popupInfos.push_back({GetCoinsPopup::kId, popup});
    return popup;
}
