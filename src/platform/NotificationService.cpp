/*
 * Holds the notification channels and notifications in memory and delivers due ones from the
 * main-thread queue. Schedule adds an entry and starts a chain of polls; PollDue moves due entries
 * to the displayed list, hands each to the presenter and then to the listeners, and queues itself
 * again while entries remain. The state sits in one static ServiceState, except the presenter,
 * which has its own static and so survives ResetForTests. Queued polls carry the generation they
 * were posted under and do nothing after a reset.
 */
#include "platform/NotificationService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

struct ServiceState {
    std::vector<NotificationService::Channel> channels;
    std::vector<NotificationService::Scheduled> scheduled;
    std::vector<NotificationService::Scheduled> displayed;
    std::vector<std::pair<int, NotificationService::Listener>> listeners;
    int nextListener = 1;
    int nextId = 1;
    // A check for due notifications is queued.
    bool polling = false;
    // Tells a queued check of an earlier reset to do nothing.
    int generation = 0;
};

ServiceState& S() {
    static ServiceState state;
    return state;
}

NotificationService::Listener& Presenter() {
    static NotificationService::Listener presenter;
    return presenter;
}

void EraseId(std::vector<NotificationService::Scheduled>& list, int id) {
    std::erase_if(list, [id](const NotificationService::Scheduled& s) { return s.id == id; });
}

}  // namespace

void NotificationService::RegisterChannel(const Channel& channel) {
    auto& channels = S().channels;
    // An id already registered is overwritten in place, so the list holds one entry per id and
    // keeps its order.
    const auto same = std::find_if(channels.begin(), channels.end(), [&](const Channel& c) { return c.id == channel.id; });
    if (same != channels.end()) {
        *same = channel;
    } else {
        channels.push_back(channel);
    }
    engine::Log::Info("NotificationService: channel " + channel.id + " registered");
}

const std::vector<NotificationService::Channel>& NotificationService::Channels() { return S().channels; }

NotificationService::PermissionRequest NotificationService::RequestPermission() {
    // The caller and the queued step share this object, so it stays valid if the caller drops its
    // request early. The config is read when the step runs, not at the time of the request.
    auto status = std::make_shared<PermissionStatus>(PermissionStatus::Pending);
    engine::MainThreadQueue::Post([status] {
        *status = PlatformConfig::Current().notificationsRefused ? PermissionStatus::Denied : PermissionStatus::Allowed;
        engine::Log::Info(std::string("NotificationService: permission ") +
                          (*status == PermissionStatus::Allowed ? "granted" : "refused"));
    });
    return status;
}

int NotificationService::Schedule(const Notification& notification, const std::string& channel, std::optional<int> id) {
    ServiceState& s = S();
    const int given = id.value_or(s.nextId);
    // Keeps automatic ids above the given ones: with nextId 1, a given id of 7 makes nextId 8, and
    // the next call without an id gets 8. A later given id of 3 leaves it at 8.
    s.nextId = std::max(s.nextId, given + 1);
    // Scheduling an id again replaces its pending entry; one already displayed under that id
    // stays.
    EraseId(s.scheduled, given);
    s.scheduled.push_back({given, channel, notification});
    // The flag keeps a single poll chain alive however many notifications are scheduled.
    if (!s.polling) {
        s.polling = true;
        engine::MainThreadQueue::Post([generation = s.generation] {
            if (generation == S().generation) PollDue();
        });
    }
    return given;
}

void NotificationService::PollDue() {
    ServiceState& s = S();
    const engine::DateTime now = engine::Clock::NowPrecise();
    // Due entries are copied out before delivery because the presenter and listeners may call
    // Schedule or Cancel, which change the scheduled list. Cancelling from a callback therefore
    // does not stop one already collected here.
    std::vector<Scheduled> due;
    std::erase_if(s.scheduled, [&](const Scheduled& n) {
        if (n.notification.fireTime > now) return false;
        due.push_back(n);
        return true;
    });
    for (const Scheduled& n : due) {
        s.displayed.push_back(n);
        engine::Log::Info("NotificationService: notification " + std::to_string(n.id) + " shown");
        if (Presenter()) Presenter()(n);
        // A listener may subscribe or unsubscribe others.
        const auto listeners = s.listeners;
        for (const auto& entry : listeners) entry.second(n);
    }
    // The flag is still true during the callbacks, so a Schedule made there queues no second poll;
    // its entry is picked up by this test instead.
    s.polling = !s.scheduled.empty();
    if (s.polling) {
        engine::MainThreadQueue::Post([generation = s.generation] {
            if (generation == S().generation) PollDue();
        });
    }
}

// The running poll chain is left alone and ends by itself once it finds the list empty.
void NotificationService::Cancel(int id) { EraseId(S().scheduled, id); }

void NotificationService::CancelAll() { S().scheduled.clear(); }

void NotificationService::Dismiss(int id) { EraseId(S().displayed, id); }

void NotificationService::DismissAll() { S().displayed.clear(); }

const std::vector<NotificationService::Scheduled>& NotificationService::ScheduledNotifications() { return S().scheduled; }

const std::vector<NotificationService::Scheduled>& NotificationService::DisplayedNotifications() { return S().displayed; }

std::optional<NotificationService::Scheduled> NotificationService::LastIntent() { return std::nullopt; }

int NotificationService::AddReceivedListener(Listener listener) {
    const int handle = S().nextListener++;
    S().listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void NotificationService::RemoveReceivedListener(int handle) {
    // A listener removed during a delivery still gets the notification being delivered, since
    // PollDue loops over a copy.
    std::erase_if(S().listeners, [handle](const auto& entry) { return entry.first == handle; });
}

void NotificationService::SetPresenter(Listener presenter) { Presenter() = std::move(presenter); }

void NotificationService::ResetForTests() {
    // The count is carried over the reset; starting again from 0 could let an old queued poll
    // match.
    const int generation = S().generation + 1;
    S() = ServiceState{};
    S().generation = generation;
}

}  // namespace platform
