/*
 * Builds the list of channels and, from Start, hands it to the notifications manager inside a
 * routine, which waits there for the manager to finish.
 */
#include "game/services/PushNotificationsController.h"

#include "engine/core/Log.h"

using Notifications::GameNotificationChannel;

std::vector<GameNotificationChannel> PushNotificationsController::Channels() {
    return {
        GameNotificationChannel(ChannelId, "Default Game Channel", "Generic notifications"),
        GameNotificationChannel(NewsChannelId, "News Channel", "News feed notifications"),
        GameNotificationChannel(ReminderChannelId, "Reminder Channel", "Reminder notifications"),
    };
}

void PushNotificationsController::Start() { StartRoutine(InitializeNotifications()); }

engine::Routine PushNotificationsController::InitializeNotifications() {
    Notifications::GameNotificationsManager* notifications = manager.Get();
    // Without a manager set in the scene the routine ends here: an error is logged and no channel
    // is registered.
    if (notifications == nullptr) {
        LogError("no notifications manager set");
        co_return;
    }
    co_await notifications->Initialize(Channels());
}
