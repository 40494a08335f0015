/*
 * Takes the notification service's presenter role and shows each delivered notification in one
 * shared panel, which a routine hides after showSeconds.
 */
#include "platform/overlays/NotificationToast.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "platform/NotificationService.h"

namespace platform {

void NotificationToast::Awake() {
    NotificationService::SetPresenter(
        [this](const NotificationService::Scheduled& shown) { Show(shown.notification.title, shown.notification.body); });
}

void NotificationToast::OnDestroy() { NotificationService::SetPresenter(nullptr); }

void NotificationToast::Show(const std::string& title, const std::string& body) {
    if (titleText) titleText->text = title;
    if (bodyText) bodyText->text = body;
    if (panel) panel->SetActive(true);
    // The earlier hide must not cut the new banner short: with 3 seconds each, a second banner 2
    // seconds after the first would otherwise vanish after 1.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLater());
}

engine::Routine NotificationToast::HideLater() {
    co_await engine::WaitForSeconds(showSeconds);
    if (panel) panel->SetActive(false);
}

}  // namespace platform
