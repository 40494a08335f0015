/*
 * Builds engine configurations for tests and drives one engine frame by frame while its log is
 * collected. The listener is added before the engine is created and removed after it is destroyed,
 * so start-up and shutdown lines reach it too. Error lines go into both lists.
 */
#include "support/TestHost.h"

#include <cstdio>

#include "engine/core/DeviceProfile.h"
#include "engine/core/Time.h"

namespace testing_support {

engine::EngineConfig TestHost::DefaultConfig() {
    engine::EngineConfig config;
    config.headless = true;
    config.width = 540;
    config.height = 960;
    config.seed = 12345;
    config.assetsRoot = LEXICOMB_ASSETS_DIR;
    return config;
}

engine::EngineConfig TestHost::DeviceConfig(const char* device) {
    engine::EngineConfig config = DefaultConfig();
    // The profile must exist, since Find gives null for an unknown name; ScreenConfig checks that
    // before calling here.
    config.device = *engine::DeviceProfile::Find(device);
    config.render = false;
    return config;
}

engine::EngineConfig TestHost::ScreenConfig(const char* screen) {
    if (engine::DeviceProfile::Find(screen) != nullptr) return DeviceConfig(screen);
    engine::EngineConfig config = DefaultConfig();
    // "1080x1920" sets both sizes; text that does not start with a number leaves the default 540
    // by 960.
    std::sscanf(screen, "%dx%d", &config.width, &config.height);
    config.render = false;
    return config;
}

TestHost::TestHost(engine::EngineConfig config) {
    listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& line) {
        lines_.push_back(line);
        if (level == engine::LogLevel::Error) errors_.push_back(line);
    });
    engine_ = std::make_unique<engine::Engine>(config);
}

TestHost::~TestHost() {
    engine_.reset();
    engine::Log::RemoveListener(listener_);
}

void TestHost::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void TestHost::Advance(double seconds, float dt) {
    // The small tolerance keeps rounding in the summed time from costing an extra frame.
    const double end = engine::Time::time + seconds - 1e-9;
    while (engine::Time::time < end) engine_->Step(dt);
}

std::vector<std::string> TestHost::Errors() const { return errors_; }

bool TestHost::Logged(const std::string& fragment) const {
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testing_support
