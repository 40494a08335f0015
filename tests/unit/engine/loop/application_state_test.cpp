/*
 * Checks when, and in which order, components hear of application focus and pause changes. A
 * recorder component appends its hooks to a global list, and tests compare the whole list, so a
 * missing, extra or misplaced call fails. Setting a state on the engine calls no hook by itself:
 * the next Step delivers it, ahead of queued work and Update. Ending the engine delivers focus
 * loss and pause without a further Step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Global rather than a member of the recorder, because OnDestroy entries are read after the
// component is gone.
std::vector<std::string> gCalls;

class StateRecorder : public Component {
public:
    void Update() override { gCalls.push_back("Update"); }
    void OnDestroy() override { gCalls.push_back("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override { gCalls.push_back(hasFocus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { gCalls.push_back(paused ? "Pause(true)" : "Pause(false)"); }
};

using Calls = std::vector<std::string>;

class ApplicationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        host.emplace();
        GameObject::Create("recorder")->AddComponent<StateRecorder>();
        // Runs a first frame and then drops what it recorded, so that tests see only the calls
        // they cause.
        host->Step();
        gCalls.clear();
    }
    void TearDown() override { host.reset(); }

    Engine& GetEngine() { return host->GetEngine(); }
    // One frame whose main-thread queue holds a marker, to place the hooks in the frame.
    void MarkedStep() {
        MainThreadQueue::Post([] { gCalls.push_back("queue"); });
        host->Step();
    }

    std::optional<testing_support::TestHost> host;
};

TEST_F(ApplicationStateTest, ChangesArriveInTheNextFrameBeforeQueuedWorkAndUpdate) {
    GetEngine().SetApplicationFocus(false);
    GetEngine().SetApplicationPaused(true);
    EXPECT_TRUE(gCalls.empty()) << "delivered in the frame, not in the call";
    MarkedStep();
    EXPECT_EQ(gCalls, (Calls{"Focus(false)", "Pause(true)", "queue", "Update"}));
    EXPECT_FALSE(GetEngine().HasApplicationFocus());
    EXPECT_TRUE(GetEngine().IsApplicationPaused());
}

TEST_F(ApplicationStateTest, ComingBackUnpausesBeforeFocusIsGained) {
    GetEngine().SetApplicationPaused(true);
    GetEngine().SetApplicationFocus(false);
    host->Step();
    gCalls.clear();
    // Focus is set first here, yet the unpause must arrive first: the frame fixes the order, not
    // the calls.
    GetEngine().SetApplicationFocus(true);
    GetEngine().SetApplicationPaused(false);
    MarkedStep();
    EXPECT_EQ(gCalls, (Calls{"Pause(false)", "Focus(true)", "queue", "Update"}));
}

TEST_F(ApplicationStateTest, OnlyChangesAreDelivered) {
    // The engine starts focused and unpaused, so both calls set what already holds.
    GetEngine().SetApplicationFocus(true);
    GetEngine().SetApplicationPaused(false);
    host->Step();
    EXPECT_EQ(gCalls, (Calls{"Update"}));
    gCalls.clear();
    // Lost and regained within one frame: nothing to tell.
    GetEngine().SetApplicationFocus(false);
    GetEngine().SetApplicationFocus(true);
    host->Step();
    EXPECT_EQ(gCalls, (Calls{"Update"}));
}

TEST_F(ApplicationStateTest, InactiveComponentsHearNothing) {
    // Being inactive also stops Update, which is why the list stays empty even though a frame
    // runs.
    FindObjectOfType<StateRecorder>()->gameObject->SetActive(false);
    GetEngine().SetApplicationFocus(false);
    host->Step();
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(ApplicationStateTest, TheEngineEndGoesThroughFocusLossAndPauseFirst) {
    host.reset();
    EXPECT_EQ(gCalls, (Calls{"Focus(false)", "Pause(true)", "OnDestroy"}));
}

TEST_F(ApplicationStateTest, AnAppAlreadyInTheBackgroundEndsWithoutRepeats) {
    GetEngine().SetApplicationFocus(false);
    GetEngine().SetApplicationPaused(true);
    host->Step();
    gCalls.clear();
    host.reset();
    EXPECT_EQ(gCalls, (Calls{"OnDestroy"}));
}

TEST_F(ApplicationStateTest, AShutdownEndsTheRunOnceAndKeepsTheRenderer) {
    GetEngine().Shutdown();
    EXPECT_EQ(gCalls, (Calls{"Focus(false)", "Pause(true)", "OnDestroy"}));
    EXPECT_EQ(FindObjectOfType<StateRecorder>(), nullptr);
    EXPECT_NE(GetEngine().GetRenderer(), nullptr);
    // The list is not cleared in between, so the same three entries at the end show that neither a
    // second Shutdown nor the end of the host repeats a hook.
    GetEngine().Shutdown();
    host.reset();
    EXPECT_EQ(gCalls, (Calls{"Focus(false)", "Pause(true)", "OnDestroy"}));
}

}  // namespace
