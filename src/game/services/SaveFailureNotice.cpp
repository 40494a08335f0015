/*
 * Polls the preference store each frame until a failure has been shown; without a toast the notice
 * stays pending.
 */
#include "game/services/SaveFailureNotice.h"

#include "engine/io/Prefs.h"

void SaveFailureNotice::Update() {
    if (shown_ || !toast || !engine::Prefs::WritesFailing()) return;
    shown_ = true;
    toast->Show(title, body);
}
