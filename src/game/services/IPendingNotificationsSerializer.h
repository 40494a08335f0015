#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/services/IGameNotificationsPlatform.h"
#include "game/services/PendingNotification.h"

namespace Notifications {

// Keeps the manager's notifications while the app is away.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    // None when nothing is kept or it cannot be read.
    virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

}  // namespace Notifications
