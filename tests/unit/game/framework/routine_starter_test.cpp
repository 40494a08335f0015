/*
 * Checks that a routine handed to RoutineStarter runs on an object of its own, frame by frame, and
 * that this object is gone in the same frame the routine ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Wait.h"
#include "game/framework/RoutineStarter.h"
#include "support/TestHost.h"

namespace {

// Waits before it counts, so n frames leave n in the counter, which must outlive the routine.
engine::Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame();
        ++*counter;
    }
}

TEST(RoutineStarterTest, RunsTheRoutineOnItsOwnObjectAndRemovesItAtTheEnd) {
    testing_support::TestHost host;
    engine::GameObject* caller = engine::GameObject::Create("Caller");
    int counter = 0;
    RoutineStarter::Start(CountFrames(&counter, 3));
    engine::Ref<engine::GameObject> holder = engine::SceneManager::ActiveScene().Find("routine");
    ASSERT_TRUE(holder);
    EXPECT_NE(holder->GetComponent<RoutineStarter>(), nullptr);

    caller->SetActive(false);  // the routine does not depend on whoever started it
    host.Step(2);
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(holder);
    host.Step();
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(holder);
    // Further frames must not count again.
    host.Step(2);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(engine::SceneManager::ActiveScene().Find("routine"), nullptr);
}

}  // namespace
