#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Frame timing, sampled once per frame by the engine: every routine of a frame sees one time.
class Time {
public:
    static inline float deltaTime = 0.0f;          // scaled by timeScale
    static inline float unscaledDeltaTime = 0.0f;
    static inline float timeScale = 1.0f;
    static inline double time = 0.0;               // scaled seconds since start
    static inline double unscaledTime = 0.0;
    static inline uint64_t frameCount = 0;
    static constexpr float fixedDeltaTime = 0.02f;  // 50 Hz

    // Wall-clock seconds on a steady clock, for timing lines in the log; not game time.
    static double Realtime() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        timeScale = 1.0f;
        time = unscaledTime = 0.0;
        frameCount = 0;
    }
};

}  // namespace engine
