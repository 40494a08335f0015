#include "game/core/ShowWordSelected.h"

#include "engine/core/GameObject.h"
#include "game/framework/UIAnimation.h"

void ShowWordSelected::SetUp() {
    if (opacityGroup) opacityGroup->alpha = 0.0f;
    gameObject->SetActive(true);
}

void ShowWordSelected::ShowWord(const std::string& word) {
    if (selectedWord) selectedWord->text = word;
    ShowWordAnimation(word.empty() ? 0.0f : 1.0f);
}

void ShowWordSelected::FadeOut() { ShowWordAnimation(0.0f); }

void ShowWordSelected::ShowWordAnimation(float alpha) { UIAnimation::Alpha(gameObject, alpha, kFadeTime)->Play(); }
