/*
 * Queues the game's notifications in memory while it runs, gives them to the platform when focus
 * is lost and rebuilds the list from the serializer when focus returns. Initialize must come
 * first: it creates the platform and, unless one was set, the serializer. ScheduleNotification
 * fills PendingNotifications; Update takes out overdue entries and OnNotificationReceived
 * delivered ones, each raising its event. The mode flags decide which entries wait in the queue
 * and what survives a return to the foreground.
 */
#include "game/services/GameNotificationsManager.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/services/AndroidNotificationsPlatform.h"
#include "game/services/DefaultSerializer.h"
#include "platform/DataFiles.h"
#include "platform/NotificationService.h"

namespace Notifications {
namespace {

void LogError(const std::string& text) { engine::Log::Error(std::string("GameNotificationsManager: ") + text); }

// False without a time, and also for a time equal to now.
bool IsFuture(const std::optional<engine::DateTime>& time, const engine::DateTime& now) { return time && *time > now; }

}  // namespace

engine::Routine GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
    if (Initialized) {
        LogError(kAlreadyInitialized);
        co_return;
    }
    // Set before the wait below, so a second call during the permission request is refused too.
    Initialized = true;
    auto platform = std::make_unique<AndroidNotificationsPlatform>();
    for (const GameNotificationChannel& channel : channels) {
        if (platform->DefaultChannelId.empty()) platform->DefaultChannelId = channel.Id;
        platform::NotificationService::Channel registered;
        registered.id = channel.Id;
        registered.name = channel.Name;
        registered.description = channel.Description;
        registered.importance = static_cast<int>(channel.Style);
        registered.canBypassDnd = channel.HighPriority;
        registered.canShowBadge = channel.ShowsBadge;
        registered.enableLights = channel.ShowLights;
        registered.enableVibration = channel.Vibrates;
        registered.lockScreenVisibility = static_cast<int>(channel.Privacy);
        if (channel.VibrationPattern) {
            registered.vibrationPattern.assign(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
        }
        platform::NotificationService::RegisterChannel(registered);
    }
    Platform = std::move(platform);
    PendingNotifications.clear();
    Platform->NotificationReceived.Add(this, &GameNotificationsManager::OnNotificationReceived);
    if (!Serializer) Serializer = std::make_unique<DefaultSerializer>(platform::DataFiles::PathOf(DefaultSerializer::kFileName));
    // Platform and Serializer are already set here, so focus changes during the wait can use them.
    co_await Platform->RequestNotificationPermission();
    OnForegrounding();
}

bool GameNotificationsManager::CheckInitialized() const {
    if (!Initialized) LogError(kNotInitialized);
    return Initialized;
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    if (!CheckInitialized()) return nullptr;
    return Platform->CreateNotification();
}

// Negating INT32_MIN would overflow a signed int, so it becomes 2147483647; -5 simply gives 5.
int GameNotificationsManager::AbsoluteId(int32_t hash) { return hash == INT32_MIN ? INT32_MAX : (hash < 0 ? -hash : hash); }

int GameNotificationsManager::IdFromTime(const engine::DateTime& now) {
    char text[32];
    // Two digits per field, then six of the fraction: 2024-03-05 07:08:09 with 1234567 subsecond
    // ticks gives "240305070809123456". The fraction lets calls within one second get different
    // texts.
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06d", now.year % 100, now.month, now.day, now.hour, now.minute,
                  now.second, now.subsecondTicks / 10);
    // FNV-1a over the text.
    uint32_t hash = 2166136261u;
    for (const char* c = text; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
    return AbsoluteId(static_cast<int32_t>(hash));
}

std::shared_ptr<PendingNotification> GameNotificationsManager::ScheduleNotification(const std::shared_ptr<IGameNotification>& notification) {
    if (!CheckInitialized()) return nullptr;
    if (!notification || !Platform) return nullptr;
    // Only a timed notification waits in the queue; one without a delivery time goes to the
    // platform at once, even in Queue mode.
    if (HasFlag(mode, OperatingMode::Queue) && notification->DeliveryTime()) {
        // Kept here until the app leaves.
        if (!notification->Id()) notification->SetId(IdFromTime(engine::Clock::NowPrecise()));
    } else {
        Platform->ScheduleNotification(notification);
        // The platform refused it (and said why).
        if (!notification->Scheduled()) return nullptr;
    }
    // Both paths end on the list. Entries already handed over stay there so that a delivery can be
    // matched by id, and OnBackgrounding skips them by their Scheduled() state.
    auto pending = PendingNotification::Create(notification);
    PendingNotifications.push_back(pending);
    return pending;
}

void GameNotificationsManager::CancelNotification(int id) {
    if (!CheckInitialized() || !Platform) return;
    // The platform is told even when the notification is still only queued here; the list then
    // loses the first entry with that id.
    Platform->CancelNotification(id);
    const auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                                 [id](const auto& p) { return p->Notification->Id() == id; });
    if (it != PendingNotifications.end()) PendingNotifications.erase(it);
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!CheckInitialized() || !Platform) return;
    Platform->CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void GameNotificationsManager::DismissNotification(int id) {
    if (!CheckInitialized() || !Platform) return;
    Platform->DismissNotification(id);
}

void GameNotificationsManager::DismissAllNotifications() {
    if (!CheckInitialized() || !Platform) return;
    Platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::GetLastNotification() {
    if (!CheckInitialized() || !Platform) return nullptr;
    return Platform->GetLastNotification();
}

void GameNotificationsManager::Update() {
    if (!HasFlag(mode, OperatingMode::Queue) || PendingNotifications.empty()) return;
    const engine::DateTime now = engine::Clock::NowPrecise();
    // Walks backwards, so erasing entry i leaves the lower indexes still to be visited unchanged.
    for (size_t i = PendingNotifications.size(); i-- > 0;) {
        // A handler may cancel entries.
        if (i >= PendingNotifications.size()) continue;
        // This copy of the pointer keeps the entry alive through the erase and the event. Handlers
        // then see a list that no longer holds it.
        const auto pending = PendingNotifications[i];
        const auto time = pending->Notification->DeliveryTime();
        if (time && *time < now) {
            PendingNotifications.erase(PendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
            LocalNotificationExpired.Invoke(pending);
        }
    }
}

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    // Returns without the error CheckInitialized would log, since a focus change is not a call the
    // game made too early.
    if (!Initialized || !Platform) return;
    if (hasFocus) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void GameNotificationsManager::OnBackgrounding() {
    Platform->OnBackground();
    if (HasFlag(mode, OperatingMode::Queue)) {
        // With the limit at 2 seconds, an unscheduled entry due in 1.5 is dropped without an
        // expiry event, and one due in exactly 2 stays.
        const engine::DateTime soonest = engine::Clock::NowPrecise().AddSeconds(kMinimumNotificationSeconds);
        for (size_t i = PendingNotifications.size(); i-- > 0;) {
            const IGameNotification& n = *PendingNotifications[i]->Notification;
            if (!n.Scheduled() && n.DeliveryTime() && *n.DeliveryTime() < soonest) {
                PendingNotifications.erase(PendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // A single entry that already has a badge turns automatic numbering off for the whole
        // list.
        const bool anyBadge = std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                                          [](const auto& p) { return p->Notification->BadgeNumber().has_value(); });
        if (!anyBadge && autoBadging) {
            // Badges follow delivery order: entries due at 9:00, 12:00 and 18:00 get 1, 2 and 3.
            // An empty optional compares less than a filled one, so entries without a time sort
            // first; they take no number.
            std::stable_sort(PendingNotifications.begin(), PendingNotifications.end(), [](const auto& a, const auto& b) {
                return a->Notification->DeliveryTime() < b->Notification->DeliveryTime();
            });
            int badge = 1;
            for (const auto& p : PendingNotifications) {
                if (!p->Notification->Scheduled() && p->Notification->DeliveryTime()) p->Notification->SetBadgeNumber(badge++);
            }
        }
        for (const auto& p : PendingNotifications) {
            if (!p->Notification->Scheduled()) Platform->ScheduleNotification(p->Notification);
        }
    }
    std::vector<std::shared_ptr<PendingNotification>> kept;
    const bool clears = HasFlag(mode, OperatingMode::ClearOnForegrounding);
    const bool reschedules = HasFlag(mode, OperatingMode::RescheduleAfterClearing);
    // An entry still unscheduled here was not taken by the platform and is not saved. Without
    // clearing, all scheduled ones are kept; with clearing, only timed ones marked Reschedule, and
    // only if the mode reschedules.
    for (const auto& p : PendingNotifications) {
        if (!p->Notification->Scheduled()) continue;
        if (!clears || (reschedules && p->Reschedule && p->Notification->DeliveryTime())) kept.push_back(p);
    }
    // Called even with an empty list, so that an earlier save is replaced and its entries do not
    // come back.
    Serializer->Serialize(kept);
}

void GameNotificationsManager::OnForegrounding() {
    PendingNotifications.clear();
    Platform->OnForeground();
    const auto saved = Serializer ? Serializer->Deserialize(*Platform) : std::nullopt;
    const engine::DateTime now = engine::Clock::NowPrecise();
    if (HasFlag(mode, OperatingMode::ClearOnForegrounding)) {
        // Must come before the loop below, which outside Queue mode hands entries straight to the
        // platform; cancelling afterwards would wipe them again.
        Platform->CancelAllScheduledNotifications();
        if (!saved || !HasFlag(mode, OperatingMode::RescheduleAfterClearing)) return;
        for (const auto& n : *saved) {
            if (!IsFuture(n->DeliveryTime(), now)) continue;
            // ScheduleNotification makes a new pending entry, so the mark is set again; without it
            // the next OnBackgrounding would not save the entry.
            if (auto pending = ScheduleNotification(n)) pending->Reschedule = true;
        }
        return;
    }
    if (!saved) return;
    // The platform's schedule was not cancelled in this mode, so entries are only listed again,
    // not scheduled a second time. Those already due are left out without an event.
    for (const auto& n : *saved) {
        if (IsFuture(n->DeliveryTime(), now)) PendingNotifications.push_back(PendingNotification::Create(n));
    }
}

// Raises the event only for a notification still on the list, after taking it off.
void GameNotificationsManager::OnNotificationReceived(std::shared_ptr<IGameNotification> notification) {
    const auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                                 [&](const auto& p) { return p->Notification->Id() == notification->Id(); });
    if (it == PendingNotifications.end()) return;
    const auto pending = *it;
    PendingNotifications.erase(it);
    LocalNotificationDelivered.Invoke(pending);
}

void GameNotificationsManager::OnDestroy() {
    // Initialized stays true after this, which is why other methods test Platform as well.
    if (!Platform) return;
    Platform->NotificationReceived.Remove(this, &GameNotificationsManager::OnNotificationReceived);
    Platform.reset();
}

}  // namespace Notifications
