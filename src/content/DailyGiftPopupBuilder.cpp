#include "content/DailyGiftPopupBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupManager.h"
#include "game/screens/DailyGiftPopup.h"
#include "game/services/RewardedButton.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 900.0f;
constexpr engine::Vector2 kBoxSize{440.0f, 440.0f};
constexpr engine::Vector2 kWideButton{600.0f, 150.0f};

// A layer over the whole panel with its own opacity group.
engine::CanvasGroup* AddLayer(GameObject* face, const char* name) {
    GameObject* layer = GameObject::Create(name, face);
    layer->transform->Stretch();
    return layer->AddComponent<engine::CanvasGroup>();
}

// The closed box: the whole box is the button.
void BuildBox(GameObject* face, DailyGiftPopup& popup) {
    engine::CanvasGroup* group = AddLayer(face, "GiftBox");
    DialogLook::AddLabel(group->gameObject, "Title", "Daily gift", 84.0f, GameLook::kGold, {0.0f, 330.0f});
    engine::Image* box = GameLook::AddImage(group->gameObject, "Box", GameLook::LoadArt("art/ui/gift_box"), engine::Color::White(), true);
    box->transform->SetAnchor({0.5f, 0.5f}, kBoxSize);
    box->transform->anchoredPosition = {0.0f, 10.0f};
    engine::Button* open = box->gameObject->AddComponent<engine::Button>();
    open->onClick.Add([target = &popup] { target->OnEventGiftClicked(); });
    DialogLook::AddLabel(group->gameObject, "Hint", "Tap the box to open it", 44.0f, GameLook::kLightSoft, {0.0f, -300.0f});
    popup.giftContainer = group->gameObject;
    popup.giftContainerGroup = group;
}

// The opened gift, hidden and touch-transparent until the box has gone.
void BuildPanel(GameObject* face, DailyGiftPopup& popup) {
    engine::CanvasGroup* group = AddLayer(face, "GiftInfo");
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    GameObject* layer = group->gameObject;
    DialogLook::AddLabel(layer, "Title", "Your gift", 84.0f, GameLook::kGold, {0.0f, 330.0f});
    engine::Image* coin = GameLook::AddImage(layer, "Coin", GameLook::Art("coin"));
    coin->transform->SetAnchor({0.5f, 0.5f}, {170.0f, 170.0f});
    coin->transform->anchoredPosition = {-120.0f, 150.0f};
    popup.rewardText = DialogLook::AddLabel(layer, "Reward", "", 130.0f, GameLook::kGold, {90.0f, 150.0f}, 280.0f);

    engine::Button* doubled = DialogLook::AddButton(layer, "RewardX2", "Claim x2", DialogLook::kOrange, kWideButton, {0.0f, -90.0f});
    // The label makes room for the film on its left.
    DialogLook::Label(*doubled)->transform->Stretch(90.0f, 0.0f, 6.0f, 0.0f);
    engine::Image* film = GameLook::AddImage(doubled->gameObject, "Film", GameLook::LoadArt("art/ui/video"));
    film->transform->SetAnchor({0.5f, 0.5f}, {96.0f, 72.0f});
    film->transform->anchoredPosition = {-150.0f, 2.0f};
    doubled->onClick.Add([target = &popup] { target->OnEarnx2Reward(); });
    popup.btn_x2Reward = doubled;
    popup.rewardedButton = RewardedButton::AddTo(*doubled, DailyGiftPopup::RewardedAdsId);

    engine::Button* plain = DialogLook::AddButton(layer, "Claim", "Claim", DialogLook::kGreen, kWideButton, {0.0f, -270.0f});
    plain->onClick.Add([target = &popup] { target->OnEarnReward(); });
    popup.btn_noTks = plain;
    popup.giftInfor = layer;
    popup.giftInforGroup = group;
}

}  // namespace

DailyGiftPopup* DailyGiftPopupBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "DailyGiftPopup");
    auto* popup = root->AddComponent<DailyGiftPopup>();
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    BuildBox(panel->gameObject, *popup);
    BuildPanel(panel->gameObject, *popup);
    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

DailyGiftPopup* DailyGiftPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    DailyGiftPopup* popup = Build(popupLayer);
    popups.popupInfos.push_back({DailyGiftPopup::kId, popup});
    return popup;
}
