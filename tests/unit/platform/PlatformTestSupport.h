#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/PlatformConfig.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"

namespace platform_test {

inline const engine::DateTime kNow{2024, 5, 14, 10, 0, 0};

// One frame's drain of the main-thread queue.
inline void Frame() { engine::MainThreadQueue::RunPending(); }
// Frames until nothing is queued; how many it took.
inline int Settle() {
    int frames = 0;
    while (engine::MainThreadQueue::HasPending() && frames < 100) {
        Frame();
        ++frames;
    }
    return frames;
}

// The services on a data folder of their own, at a fixed local time, with nothing queued; the
// test drains the main-thread queue one frame at a time.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set(kNow);
        Config() = platform::PlatformConfig{};
        Config().dataDir = data_.Path().string();
        testing_support::ResetAllServices();
    }
    void TearDown() override {
        Config() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
        engine::Clock::UseSystem();
    }

    static platform::PlatformConfig& Config() { return platform::PlatformConfig::Current(); }
    // A process restart: the services start again from their files.
    static void Restart() { testing_support::ResetAllServices(); }

    std::vector<std::string> FileLines(const std::string& name) const {
        std::vector<std::string> lines;
        std::ifstream in(data_.Path() / name);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    io_test::TempDir data_;
};

}  // namespace platform_test
