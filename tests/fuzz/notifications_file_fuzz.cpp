// The notifications file reader over any bytes: it never reads outside them, and whatever it
// accepts writes back to bytes that read the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/AndroidNotificationsPlatform.h"
#include "game/services/DefaultSerializer.h"
#include "game/services/PendingNotification.h"

using Notifications::DefaultSerializer;

namespace {

std::vector<std::shared_ptr<Notifications::PendingNotification>> Pending(
    const std::vector<std::shared_ptr<Notifications::IGameNotification>>& notifications) {
    std::vector<std::shared_ptr<Notifications::PendingNotification>> pending;
    for (const auto& notification : notifications) pending.push_back(Notifications::PendingNotification::Create(notification));
    return pending;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Notifications::AndroidNotificationsPlatform platform;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto read = DefaultSerializer::Decode(bytes, platform, error);
    if (!read) return 0;
    const std::string written = DefaultSerializer::Encode(Pending(*read));
    const auto again = DefaultSerializer::Decode(written, platform, error);
    if (!again || DefaultSerializer::Encode(Pending(*again)) != written) std::abort();
    return 0;
}
