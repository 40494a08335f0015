/*
 * Passes each press on its element to the sound manager, if there is one.
 */
#include "game/screens/SoundButton.h"

#include "game/screens/SoundManager.h"

void SoundButton::OnPointerDown(engine::PointerEventData& /*event*/) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ButtonClickedSound();
}
