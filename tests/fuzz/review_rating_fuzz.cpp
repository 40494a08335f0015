// The review service's rating file reader over any bytes: a rating it accepts is 1 to 5 stars, and
// the record the service writes for it reads the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ReviewService.h"

using platform::ReviewService;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> stars = ReviewService::ParseRating(text);
    if (!stars) return 0;
    if (*stars < 1 || *stars > ReviewService::kMaxStars) std::abort();
    const std::string written = nlohmann::ordered_json{{"stars", *stars}, {"time", "2025-01-31T18:04:12"}}.dump() + "\n";
    if (ReviewService::ParseRating(written) != stars) std::abort();
    return 0;
}
