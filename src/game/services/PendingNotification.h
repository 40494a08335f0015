#pragma once
#include <memory>
#include <utility>

#include "game/services/IGameNotification.h"

namespace Notifications {

// A notification the manager keeps track of until it is delivered, expires or is cancelled.
class PendingNotification {
public:
    // None, with a missing-argument error naming "notification" logged, without a notification.
    static std::shared_ptr<PendingNotification> Create(std::shared_ptr<IGameNotification> notification);

    explicit PendingNotification(std::shared_ptr<IGameNotification> notification) : Notification(std::move(notification)) {}

    // Scheduled again after the app came back to the foreground.
    bool Reschedule = false;
    std::shared_ptr<IGameNotification> Notification;
};

}  // namespace Notifications
