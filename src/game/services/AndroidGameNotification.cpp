/*
 * Builds a notification from one the service has shown, which counts as scheduled from the start,
 * and keeps the object's own state in step with its record.
 */
#include "game/services/AndroidGameNotification.h"

#include "engine/core/Log.h"

namespace Notifications {

AndroidGameNotification::AndroidGameNotification(const platform::NotificationService::Scheduled& shown)
    : DeliveredChannel(shown.channel),
      record_(shown.notification),
      id_(shown.id),
      deliveryTime_(shown.notification.fireTime),
      scheduled_(true) {}

void AndroidGameNotification::OnScheduled(int id) {
    id_ = id;
    scheduled_ = true;
}

void AndroidGameNotification::SetDeliveryTime(std::optional<engine::DateTime> time) {
    if (!time) {
        engine::Log::Error("AndroidGameNotification: missing argument: value");
        return;
    }
    // Both copies must change together: DeliveryTime() answers from the optional, while the
    // service gets the record.
    deliveryTime_ = time;
    record_.fireTime = *time;
}

}  // namespace Notifications
