#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"

// The tints of the display's pill and its letters in one state.
struct WordDisplayLook {
    engine::Color pill = engine::Color::White();
    engine::Color letters = engine::Color::White();
};

// The display of the word being spelled: fades in with the text and out when it is empty. A
// refused word tints the pill and shakes it before the fade; a found word tints it until it goes.
class ShowWordSelected : public SingletonComponent<ShowWordSelected> {
public:
    static constexpr float kFadeTime = 0.1f;

    // The opacity group of the display's own object (scene).
    engine::Ref<engine::CanvasGroup> opacityGroup;
    // Shows the spelled word (scene).
    engine::Ref<engine::Text> selectedWord;
    // Keeps the word that has just left on the pill while it fades out; empty whenever
    // selectedWord is not, so the two can share the pill's layout (scene, optional).
    engine::Ref<engine::Text> leavingWord;
    // The pill behind the letters (scene, optional).
    engine::Ref<engine::Graphic> pill;
    // The refused word's shake (its default clip; scene, optional).
    engine::Ref<engine::Animation> shake;
    // The tints while spelling, for a refused word, a found one and a bonus word (scene).
    WordDisplayLook spellingLook;
    WordDisplayLook wrongLook;
    WordDisplayLook correctLook;
    WordDisplayLook bonusLook;
    // Seconds of a change of tint, and how long a refused word stays up, shaking, before the fade
    // that empties the display begins (scene).
    float tintTime = 0.0f;
    float wrongHold = 0.0f;

    // Fully transparent, in the spelling tint, and active, ready for the level.
    void SetUp();
    // Shows word; fades in, or out when word is empty, with the word that leaves still on the pill.
    void ShowWord(const std::string& word);
    void FadeOut();
    // Tweens the display's opacity to alpha over kFadeTime.
    void ShowWordAnimation(float alpha);
    // The word shown was refused: the wrong tint and the shake; the display empties no sooner than
    // wrongHold from now.
    void ShowWrongWord();
    // The word shown was found: the correct tint until the display empties.
    void ShowCorrectWord();
    // The word shown went to the bonus jar: the bonus tint until the display empties.
    void ShowBonusWord();

private:
    void Tint(const WordDisplayLook& look, float duration);
    // Back in the spelling tint and still, at once.
    void Rest();
    // The fade out, with the leaving word cleared once it is over.
    void FadeOutLeavingWord();

    // A refused word is being held up.
    bool holding_ = false;
    // The tint is not the spelling one.
    bool tinted_ = false;
};
