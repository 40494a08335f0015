/*
 * Ties the notification manager's platform interface to the device's service for as long as the
 * object lives: construction starts listening for shown notifications, destruction stops it.
 */
#pragma once
#include <string>

#include "game/services/IGameNotificationsPlatform.h"

namespace Notifications {

// The manager's platform over the device's notification service.
class AndroidNotificationsPlatform : public IGameNotificationsPlatform {
public:
    AndroidNotificationsPlatform();
    ~AndroidNotificationsPlatform() override;
    // A copy would hold the same listener id, and destroying it would cut off the original's
    // listener.
    AndroidNotificationsPlatform(const AndroidNotificationsPlatform&) = delete;
    AndroidNotificationsPlatform& operator=(const AndroidNotificationsPlatform&) = delete;

    // Read when a notification is created; changing it later leaves existing notifications on
    // their old channel.
    std::string DefaultChannelId;

    engine::Routine RequestNotificationPermission() override;
    // A notification on the default channel.
    std::shared_ptr<IGameNotification> CreateNotification() override;
    void ScheduleNotification(const std::shared_ptr<IGameNotification>& gameNotification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::shared_ptr<IGameNotification> GetLastNotification() override;
    void OnForeground() override {}
    void OnBackground() override {}

private:
    int listener_ = 0;
};

}  // namespace Notifications
