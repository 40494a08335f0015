/*
 * Translates the manager's requests into calls on the device's notification service and wraps what
 * the service reports in AndroidGameNotification objects. A notification normally goes from
 * CreateNotification, which gives it a channel, through the caller's setters to
 * ScheduleNotification, which stores the id the service returns. That id is what cancelling and
 * dismissing later need.
 */
#include "game/services/AndroidNotificationsPlatform.h"

#include "engine/core/Log.h"
#include "engine/routine/Wait.h"
#include "game/services/AndroidGameNotification.h"

namespace Notifications {

using platform::NotificationService;

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
    // The listener captures this object's address, so it must be removed before the object goes
    // away; the destructor does that with the id kept here.
    listener_ = NotificationService::AddReceivedListener(
        [this](const NotificationService::Scheduled& shown) { NotificationReceived.Invoke(std::make_shared<AndroidGameNotification>(shown)); });
}

AndroidNotificationsPlatform::~AndroidNotificationsPlatform() { NotificationService::RemoveReceivedListener(listener_); }

// Looks at the request once a frame and ends on any status but Pending; the caller is not told
// which answer came.
engine::Routine AndroidNotificationsPlatform::RequestNotificationPermission() {
    const NotificationService::PermissionRequest request = NotificationService::RequestPermission();
    while (*request == NotificationService::PermissionStatus::Pending) co_await engine::NextFrame();
}

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) {
    if (!gameNotification) {
        engine::Log::Error("AndroidNotificationsPlatform: missing argument: gameNotification");
        return;
    }
    // Only this type carries the record and the channel that the service needs, so another
    // implementation of the interface is logged and left unscheduled.
    auto* android = dynamic_cast<AndroidGameNotification*>(gameNotification.get());
    if (android == nullptr) {
        engine::Log::Error("AndroidNotificationsPlatform: Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
        return;
    }
    // An id set beforehand is offered to the service, an empty one is passed on as empty; either
    // way the returned id replaces it.
    android->OnScheduled(NotificationService::Schedule(android->InternalNotification(), android->DeliveredChannel, android->Id()));
}

void AndroidNotificationsPlatform::CancelNotification(int id) { NotificationService::Cancel(id); }

void AndroidNotificationsPlatform::DismissNotification(int id) { NotificationService::Dismiss(id); }

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() { NotificationService::CancelAll(); }

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() { NotificationService::DismissAll(); }

std::shared_ptr<IGameNotification> AndroidNotificationsPlatform::GetLastNotification() {
    const auto intent = NotificationService::LastIntent();
    // Each call wraps the intent in a new object, so changes to an earlier result are not seen
    // here; null means the service has no last intent.
    return intent ? std::make_shared<AndroidGameNotification>(*intent) : nullptr;
}

}  // namespace Notifications
