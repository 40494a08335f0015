/*
 * Adapts the game's notification interface to the record the platform service takes. The text,
 * icon, group and badge setters write straight into that record, which is handed over whole when
 * the notification is scheduled. The id, the channel and the scheduled flag live beside it, and
 * OnScheduled updates the id and the flag once the service has answered.
 */
#pragma once
#include <utility>

#include "game/services/IGameNotification.h"
#include "platform/NotificationService.h"

namespace Notifications {

// A notification over the service's record, with the channel it goes to.
class AndroidGameNotification : public IGameNotification {
public:
    AndroidGameNotification() = default;
    // One the service has shown.
    explicit AndroidGameNotification(const platform::NotificationService::Scheduled& shown);

    // Passed to the service beside the record, not inside it; empty on a default-constructed
    // notification.
    std::string DeliveredChannel;
    const platform::NotificationService::Notification& InternalNotification() const { return record_; }
    // Handed to the service under id.
    void OnScheduled(int id);

    std::optional<int> Id() const override { return id_; }
    // Changes this object only: the scheduled flag stays as it is, and the new id is what the next
    // scheduling passes to the service.
    void SetId(std::optional<int> id) override { id_ = id; }
    const std::string& Title() const override { return record_.title; }
    void SetTitle(std::string title) override { record_.title = std::move(title); }
    const std::string& Body() const override { return record_.body; }
    void SetBody(std::string body) override { record_.body = std::move(body); }
    const std::string& Subtitle() const override { return record_.subtitle; }
    void SetSubtitle(std::string subtitle) override { record_.subtitle = std::move(subtitle); }
    const std::string& Data() const override { return record_.data; }
    void SetData(std::string data) override { record_.data = std::move(data); }
    const std::string& Group() const override { return record_.group; }
    void SetGroup(std::string group) override { record_.group = std::move(group); }
    std::optional<int> BadgeNumber() const override { return record_.badgeNumber; }
    void SetBadgeNumber(std::optional<int> badge) override { record_.badgeNumber = badge; }
    bool ShouldAutoCancel() const override { return record_.autoCancel; }
    void SetShouldAutoCancel(bool autoCancel) override { record_.autoCancel = autoCancel; }
    std::optional<engine::DateTime> DeliveryTime() const override { return deliveryTime_; }
    // Nothing is refused: a missing-argument error naming "value" is logged and the time kept.
    void SetDeliveryTime(std::optional<engine::DateTime> time) override;
    bool Scheduled() const override { return scheduled_; }
    const std::string& SmallIcon() const override { return record_.smallIcon; }
    void SetSmallIcon(std::string icon) override { record_.smallIcon = std::move(icon); }
    const std::string& LargeIcon() const override { return record_.largeIcon; }
    void SetLargeIcon(std::string icon) override { record_.largeIcon = std::move(icon); }

private:
    platform::NotificationService::Notification record_;
    std::optional<int> id_;
    // Empty until a time is set, so a notification without one can be told apart;
    // DefaultSerializer writes tick 0 for it.
    std::optional<engine::DateTime> deliveryTime_;
    // Set by the hand-over or by construction from a shown notification and not cleared
    // afterwards, so true does not mean that it is still waiting.
    bool scheduled_ = false;
};

}  // namespace Notifications
