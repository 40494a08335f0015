/*
 * Builds channel descriptions, which GameNotificationsManager::Initialize copies into the
 * service's own channel records.
 */
#include "game/services/GameNotificationChannel.h"

#include <utility>

namespace Notifications {

// Settings not passed here keep the member defaults from the class.
GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description)
    : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

GameNotificationChannel::GameNotificationChannel(std::string id, std::string name, std::string description,
                                                 NotificationStyle style, bool showsBadge, bool showLights,
                                                 bool vibrates, bool highPriority, PrivacyMode privacy,
                                                 const std::optional<std::vector<int64_t>>& vibrationPattern)
    : Id(std::move(id)),
      Name(std::move(name)),
      Description(std::move(description)),
      ShowsBadge(showsBadge),
      ShowLights(showLights),
      Vibrates(vibrates),
      HighPriority(highPriority),
      Style(style),
      Privacy(privacy) {
    // Each int64 value is narrowed to int, so it must fit one. No pattern leaves the member unset,
    // which differs from an empty pattern: the manager copies only a set one.
    if (vibrationPattern) VibrationPattern = std::vector<int>(vibrationPattern->begin(), vibrationPattern->end());
}

}  // namespace Notifications
