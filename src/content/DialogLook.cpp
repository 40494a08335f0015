/*
 * Supplies the shared pieces of the small dialogs, meant to be used from the outside in: a root
 * with its veil, a panel inside a safe-area frame, then labels and buttons on the panel. SetZoom
 * ties the finished panel to the popup's opening animation.
 */
#include "content/DialogLook.h"

#include "content/MenuLook.h"
#include "content/ScreenFitLook.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Popup.h"

using engine::GameObject;

GameObject* DialogLook::AddRoot(GameObject* parent, const std::string& name) {
    GameObject* root = GameObject::Create(name, parent);
    root->transform->Stretch();
    root->AddComponent<engine::CanvasGroup>();
    GameLook::AddImage(root, "Veil", nullptr, kVeil, true)->transform->Stretch();
    root->SetActive(false);
    return root;
}

engine::Image* DialogLook::AddPanel(GameObject* root, float height, engine::Color colour) {
    GameObject* frame = ScreenFitLook::AddSafeArea(root, "Frame", false);
    // The fitted width includes two margins on each side of the panel, so a narrow screen shrinks
    // the frame before the panel reaches the edges.
    ScreenFitLook::FitToWidth(*frame, kPanelWidth + 4.0f * GameLook::kMargin);
    engine::Image* panel = GameLook::AddImage(frame, "Panel", MenuLook::Art("level_button"), colour, true);
    panel->transform->SetAnchor({0.5f, 0.5f}, {kPanelWidth, height});
    return panel;
}

engine::Text* DialogLook::AddLabel(GameObject* panel, const std::string& name, const std::string& text, float size, engine::Color colour,
                                   engine::Vector2 position, float width) {
    engine::Text* label = GameLook::AddText(panel, name, text, size, colour);
    // The box is half as high again as the font size: 84 gives 126.
    label->transform->SetAnchor({0.5f, 0.5f}, {width, size * 1.5f});
    label->transform->anchoredPosition = position;
    return label;
}

engine::Button* DialogLook::AddButton(GameObject* panel, const std::string& name, const std::string& label, engine::Color colour,
                                      engine::Vector2 size, engine::Vector2 position, engine::Color labelColour) {
    engine::Button* button = MenuLook::AddButton(panel, name, MenuLook::Art("level_button"), size, colour);
    button->transform->SetAnchor({0.5f, 0.5f}, size);
    button->transform->anchoredPosition = position;
    // Label() finds this child by its name, so the two must change together. It is created even
    // for an empty text, which lets callers fill it later.
    engine::Text* text = GameLook::AddText(button->gameObject, "Label", label, 54.0f, labelColour);
    text->transform->Stretch(0.0f, 0.0f, 6.0f, 0.0f);
    return button;
}

engine::Text* DialogLook::Label(engine::Button& button) { return button.gameObject->Find("Label")->GetComponent<engine::Text>(); }

void DialogLook::SetZoom(Popup& popup, engine::Image& panel) {
    popup.animType = Popup::AnimType::Zoom;
    popup.animDuration = kAnimDuration;
    // Grows from 0 to 1.08 at 70% of the time, 0.175 s of 0.25, then settles back to 1 for a
    // slight bounce.
    popup.animCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 3.2f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // Only the panel is animated: the veil stays full size, and the narrow-screen fit on the frame
    // above isn't touched.
    popup.animContainer = panel.transform;
}
