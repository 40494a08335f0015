/*
 * Builds the purchase dialog on its own canvas and connects it to a StoreDialog component. The
 * title and price start empty and are handed to the component as text fields, while both buttons
 * call back into it. The store line and the button captions are fixed here.
 */
#include "content/StoreDialogBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "engine/ui/Canvas.h"
#include "platform/StoreDialog.h"

namespace {

constexpr engine::Color kSheet = engine::Color::Hex(0xf4f0ff);
constexpr engine::Color kSoftInk = engine::Color::Hex(0x6b5c99);
constexpr engine::Color kCancel = engine::Color::Hex(0xc9c1e3);
constexpr float kPanelHeight = 640.0f;
constexpr engine::Vector2 kButton{340.0f, 140.0f};

}  // namespace

void StoreDialogBuilder::Add(engine::GameObject& parent) {
    engine::GameObject* canvas = engine::GameObject::Create("StoreDialog", &parent);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    engine::GameObject* root = DialogLook::AddRoot(canvas, "Sheet");
    engine::GameObject* face = DialogLook::AddPanel(root, kPanelHeight, kSheet)->gameObject;

    DialogLook::AddLabel(face, "Store", "Store purchase", 40.0f, kSoftInk, {0.0f, 240.0f});
    auto* dialog = canvas->AddComponent<platform::StoreDialog>();
    dialog->titleText = DialogLook::AddLabel(face, "Title", "", 60.0f, GameLook::kInk, {0.0f, 130.0f});
    dialog->priceText = DialogLook::AddLabel(face, "Price", "", 90.0f, GameLook::kInk, {0.0f, 10.0f});
    // The buttons are 340 wide with centres 380 apart, which leaves a 40-unit gap between them.
    dialog->btn_cancel = DialogLook::AddButton(face, "Cancel", "Cancel", kCancel, kButton, {-190.0f, -190.0f}, GameLook::kInk);
    dialog->btn_buy = DialogLook::AddButton(face, "Buy", "Buy", DialogLook::kBlue, kButton, {190.0f, -190.0f});
    dialog->btn_cancel->onClick.Add(dialog, &platform::StoreDialog::OnCancel);
    dialog->btn_buy->onClick.Add(dialog, &platform::StoreDialog::OnBuy);
    // The component is given the sheet's root, not the canvas it sits on itself, so hiding the
    // panel leaves the component's own object active.
    dialog->panel = root;
}
