#include "content/DailyGiftPopupBuilder.h"

#include <vector>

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
constexpr engine::Vector2 kBoxPosition{0.0f, 10.0f};
// The box's art is 512 units square; its lid's, cut from the same drawing, 400 by 184 centred
// 84 units above the box's middle.
constexpr float kArtScale = kBoxSize.x / 512.0f;
constexpr engine::Vector2 kLidSize{400.0f * kArtScale, 184.0f * kArtScale};
constexpr float kLidY = 84.0f * kArtScale;
// The lid flies up and off, tilting, while the box fades.
constexpr float kLidRise = 330.0f;
constexpr float kLidTilt = -28.0f;
constexpr float kLidFlightTime = 0.3f;
// The mouth of the open box, from the panel's middle.
constexpr engine::Vector2 kMouth{0.0f, kBoxPosition.y + 20.0f * kArtScale};
constexpr engine::Vector2 kWideButton{600.0f, 150.0f};

engine::AnimationClip LidOffClip() {
    engine::AnimationClip clip("lid_off");
    clip.AddCurve(engine::AnimatedProperty::AnchoredPositionY, {{0.0f, kLidY, true}, {0.05f, kLidY - 14.0f, true}, {kLidFlightTime, kLidY + kLidRise}});
    clip.AddCurve(engine::AnimatedProperty::RotationZ, {{0.05f, 0.0f, true}, {kLidFlightTime, kLidTilt}});
    const std::vector<engine::Keyframe> scale{{0.05f, 1.0f, true}, {kLidFlightTime, 1.15f}};
    clip.AddCurve(engine::AnimatedProperty::ScaleX, scale);
    clip.AddCurve(engine::AnimatedProperty::ScaleY, scale);
    return clip;
}

// Coins tossed up out of the box and falling back past it, in a puff of sparkles; they are still
// in the air as the opened gift fades in over them.
GameObject* BuildBurst(GameObject* face) {
    GameObject* burst = GameObject::Create("OpenBurst", face);
    burst->transform->sizeDelta = {0.0f, 0.0f};
    burst->transform->anchoredPosition = kMouth;
    GameLook::AddBurst(burst, "Sparkles",
                       {.sprite = GameLook::LoadArt("art/ui/spark"), .count = 18, .lifetime = {0.35f, 0.7f}, .speed = {250.0f, 700.0f},
                        .size = {40.0f, 90.0f}, .rotation = {0.0f, 90.0f}, .sizeAtEnd = 0.3f, .radius = 60.0f,
                        .colour = engine::Color::Hex(0xfff1c2)});
    GameLook::AddBurst(burst, "Coins",
                       {.sprite = GameLook::Art("coin"), .count = 9, .lifetime = {0.75f, 1.0f}, .speed = {1300.0f, 1900.0f},
                        .size = {60.0f, 84.0f}, .rotation = {-30.0f, 30.0f}, .angularVelocity = 220.0f, .arc = 100.0f, .gravity = 4200.0f});
    burst->SetActive(false);
    return burst;
}

// A layer over the whole panel with its own opacity group.
engine::CanvasGroup* AddLayer(GameObject* face, const char* name) {
    GameObject* layer = GameObject::Create(name, face);
    // Filling the panel keeps the layer's middle on the panel's middle, so positions in both
    // layers count from the same point.
    layer->transform->Stretch();
    return layer->AddComponent<engine::CanvasGroup>();
}

// The closed box: the whole box is the button.
void BuildBox(GameObject* face, DailyGiftPopup& popup) {
    engine::CanvasGroup* group = AddLayer(face, "GiftBox");
    DialogLook::AddLabel(group->gameObject, "Title", "Daily gift", 84.0f, GameLook::kGold, {0.0f, 330.0f});
    engine::Image* box = GameLook::AddImage(group->gameObject, "Box", GameLook::LoadArt("art/ui/gift_box"), engine::Color::White(), true);
    box->transform->SetAnchor({0.5f, 0.5f}, kBoxSize);
    box->transform->anchoredPosition = kBoxPosition;
    engine::Image* lid = GameLook::AddImage(box->gameObject, "Lid", GameLook::LoadArt("art/ui/gift_lid"));
    lid->transform->SetAnchor({0.5f, 0.5f}, kLidSize);
    lid->transform->anchoredPosition = {0.0f, kLidY};
    popup.giftOpenAnimation = GameLook::AddAnimation(lid->gameObject, LidOffClip());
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
    // Over both, so that it spans the change from the box to the opened gift.
    popup->giftOpenEffect = BuildBurst(panel->gameObject);
    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

DailyGiftPopup* DailyGiftPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    DailyGiftPopup* popup = Build(popupLayer);
    popups.popupInfos.push_back({DailyGiftPopup::kId, popup});
    return popup;
}
