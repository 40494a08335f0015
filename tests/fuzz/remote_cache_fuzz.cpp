// The remote configuration's cache reader over any bytes: whatever it accepts writes back to a
// text that reads the same cache.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/RemoteConfig.h"

using platform::RemoteConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<RemoteConfig::Cache> cache = RemoteConfig::ParseCache(text);
    if (!cache) return 0;
    const std::string written = RemoteConfig::CacheText(*cache);
    const std::optional<RemoteConfig::Cache> again = RemoteConfig::ParseCache(written);
    if (!again || *again != *cache) std::abort();
    return 0;
}
