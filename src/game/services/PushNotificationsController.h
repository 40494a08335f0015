#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/GameNotificationChannel.h"
#include "game/services/GameNotificationsManager.h"

// The game's notification channels, registered through the notifications manager at start-up.
class PushNotificationsController : public MonoSingleton<PushNotificationsController> {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* NewsChannelId = "news_channel2";
    static constexpr const char* ReminderChannelId = "reminder_channel1";

    engine::Ref<Notifications::GameNotificationsManager> manager;

    // In registration order; the first is the default channel.
    static std::vector<Notifications::GameNotificationChannel> Channels();

    void Start() override;

private:
    engine::Routine InitializeNotifications();
};
