#pragma once
#include <string>
#include <utility>

#include "game/services/IPendingNotificationsSerializer.h"

namespace Notifications {

// Keeps notifications in a binary file (little-endian): a version byte (1), a count (int32), then
// per record: has id (byte) and the id (int32) when it has one; title, body, subtitle, group and
// data as texts (a 7-bit-group length, then UTF-8; data only from version 1 on); has badge (byte)
// and the badge (int32) when it has one; the delivery time in ticks since 0001-01-01 (int64).
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr const char* kFileName = "notifications.bin";
    static constexpr unsigned char kVersion = 1;

    // Empty path: nothing is kept.
    explicit DefaultSerializer(std::string path) : path_(std::move(path)) {}

    // Creates or replaces the file; a failure is logged.
    void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    // None without a file; a damaged one is logged and read as none.
    std::optional<std::vector<std::shared_ptr<IGameNotification>>> Deserialize(IGameNotificationsPlatform& platform) override;

    // The file's bytes for these notifications, and back; a damaged file reads as none with the
    // reason in error.
    static std::string Encode(const std::vector<std::shared_ptr<PendingNotification>>& notifications);
    static std::optional<std::vector<std::shared_ptr<IGameNotification>>> Decode(const std::string& bytes, IGameNotificationsPlatform& platform,
                                                                                  std::string& error);

private:
    std::string path_;
};

}  // namespace Notifications
