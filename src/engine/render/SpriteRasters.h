#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Chooses the raster a vector sprite is drawn from. A size asked for in kSettleFrames frames
// running gets its exact raster, so that a still sprite is copied 1:1; a size that keeps changing
// (a scale animation) is drawn from a raster already made of a nearby scale, stretched by the
// copy, so that an animation does not rasterise every frame.
class SpriteRasters {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    // About 0.1 s at 60 frames a second: too short to see the stand-in, long enough to let an
    // animation play through on a few rasters.
    static constexpr int kSettleFrames = 6;
    // The scales of a stand-in to the size drawn: up to a little blur, down to some aliasing.
    static constexpr double kMinStandIn = 0.8;
    static constexpr double kMaxStandIn = 2.0;

    // The cache key of path's raster of that size.
    static std::string Key(const std::string& path, Size size);

    // The size of path's raster to draw for a request of exact, whose raster is not at hand:
    // exact (the caller rasterises it) when it has settled or no stand-in is close enough, else
    // the closest stand-in. atHand tells whether a raster made before is still cached.
    Size Choose(const std::string& path, Size exact, const std::function<bool(const std::string& key)>& atHand);
    // A new frame starts.
    void NewFrame();
    // Whether the current frame drew a stand-in: more frames are needed for it to settle.
    bool Settling() const { return settling_; }
    void Clear();

private:
    struct Streak {
        uint64_t first = 0;  // the frames a size was asked for, without a gap
        uint64_t last = 0;
    };

    uint64_t frame_ = 0;
    bool settling_ = false;
    std::unordered_map<std::string, std::vector<Size>> made_;  // by path, possibly evicted since
    std::unordered_map<std::string, Streak> streaks_;          // by key
};

}  // namespace engine
