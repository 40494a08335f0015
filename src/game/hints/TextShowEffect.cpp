/*
 * Shows one praise picture and starts a timed routine that hides them all again.
 */
#include "game/hints/TextShowEffect.h"

#include <algorithm>

#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"

void TextShowEffect::ShowTextEffect(int index) {
    if (textEffects.empty() || index < 0) return;
    // With three pictures, index 5 becomes 2.
    const int shown = std::min(index, static_cast<int>(textEffects.size()) - 1);
    if (const auto& picture = textEffects[static_cast<size_t>(shown)]) picture->SetActive(true);
    engine::Async::Run(HideLater(this, kShowTime));
}

void TextShowEffect::HideImage() {
    for (const auto& picture : textEffects) {
        if (picture) picture->SetActive(false);
    }
}

engine::Routine TextShowEffect::HideLater(engine::Ref<TextShowEffect> effect, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The effect may be gone by the end of the wait, so the ref is tested first.
    if (effect) effect->HideImage();
}
