/*
 * Builds the achievement claim dialog: an inactive root, a panel and its contents, with the two
 * changing texts and the claim button stored in the popup component. Build leaves the info and the
 * amount empty, so both need filling before the dialog has anything to tell. Add runs Build and
 * then records the result in the manager's list.
 */
#include "content/ClaimAchievementCoinsPopupBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "game/framework/PopupManager.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 860.0f;

}  // namespace

ClaimAchievementCoinsPopup* ClaimAchievementCoinsPopupBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "ClaimAchievementCoinsPopup");
    auto* popup = root->AddComponent<ClaimAchievementCoinsPopup>();
    popup->canAndroidBackClosePopup = true;
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    GameObject* face = panel->gameObject;

    DialogLook::AddLabel(face, "Title", "Achievement!", 84.0f, GameLook::kGold, {0.0f, 330.0f});
    engine::Image* disc = GameLook::AddImage(face, "Disc", GameLook::LoadArt("art/ui/circle"), GameLook::kGold);
    disc->transform->SetAnchor({0.5f, 0.5f}, {190.0f, 190.0f});
    disc->transform->anchoredPosition = {0.0f, 170.0f};
    // A child of the disc, so it moves along with it; at 130 units against 190 it leaves gold
    // showing round it.
    engine::Image* trophy = GameLook::AddImage(disc->gameObject, "Trophy", MenuLook::Art("trophy"));
    trophy->transform->sizeDelta = {130.0f, 130.0f};
    popup->infoText = DialogLook::AddLabel(face, "Info", "", 50.0f, GameLook::kLight, {0.0f, 15.0f}, 760.0f);

    engine::Image* coin = GameLook::AddImage(face, "Coin", GameLook::Art("coin"));
    coin->transform->SetAnchor({0.5f, 0.5f}, {110.0f, 110.0f});
    coin->transform->anchoredPosition = {-90.0f, -125.0f};
    // The narrow width keeps the text's box beside the coin: 220 centred on 70 runs from -40 to
    // 180, while the coin ends at -35. The default of 880 would lie right across it.
    popup->amountCoinsText = DialogLook::AddLabel(face, "Amount", "", 96.0f, GameLook::kGold, {70.0f, -125.0f}, 220.0f);

    engine::Button* claim = DialogLook::AddButton(face, "Claim", "Claim", DialogLook::kGreen, {600.0f, 150.0f}, {0.0f, -300.0f});
    claim->onClick.Add(popup, &ClaimAchievementCoinsPopup::OnClaim);
    popup->btn_claim = claim;

    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

ClaimAchievementCoinsPopup* ClaimAchievementCoinsPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    ClaimAchievementCoinsPopup* popup = Build(popupLayer);
    popups.popupInfos.push_back({ClaimAchievementCoinsPopup::kId, popup});
    return popup;
}
