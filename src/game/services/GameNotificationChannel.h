#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Notifications {

// How a channel's notifications announce themselves (the service's importance).
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
// What the lock screen shows of them.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

// A notification channel as the game registers it.
struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int>> VibrationPattern;

    // A popup channel that shows badges and vibrates, public, without lights or a pattern.
    GameNotificationChannel(std::string id, std::string name, std::string description);
    GameNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                            bool showsBadge, bool showLights, bool vibrates, bool highPriority, PrivacyMode privacy,
                            const std::optional<std::vector<int64_t>>& vibrationPattern);
};

}  // namespace Notifications
