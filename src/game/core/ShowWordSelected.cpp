/*
 * Drives the text, opacity and tint of the spelled word's display. A verdict tints the word while
 * it is still up; ShowWord with an empty text then moves it to leavingWord and fades it. The flag
 * holding_ decides who starts that fade: ShowWord itself, or the hold's timer once it runs out.
 */
#include "game/core/ShowWordSelected.h"

#include "engine/core/GameObject.h"
#include "game/core/GraphicTint.h"
#include "game/framework/Timer.h"
#include "game/framework/UIAnimation.h"

void ShowWordSelected::SetUp() {
    Timer::StopSchedule(this);
    holding_ = false;
    if (leavingWord) leavingWord->text.clear();
    Rest();
    if (opacityGroup) opacityGroup->alpha = 0.0f;
    gameObject->SetActive(true);
}

void ShowWordSelected::ShowWord(const std::string& word) {
    // Copied now, because the next assignment overwrites it.
    const std::string leaving = selectedWord ? selectedWord->text : std::string();
    if (selectedWord) selectedWord->text = word;
    if (!word.empty()) {
        // A new word replaces whatever was leaving, at once.
        Timer::StopSchedule(this);
        holding_ = false;
        if (leavingWord) leavingWord->text.clear();
        if (tinted_) Rest();
        ShowWordAnimation(1.0f);
        return;
    }
    // A repeated empty call has nothing leaving and must not wipe the word still fading.
    if (leavingWord && !leaving.empty()) leavingWord->text = leaving;
    // A held refusal fades when its hold is over.
    if (!holding_) FadeOutLeavingWord();
}

void ShowWordSelected::FadeOut() { ShowWordAnimation(0.0f); }

void ShowWordSelected::ShowWordAnimation(float alpha) { UIAnimation::Alpha(gameObject, alpha, kFadeTime)->Play(); }

void ShowWordSelected::ShowWrongWord() {
    // The verdict has to arrive before ShowWord empties the text, or it is ignored.
    if (!selectedWord || selectedWord->text.empty()) return;
    Tint(wrongLook, tintTime);
    if (shake) shake->Play();
    if (wrongHold <= 0.0f) return;
    holding_ = true;
    Timer::Schedule(this, wrongHold, [this] {
        holding_ = false;
        // If a word is still up when the hold ends, the fade is left to the ShowWord call that
        // empties it.
        if (!selectedWord || selectedWord->text.empty()) FadeOutLeavingWord();
    });
}

void ShowWordSelected::ShowCorrectWord() { Tint(correctLook, tintTime); }

void ShowWordSelected::ShowBonusWord() { Tint(bonusLook, tintTime); }

void ShowWordSelected::Tint(const WordDisplayLook& look, float duration) {
    // Compared by address, so callers must pass the spellingLook member itself, not a copy.
    tinted_ = &look != &spellingLook;
    GraphicTint::To(pill.Get(), look.pill, duration);
    GraphicTint::To(selectedWord.Get(), look.letters, duration);
    GraphicTint::To(leavingWord.Get(), look.letters, duration);
}

void ShowWordSelected::Rest() {
    Tint(spellingLook, 0.0f);
    // Playing the shake from its start applies its rest pose.
    if (shake && shake->IsPlaying()) {
        shake->Play();
        shake->Stop();
    }
}

void ShowWordSelected::FadeOutLeavingWord() {
    ShowWordAnimation(0.0f);
    Timer::Schedule(this, kFadeTime, [this] {
        if (leavingWord) leavingWord->text.clear();
    });
}
