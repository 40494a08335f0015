#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace testing_support {

// A headless engine stepped by hand with a fixed dt, recording every log line.
class TestHost {
public:
    explicit TestHost(engine::EngineConfig config = DefaultConfig());
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    static engine::EngineConfig DefaultConfig();
    // The default, standing in for the named device profile, without rendering.
    static engine::EngineConfig DeviceConfig(const char* device);
    // The default at screen, a device profile's name or a window's size "WxH", without rendering.
    static engine::EngineConfig ScreenConfig(const char* screen);

    engine::Engine& GetEngine() { return *engine_; }
    // Steps n frames of dt seconds.
    void Step(int frames = 1, float dt = kDt);
    // Steps until at least seconds of game time have passed.
    void Advance(double seconds, float dt = kDt);
    template <class Predicate>
    bool StepUntil(Predicate predicate, int maxFrames = 600) { return engine_->StepUntil(predicate, maxFrames, kDt); }

    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string> Errors() const;
    bool Logged(const std::string& fragment) const;
    void ClearLog() { lines_.clear(); errors_.clear(); }

    static constexpr float kDt = 1.0f / 60.0f;

private:
    std::unique_ptr<engine::Engine> engine_;
    int listener_ = 0;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

}  // namespace testing_support
