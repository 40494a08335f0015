#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/Popup.h"

// The list of the bonus words found on the level being played (popup "bonuswords", opened by the
// bonus jar), one a line in the order found; a tap on a word whose meaning the game ships opens
// its meaning card (WordMeaningList on wordsText). Without any, it says how to find one. Under the
// title, how far the jar is from its next pay (jarText).
class BonusWordsPopup : public Popup {
public:
    engine::Ref<engine::Text> wordsText;
    engine::Ref<engine::Text> noneText;
    engine::Ref<engine::Text> jarText;
    // Closes the list (scene).
    engine::Ref<engine::Button> closeButton;

    void OnShowing(const Values* inData) override;
    void OnClose();
};
