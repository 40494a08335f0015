// The advert network's capping file reader over any bytes: every time it accepts is 0 or more, so
// that the hour's window is counted without overflow, and what it accepts writes back to a text that
// reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/AdNetwork.h"

using platform::AdNetwork;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<AdNetwork::ShowTimes> shows = AdNetwork::ParseCapping(text);
    if (!shows) return 0;
    for (const auto& [placement, times] : *shows) {
        for (const long long time : times) {
            if (time < 0) std::abort();
        }
    }
    const std::string written = AdNetwork::CappingText(*shows);
    const std::optional<AdNetwork::ShowTimes> again = AdNetwork::ParseCapping(written);
    if (!again || AdNetwork::CappingText(*again) != written) std::abort();
    return 0;
}
