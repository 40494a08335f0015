/*
 * Tests delayed tasks bound to an owner component, and the separate accumulating alarm that Timer
 * also offers. Schedule hands a callback to the owner; the host then advances frames, and the
 * fixture's calls list records which callbacks ran and in what order. A pending task lives only as
 * long as its owner stays active and StopSchedule is not called for it. The alarm part needs no
 * host or owner: Tick adds time to a sum and reports when that sum passes the limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "game/framework/Timer.h"
#include "support/TestHost.h"

namespace {

using engine::GameObject;

// An empty component is enough here, because the owner only has to be something that can run
// routines.
class Owner : public engine::Component {};

// Counts frames in a routine of its own until stopped.
engine::Routine CountFrames(int* frames) {
    // The loop has no exit, so the count stops only when the routine is stopped from outside.
    // Waiting before the increment makes three stepped frames give exactly 3.
    for (;;) {
        co_await engine::NextFrame();
        ++*frames;
    }
}

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("owner");
        owner = object->AddComponent<Owner>();
    }
    // The label is copied into the callback, so the text outlives the argument it came from.
    Timer::Task Record(const std::string& label) {
        return [this, label] { calls.push_back(label); };
    }

    testing_support::TestHost host;
    GameObject* object = nullptr;
    Owner* owner = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimerTest, TaskRunsOnceAfterItsDelay) {
    Timer::Schedule(owner, 0.5f, Record("a"));
    // 0.45 s is short of the 0.5 s delay; the next advance brings the total to 0.55 s and passes
    // it.
    host.Advance(0.45);
    EXPECT_TRUE(calls.empty());
    host.Advance(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    host.Advance(1.0);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, DelayIsScaledGameTime) {
    engine::Time::timeScale = 0.5f;
    Timer::Schedule(owner, 0.5f, Record("a"));
    host.Step(50);  // 0.83 s of real time, 0.42 s of game time
    EXPECT_TRUE(calls.empty());
    // 70 frames in total are about 1.17 s of real time, so about 0.58 s of game time, past the 0.5
    // s delay.
    host.Step(20);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, ZeroOrNegativeDelayRunsOnTheNextFrameNeverInsideTheCall) {
    for (float delay : {0.0f, -1.0f}) {
        calls.clear();
        Timer::Schedule(owner, delay, Record("now"));
        EXPECT_TRUE(calls.empty()) << delay;
        host.Step();
        EXPECT_EQ(calls, (std::vector<std::string>{"now"})) << delay;
    }
}

TEST_F(TimerTest, EqualDelaysRunInSchedulingOrder) {
    Timer::Schedule(owner, 0.1f, Record("first"));
    Timer::Schedule(owner, 0.1f, Record("second"));
    // Scheduled last but due first, so the expected order shows that due time comes before
    // scheduling order, which only settles ties.
    Timer::Schedule(owner, 0.05f, Record("earlier"));
    host.Advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"earlier", "first", "second"}));
}

TEST_F(TimerTest, InactiveOwnerDropsTheTaskSilently) {
    struct Case {
        const char* name;
        bool parentInactive;
    };
    for (const Case& c : {Case{"self inactive", false}, Case{"parent inactive", true}}) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent);
        auto* inactiveOwner = child->AddComponent<Owner>();
        (c.parentInactive ? parent : child)->SetActive(false);
        host.ClearLog();
        // The owner is inactive at the moment of this call. It is reactivated straight afterwards,
        // so an empty list shows the task was dropped and not merely held back.
        Timer::Schedule(inactiveOwner, 0.0f, Record(c.name));
        (c.parentInactive ? parent : child)->SetActive(true);
        host.Advance(0.5);
        EXPECT_TRUE(calls.empty()) << c.name;
        EXPECT_TRUE(host.Lines().empty()) << c.name;
        engine::Destroy(parent);
    }
}

TEST_F(TimerTest, StopScheduleEndsPendingTasksAndTheOwnersOwnRoutines) {
    int frames = 0;
    owner->StartRoutine(CountFrames(&frames));
    Timer::Schedule(owner, 0.1f, Record("a"));
    Timer::Schedule(owner, 0.3f, Record("b"));
    // Three frames are about 0.05 s, so both tasks are still pending when StopSchedule is called.
    host.Step(3);
    EXPECT_EQ(frames, 3);
    Timer::StopSchedule(owner);
    host.Advance(0.5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(frames, 3);

    // The owner can schedule again afterwards.
    Timer::Schedule(owner, 0.0f, Record("again"));
    host.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(TimerTest, StopScheduleLeavesOtherOwnersAlone) {
    auto* other = GameObject::Create("other")->AddComponent<Owner>();
    Timer::Schedule(owner, 0.1f, Record("mine"));
    Timer::Schedule(other, 0.1f, Record("other"));
    Timer::StopSchedule(owner);
    host.Advance(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"other"}));
}

TEST_F(TimerTest, StopScheduleOnAnInactiveOwnerDoesNothing) {
    object->SetActive(false);
    Timer::StopSchedule(owner);
    object->SetActive(true);
    // The stop made while inactive must not linger and swallow a task scheduled after
    // reactivation.
    Timer::Schedule(owner, 0.0f, Record("a"));
    host.Step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(TimerTest, DestroyingOrDeactivatingTheOwnerMidDelayCancelsTheTask) {
    GameObject* doomed = GameObject::Create("doomed");
    Timer::Schedule(doomed->AddComponent<Owner>(), 0.5f, Record("destroyed"));
    Timer::Schedule(owner, 0.5f, Record("deactivated"));
    // Half the delay has passed, so both tasks are waiting when one owner is destroyed and the
    // other deactivated.
    host.Advance(0.25);
    engine::Destroy(doomed);
    object->SetActive(false);
    host.Step();
    object->SetActive(true);  // reactivation does not bring the task back
    host.Advance(1.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(host.Lines().empty());
}

TEST_F(TimerTest, TaskMayScheduleAFollowUp) {
    Timer::Schedule(owner, 0.1f, [this] {
        calls.push_back("first");
        // The follow-up's delay counts from the moment the first task runs, so it is due after
        // about 0.2 s: not yet at 0.15 s, but by 0.3 s.
        Timer::Schedule(owner, 0.1f, Record("second"));
    });
    host.Advance(0.15);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    host.Advance(0.15);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(TimerAlarmTest, TickFiresWhenTheSumPassesTheAlarm) {
    struct Case {
        float time;
        bool fired;
        float currentTimeAfter;
    };
    Timer alarm(1.0f);
    EXPECT_EQ(alarm.alarmTime, 1.0f);
    EXPECT_EQ(alarm.currentTime, 0.0f);
    // With a limit of 1.0 the sum goes 0.5, 1.0, 1.5. Reaching 1.0 exactly does not fire, 1.5
    // does, and the sum then returns to 0 without carrying over the extra 0.5. The steps of 0.5
    // are exact in binary, which allows strict comparison.
    const Case cases[] = {{0.5f, false, 0.5f}, {0.5f, false, 1.0f}, {0.5f, true, 0.0f}, {0.5f, false, 0.5f}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(alarm.Tick(cases[i].time), cases[i].fired) << "tick " << i;
        EXPECT_EQ(alarm.currentTime, cases[i].currentTimeAfter) << "tick " << i;
    }
    alarm.Clear();
    EXPECT_EQ(alarm.currentTime, 0.0f);

    Timer zero;
    EXPECT_EQ(zero.alarmTime, 0.0f);
    EXPECT_FALSE(zero.Tick(0.0f)) << "0 is not greater than 0";
    EXPECT_TRUE(zero.Tick(0.01f));
}

}  // namespace
