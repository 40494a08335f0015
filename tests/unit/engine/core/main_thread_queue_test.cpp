/*
 * Tests the queue of tasks that the frame runs on the main thread, first by draining it by hand
 * and then through the engine's frames. Tasks run in the order they were posted, and one posted
 * while others run waits for the next drain. Tasks and hooks both write to gCalls, so their
 * relative order can be compared.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

std::vector<std::string> gCalls;

// Posts a task from its first Update and records its hooks.
class Poster : public Component {
public:
    void Start() override { gCalls.push_back("Start"); }
    void Update() override {
        gCalls.push_back("Update " + std::to_string(++frame));
        if (frame == 1) MainThreadQueue::Post([] { gCalls.push_back("task"); });
    }
    int frame = 0;
};

class MainThreadQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        gCalls.clear();
        // The queue is shared by the whole process, so it is emptied before and after each test; a
        // leftover task would otherwise run in the wrong one.
        MainThreadQueue::Clear();
    }
    void TearDown() override { MainThreadQueue::Clear(); }
};

TEST_F(MainThreadQueueTest, RunPendingRunsOnlyWhatWasPostedBeforeIt) {
    MainThreadQueue::Post([] {
        gCalls.push_back("first");
        // If this ran in the same drain, a task that posts itself again would keep RunPending from
        // ever returning.
        MainThreadQueue::Post([] { gCalls.push_back("posted by first"); });
    });
    MainThreadQueue::Post([] { gCalls.push_back("second"); });
    EXPECT_TRUE(gCalls.empty()) << "posting runs nothing";
    ASSERT_TRUE(MainThreadQueue::HasPending());

    MainThreadQueue::RunPending();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(MainThreadQueue::HasPending()) << "a task posted while draining waits for the next drain";

    MainThreadQueue::RunPending();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"first", "second", "posted by first"}));
    EXPECT_FALSE(MainThreadQueue::HasPending());
}

TEST_F(MainThreadQueueTest, ClearDropsQueuedTasks) {
    MainThreadQueue::Post([] { gCalls.push_back("dropped"); });
    MainThreadQueue::Clear();
    // Shows that the task is really gone and not just missing from HasPending.
    MainThreadQueue::RunPending();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_FALSE(MainThreadQueue::HasPending());
}

TEST_F(MainThreadQueueTest, TheFrameDrainsTheQueueBeforeStartAndUpdate) {
    testing_support::TestHost host;
    GameObject::Create("poster")->AddComponent<Poster>();
    // Posted after the component was added, yet it runs ahead of the component's Start, since the
    // frame drains the queue first.
    MainThreadQueue::Post([] { gCalls.push_back("posted before the frame"); });
    host.Step();
    // The task posted by Update 1 missed the first frame's drain, so it runs at the head of this
    // one, before Update 2.
    host.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"posted before the frame", "Start", "Update 1", "task", "Update 2"}));
}

TEST_F(MainThreadQueueTest, TheEngineDropsItsQueuedWorkWhenItEnds) {
    {
        testing_support::TestHost host;
        // No Step follows, so the task is still queued when the host goes out of scope and the
        // engine has to drop it.
        MainThreadQueue::Post([] { gCalls.push_back("left over"); });
    }
    EXPECT_FALSE(MainThreadQueue::HasPending());
}

}  // namespace
