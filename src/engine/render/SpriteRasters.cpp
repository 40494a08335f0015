/*
 * Picks the raster size for a vector sprite by combining two records: how many frames in a row a
 * size was requested, and which sizes of that path were made before. Choose updates both and
 * NewFrame ages the first, so it must run once per frame for the streaks to count.
 */
#include "engine/render/SpriteRasters.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string SpriteRasters::Key(const std::string& path, Size size) {
    return path + '@' + std::to_string(size.width) + 'x' + std::to_string(size.height);
}

SpriteRasters::Size SpriteRasters::Choose(const std::string& path, Size exact,
                                          const std::function<bool(const std::string& key)>& atHand) {
    Streak& streak = streaks_[Key(path, exact)];
    if (streak.last + 1 < frame_ || streak.last == 0) streak.first = frame_;
    streak.last = frame_;

    std::vector<Size>& made = made_[path];
    // Made sizes can leave the cache without notice, so they are checked again before one is
    // offered.
    std::erase_if(made, [&](Size size) { return !atHand(Key(path, size)); });
    const bool settled = frame_ - streak.first + 1 >= kSettleFrames;
    const Size* best = nullptr;
    double bestDistance = 0.0;
    for (const Size& size : made) {
        const double scale = static_cast<double>(std::max(size.width, size.height)) / std::max(exact.width, exact.height);
        // The logarithm weighs shrinking and enlarging alike: for 100, a raster of 120 (0.18)
        // beats one of 80 (0.22).
        const double distance = std::fabs(std::log(scale));
        if (scale < kMinStandIn || scale > kMaxStandIn || (best != nullptr && distance >= bestDistance)) continue;
        best = &size;
        bestDistance = distance;
    }
    if (!settled && best != nullptr) {
        settling_ = true;
        return *best;
    }
    made.push_back(exact);
    return exact;
}

void SpriteRasters::NewFrame() {
    ++frame_;
    settling_ = false;
    std::erase_if(streaks_, [this](const auto& entry) { return entry.second.last + 1 < frame_; });
}

void SpriteRasters::Clear() {
    made_.clear();
    streaks_.clear();
}

}  // namespace engine
