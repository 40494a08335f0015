#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace platform {

// The device's local-notification service: channels, the permission to post, notifications
// scheduled for a local time and shown when it comes. Shown ones are handed to the presenter
// (an in-game toast) and to every listener, on a later frame through the main-thread queue.
class NotificationService {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance = 0;
        bool canBypassDnd = false;
        bool canShowBadge = false;
        bool enableLights = false;
        bool enableVibration = false;
        int lockScreenVisibility = 0;
        std::vector<long long> vibrationPattern;
    };
    struct Notification {
        std::string title;
        std::string body;
        std::string subtitle;
        std::string data;
        std::string group;
        std::string smallIcon;
        std::string largeIcon;
        std::optional<int> badgeNumber;
        bool autoCancel = false;
        engine::DateTime fireTime;  // local
    };
    struct Scheduled {
        int id = 0;
        std::string channel;
        Notification notification;
    };
    enum class PermissionStatus { Pending, Allowed, Denied };
    // Settled on a later frame.
    using PermissionRequest = std::shared_ptr<const PermissionStatus>;
    using Listener = std::function<void(const Scheduled&)>;

    static void RegisterChannel(const Channel& channel);
    static const std::vector<Channel>& Channels();
    // Granted unless PlatformConfig refuses it.
    static PermissionRequest RequestPermission();

    // Schedules on channel; the given id, else a new one. Returns the id.
    static int Schedule(const Notification& notification, const std::string& channel, std::optional<int> id);
    static void Cancel(int id);
    static void CancelAll();
    static void Dismiss(int id);
    static void DismissAll();
    static const std::vector<Scheduled>& ScheduledNotifications();
    static const std::vector<Scheduled>& DisplayedNotifications();
    // The notification whose tap opened the app: never, on this device.
    static std::optional<Scheduled> LastIntent();

    static int AddReceivedListener(Listener listener);
    static void RemoveReceivedListener(int handle);
    // Shows each delivered notification to the player; set by the content.
    static void SetPresenter(Listener presenter);

    static void ResetForTests();

private:
    static void PollDue();
};

}  // namespace platform
