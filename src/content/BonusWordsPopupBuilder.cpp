/*
 * Builds the popup's objects under a parent and hands the texts and the close button to the
 * BonusWordsPopup component. The words are a single text in a masked, scrolling viewport, and the
 * line for an empty list lies over the same area. Add goes through Build and then enters the
 * result in the popup manager's list.
 */
#include "content/BonusWordsPopupBuilder.h"

#include "content/DialogLook.h"
#include "content/GameLook.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/PopupManager.h"
#include "game/hints/BonusJar.h"
#include "game/hints/WordMeaningList.h"
#include "game/screens/BonusWordsPopup.h"

using engine::GameObject;

namespace {

constexpr float kPanelHeight = 1240.0f;
// The words' viewport: from under the title down to the close button.
constexpr engine::Vector2 kWordsSize{760.0f, 740.0f};
constexpr float kWordsTop = 360.0f;

}  // namespace

BonusWordsPopup* BonusWordsPopupBuilder::Build(GameObject* parent) {
    GameObject* root = DialogLook::AddRoot(parent, "BonusWordsPopup");
    auto* popup = root->AddComponent<BonusWordsPopup>();
    popup->canAndroidBackClosePopup = true;
    engine::Image* panel = DialogLook::AddPanel(root, kPanelHeight, DialogLook::kPanel);
    GameObject* face = panel->gameObject;

    DialogLook::AddLabel(face, "Title", "Bonus words", 84.0f, GameLook::kGold, {0.0f, 520.0f});
    engine::Text* jar = DialogLook::AddLabel(face, "Jar", "", 40.0f, GameLook::kLightSoft, {0.0f, 420.0f}, 760.0f);
    // The words scroll inside their viewport when more are found than it shows.
    engine::Image* view = GameLook::AddImage(face, "WordsView", nullptr, engine::Color::White().WithAlpha(0.0f), true);
    view->transform->SetAnchor({0.5f, 0.5f}, kWordsSize);
    // With the pivot on the top edge, the viewport runs from 360 above the panel's middle down to
    // 360 - 740 = -380; the close button's top is at -500 + 70 = -430, which leaves a gap of 50.
    view->transform->pivot = {0.5f, 1.0f};
    view->transform->anchoredPosition = {0.0f, kWordsTop};
    view->gameObject->AddComponent<engine::RectMask>();
    engine::Text* words = GameLook::AddText(view->gameObject, "Words", "", 50.0f, GameLook::kLight);
    // Only the width and the top edge matter here: the fitter below sets the height, and the
    // band's top pivot makes the text grow downwards.
    GameLook::PlaceBand(words->transform, 0.0f, 0.0f, 0.0f);
    words->alignment = engine::TextAnchor::UpperCenter;
    // AddText turns touches off; the words need them back for the tap on a word.
    words->raycastTarget = true;
    words->lineSpacing = 1.6f;
    // As high as its lines, so that it scrolls and the card hangs right below the last word.
    words->gameObject->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    words->gameObject->AddComponent<WordMeaningList>()->side = WordMeaningCard::Side::Below;
    auto* scroll = view->gameObject->AddComponent<engine::ScrollRect>();
    scroll->content = words->transform;
    scroll->viewport = view->transform;
    engine::Text* none = DialogLook::AddLabel(face, "None", "Spell a word you know that the level does not ask for", 46.0f,
                                              GameLook::kLight, {0.0f, 120.0f}, 720.0f);
    // The sentence wraps, so it gets a box 240 high, from the panel's middle up to 240, within the
    // viewport's span.
    none->wrap = true;
    none->transform->sizeDelta = {720.0f, 240.0f};

    engine::Button* close = DialogLook::AddButton(face, "Close", "Close", DialogLook::kGreen, {520.0f, 140.0f}, {0.0f, -500.0f});
    close->onClick.Add(popup, &BonusWordsPopup::OnClose);
    popup->wordsText = words;
    popup->noneText = none;
    popup->jarText = jar;
    popup->closeButton = close;

    DialogLook::SetZoom(*popup, *panel);
    return popup;
}

BonusWordsPopup* BonusWordsPopupBuilder::Add(PopupManager& popups, GameObject* popupLayer) {
    BonusWordsPopup* popup = Build(popupLayer);
    // Each call appends an entry without looking for an earlier one, so call this once per
    // manager.
    popups.popupInfos.push_back({BonusJar::kListPopupId, popup});
    return popup;
}
