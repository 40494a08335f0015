// The remote configuration's server file reader over any bytes: a text it refuses says why, and
// what it accepts, written as an object of texts, reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/RemoteConfig.h"

using platform::RemoteConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<RemoteConfig::Values> values = RemoteConfig::ParseServer(text, error);
    if (!values) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string written = nlohmann::json(*values).dump();
    const std::optional<RemoteConfig::Values> again = RemoteConfig::ParseServer(written, error);
    if (!again || *again != *values) std::abort();
    return 0;
}
