#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/services/GameNotificationChannel.h"
#include "game/services/IGameNotificationsPlatform.h"
#include "game/services/IPendingNotificationsSerializer.h"
#include "game/services/OperatingMode.h"
#include "game/services/PendingNotification.h"

namespace Notifications {

// The game's notifications: queued while the app runs, handed to the device's service when it
// goes to the background, kept in a file while it is away and cleared or taken back when it
// returns. Its operations log an error and change nothing when refused.
class GameNotificationsManager : public engine::Component {
public:
    static constexpr const char* kNotInitialized = "Must call Initialize() first.";
    static constexpr const char* kAlreadyInitialized = "NotificationsManager already initialized.";
    // Notifications due sooner than this when the app leaves are dropped.
    static constexpr long long kMinimumNotificationSeconds = 2;

    OperatingMode mode = OperatingMode::QueueClearAndReschedule;
    bool autoBadging = true;

    std::unique_ptr<IGameNotificationsPlatform> Platform;
    std::vector<std::shared_ptr<PendingNotification>> PendingNotifications;
    // A file in the data folder unless one is set before Initialize.
    std::unique_ptr<IPendingNotificationsSerializer> Serializer;
    bool Initialized = false;

    engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationDelivered;
    engine::Event<std::shared_ptr<PendingNotification>> LocalNotificationExpired;

    // Registers the channels (the first is the default one), waits for the player's answer to the
    // permission request, then takes back what the file keeps.
    engine::Routine Initialize(std::vector<GameNotificationChannel> channels);

    std::shared_ptr<IGameNotification> CreateNotification();
    std::shared_ptr<PendingNotification> ScheduleNotification(const std::shared_ptr<IGameNotification>& notification);
    void CancelNotification(int id);
    void CancelAllNotifications();
    void DismissNotification(int id);
    void DismissAllNotifications();
    std::shared_ptr<IGameNotification> GetLastNotification();

    // An id for a notification without one: from the local time, never negative.
    static int IdFromTime(const engine::DateTime& now);
    // |hash|, with the one hash that has no positive twin mapped to the largest id.
    static int AbsoluteId(int32_t hash);

    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    bool CheckInitialized() const;
    void OnBackgrounding();
    void OnForegrounding();
    void OnNotificationReceived(std::shared_ptr<IGameNotification> notification);
};

}  // namespace Notifications
