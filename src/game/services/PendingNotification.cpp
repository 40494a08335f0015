/*
 * Checks the notification before wrapping it: a missing one is logged and gives null, which
 * callers of Create must handle.
 */
#include "game/services/PendingNotification.h"

#include "engine/core/Log.h"

namespace Notifications {

std::shared_ptr<PendingNotification> PendingNotification::Create(std::shared_ptr<IGameNotification> notification) {
    if (!notification) {
        engine::Log::Error("PendingNotification: missing argument: notification");
        return nullptr;
    }
    return std::make_shared<PendingNotification>(std::move(notification));
}

}  // namespace Notifications
