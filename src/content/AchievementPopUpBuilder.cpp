/*
 * Assembles the achievement notice from the shared dialog pieces and connects it to its popup
 * component. Build hands the component its text label and the panel to zoom; Add then lists the
 * result under the popup's id, the key it can be looked up by.
 */
#include "content/AchievementPopUpBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "content/MenuLook.h"
#include "game/framework/PopupManager.h"
#include "game/screens/AchievementPopUp.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 300.0f;

}  // namespace

AchievementPopUp* AchievementPopUpBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "AchievementPopUp");
    auto* popup = root->AddComponent<AchievementPopUp>();
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    engine::Image* trophy = GameLook::AddImage(panel->gameObject, "Trophy", MenuLook::Art("trophy"));
    trophy->transform->SetAnchor({0.5f, 0.5f}, {120.0f, 120.0f});
    // The trophy ends at -270 and the 640 wide label, centred on 70, starts at -250, leaving 20
    // units between them.
    trophy->transform->anchoredPosition = {-330.0f, 0.0f};
    popup->infor = DialogLook::AddLabel(panel->gameObject, "Info", "", 50.0f, GameLook::kLight, {70.0f, 0.0f}, 640.0f);
    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

AchievementPopUp* AchievementPopUpBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    AchievementPopUp* popup = Build(popupLayer);
    popups.popupInfos.push_back({AchievementPopUp::kId, popup});
    return popup;
}
