/*
 * Fills and activates a panel, then leaves a timed routine to hide it; text is logged even when no
 * instance exists.
 */
#include "game/framework/GameToast.h"

#include "engine/core/Log.h"
#include "engine/routine/Wait.h"

void GameToast::Say(const std::string& message) {
    engine::Log::Info("GameToast: " + message);
    if (GameToast* toast = Instance()) toast->Show(message);
}

void GameToast::Show(const std::string& message) {
    if (messageText) messageText->text = message;
    if (panel) panel->SetActive(true);
    // Without this, a message shown 1.5 s into a 2 s wait would vanish after 0.5 s.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLater());
}

bool GameToast::IsShowing() const { return panel && panel->ActiveInHierarchy(); }

std::string GameToast::Message() const { return messageText ? messageText->text : std::string(); }

engine::Routine GameToast::HideLater() {
    co_await engine::WaitForSeconds(showSeconds);
    if (panel) panel->SetActive(false);
}
