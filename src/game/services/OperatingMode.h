#pragma once

namespace Notifications {

// What the notifications manager does with the notifications it is given (flags).
enum class OperatingMode {
    NoQueue = 0,
    // Kept by the manager while the app runs, handed to the service when it goes to the background.
    Queue = 1,
    // The service's notifications are cancelled when the app comes back.
    ClearOnForegrounding = 2,
    // What was cleared is scheduled again.
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

inline bool HasFlag(OperatingMode mode, OperatingMode flag) { return (static_cast<int>(mode) & static_cast<int>(flag)) != 0; }

}  // namespace Notifications
