/*
 * Describes one notification through getters and setters that the manager, the platform and the
 * serializer share. Id, badge and delivery time are optional, and the manager treats a missing
 * value as a case of its own.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace Notifications {

// A notification of the platform's kind, before and after it is handed to the service.
class IGameNotification {
public:
    virtual ~IGameNotification() = default;

    // May be empty until scheduling; the manager gives a queued notification an id if it has none.
    virtual std::optional<int> Id() const = 0;
    virtual void SetId(std::optional<int> id) = 0;
    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual const std::string& Subtitle() const = 0;
    virtual void SetSubtitle(std::string subtitle) = 0;
    virtual const std::string& Data() const = 0;
    virtual void SetData(std::string data) = 0;
    virtual const std::string& Group() const = 0;
    virtual void SetGroup(std::string group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void SetBadgeNumber(std::optional<int> badge) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void SetShouldAutoCancel(bool autoCancel) = 0;
    // Local time.
    virtual std::optional<engine::DateTime> DeliveryTime() const = 0;
    // Without a time the manager neither queues the notification nor lets it expire.
    virtual void SetDeliveryTime(std::optional<engine::DateTime> time) = 0;
    // Handed to the service.
    virtual bool Scheduled() const = 0;
    // There is no setter for Scheduled above, so only the implementation can change that state.
    virtual const std::string& SmallIcon() const = 0;
    virtual void SetSmallIcon(std::string icon) = 0;
    virtual const std::string& LargeIcon() const = 0;
    virtual void SetLargeIcon(std::string icon) = 0;
};

}  // namespace Notifications
