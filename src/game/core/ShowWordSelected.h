#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"

// The display of the word being spelled: fades in with the text and out when it is empty.
class ShowWordSelected : public SingletonComponent<ShowWordSelected> {
public:
    static constexpr float kFadeTime = 0.1f;

    // The opacity group of the display's own object (scene).
    engine::Ref<engine::CanvasGroup> opacityGroup;
    // Shows the spelled word (scene).
    engine::Ref<engine::Text> selectedWord;

    // Fully transparent and active, ready for the level.
    void SetUp();
    // Shows word; fades in, or out when word is empty.
    void ShowWord(const std::string& word);
    void FadeOut();
    // Tweens the display's opacity to alpha over kFadeTime.
    void ShowWordAnimation(float alpha);
};
