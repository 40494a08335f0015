/*
 * Separates the manager from the device: the manager passes notifications and focus changes down,
 * and deliveries come back through an event.
 */
#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/services/IGameNotification.h"

namespace Notifications {

// The device's notification service as the manager uses it.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;

    // The manager listens from Initialize until OnDestroy and looks the notification up by its id.
    engine::Event<std::shared_ptr<IGameNotification>> NotificationReceived;

    // Ends when the player has answered.
    virtual engine::Routine RequestNotificationPermission() = 0;
    virtual std::shared_ptr<IGameNotification> CreateNotification() = 0;
    // Returns no result; the manager reads the notification's Scheduled() afterwards and takes
    // false as a refusal.
    virtual void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual std::shared_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

}  // namespace Notifications
