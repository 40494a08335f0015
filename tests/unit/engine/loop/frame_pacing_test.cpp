// When the frame loop may sleep: only once a frame drew nothing, nothing is queued and no routine
// resumes in the next frame; then until the next timed wait.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// The wait ends inside a later frame, and the move it makes there is what forces that frame to
// draw again.
Routine WaitThenMove(RectTransform* box, double seconds) {
    co_await WaitForSeconds(seconds);
    box->anchoredPosition.x += 50.0f;
}

// Has no end of its own, so the test must stop it by id; until then there is a resume due in the
// next frame.
Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

// Runs the test's routines.
class Driver : public Component {};

class FramePacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        box = GameObject::Create("Box", root);
        box->AddComponent<Image>()->color = Color(1, 0, 0);
        box->transform->SetSize({100, 100});
        driver = box->AddComponent<Driver>();
    }
    Engine& Loop() { return host.GetEngine(); }

    testing_support::TestHost host;
    GameObject* box = nullptr;
    Driver* driver = nullptr;
};

TEST_F(FramePacingTest, AStillFrameSleepsUntilTheNextTimedWaitAndAChangeDoesNot) {
    host.Step();
    EXPECT_TRUE(Loop().Presented()) << "the first frame draws";
    EXPECT_EQ(Loop().SecondsUntilDue(), 0.0);
    host.Step();
    EXPECT_FALSE(Loop().Presented()) << "an unchanged frame draws nothing";
    EXPECT_EQ(Loop().SecondsUntilDue(), std::numeric_limits<double>::infinity());

    driver->StartRoutine(WaitThenMove(box->transform, 2.0));
    host.Step();
    // The step just run has already used one kDt of the two seconds.
    EXPECT_NEAR(Loop().SecondsUntilDue(), 2.0 - testing_support::TestHost::kDt, 0.02);
    // Runs about 0.1 s past the end of the wait, which leaves further frames after the one that
    // drew the move.
    host.Advance(2.1);
    EXPECT_FALSE(Loop().Presented()) << "the move was drawn, then the frames are still again";

    // An empty job is enough, since it is the filled queue that counts; no step runs before the
    // check.
    MainThreadQueue::Post([] {});
    EXPECT_EQ(Loop().SecondsUntilDue(), 0.0) << "queued work runs in the next frame";
    // Runs the job, so that the queue no longer holds the time at zero in the checks below.
    host.Step();

    const uint64_t id = driver->StartRoutine(EveryFrame());
    host.Step();
    EXPECT_EQ(Loop().SecondsUntilDue(), 0.0) << "a routine waiting for the next frame keeps the loop running";
    driver->StopRoutine(id);
    host.Step();
    EXPECT_GT(Loop().SecondsUntilDue(), 1.0);

    // The request must show at once, without a step in between.
    Engine::RequestNextFrame();
    EXPECT_EQ(Loop().SecondsUntilDue(), 0.0);
}

}  // namespace
