/*
 * Starts coroutine routines on a component and steps frames by hand, to pin down when a wait
 * resumes and what ends a routine early. Steps reports its position through a counter, while Inner
 * and Outer write to a log, so a test can read the state between frames. The phase test has its
 * routine write to the same global trace as the component's Update and LateUpdate, which puts all
 * of them in one order. Free tasks go through Async::Run instead and have no owning component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/routine/Wait.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Outlives the fixture, so SetUp clears it before a test body runs.
std::vector<std::string> gTrace;

class Host : public Component {
public:
    void Update() override { gTrace.push_back("Update"); }
    void LateUpdate() override { gTrace.push_back("LateUpdate"); }
};

// The counter tells where the routine stands: 1 at the first wait, 2 at the second, 3 when
// finished. It is reached through a pointer, so the caller's int must live as long as the routine.
Routine Steps(double seconds, int* progress) {
    ++*progress;
    co_await WaitForSeconds(seconds);
    ++*progress;
    co_await WaitForSeconds(seconds);
    ++*progress;
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner start");
    co_await NextFrame();
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    co_await Inner(log);
    log->push_back("outer end");
}

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace.clear();
        host_ = GameObject::Create("host")->AddComponent<Host>();
    }
    testing_support::TestHost host;
    Host* host_ = nullptr;
};

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrameNotInsideTheCall) {
    int progress = 0;
    host_->StartRoutine(Steps(0, &progress));
    EXPECT_EQ(progress, 1) << "runs synchronously up to the first wait";
    host.Step();
    EXPECT_EQ(progress, 2);
    host.Step();
    EXPECT_EQ(progress, 3);
}

TEST_F(RoutineTest, WaitsInScaledTime) {
    int progress = 0;
    host_->StartRoutine(Steps(0.5, &progress));
    // 0.45 s falls short of the 0.5 s wait and a further 0.1 s passes it. The second wait starts
    // near 0.5 s, so it is due near 1.0 s, and the third advance reaches 1.05 s.
    host.Advance(0.45);
    EXPECT_EQ(progress, 1);
    host.Advance(0.1);
    EXPECT_EQ(progress, 2);
    Time::timeScale = 0.5f;
    host.Advance(0.5);  // 0.5 s of game time, about 1 s of frames
    EXPECT_EQ(progress, 3);
    int paused = 0;
    Time::timeScale = 0.0f;
    host_->StartRoutine(Steps(0.1, &paused));
    host.Step(30);
    EXPECT_EQ(paused, 1) << "no game time passes at time scale 0";
    Time::timeScale = 1.0f;
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    int progress = 0;
    host_->StartRoutine(Steps(0.1, &progress));
    // No frame runs between the two calls, so the routine has to be dropped by the deactivation
    // itself, not by a later check that finds the object inactive.
    host_->gameObject->SetActive(false);
    host_->gameObject->SetActive(true);
    host.Advance(1.0);
    EXPECT_EQ(progress, 1);
    int again = 0;
    EXPECT_NE(host_->StartRoutine(Steps(0.1, &again)), 0u) << "a reactivated object can start new routines";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
    int progress = 0;
    host_->gameObject->SetActive(false);
    // Calling Steps only creates the routine. A count of 0 shows that its body does not begin
    // until something starts it.
    EXPECT_EQ(host_->StartRoutine(Steps(0, &progress)), 0u);
    EXPECT_EQ(progress, 0);
    EXPECT_TRUE(host.Logged("inactive"));
}

TEST_F(RoutineTest, DestroyStopsRoutinesAtOnce) {
    int progress = 0;
    host_->StartRoutine(Steps(0, &progress));
    Destroy(host_->gameObject);
    host.Step(5);
    EXPECT_EQ(progress, 1);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
    std::vector<std::string> log;
    host_->StartRoutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    host.Step();
    // One frame finishes both: Outer goes on in the frame in which Inner ends, with no extra frame
    // for the nesting.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, PhasesRunInFrameOrder) {
    auto routine = []() -> Routine {
        co_await NextFrame();
        gTrace.push_back("routine");
        co_await EndOfFrame();
        gTrace.push_back("end of frame");
    };
    host.Step();
    gTrace.clear();
    host_->StartRoutine(routine());
    host.Step();
    // NextFrame resumes between Update and LateUpdate, and EndOfFrame resumes after LateUpdate of
    // that same frame.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"Update", "routine", "LateUpdate", "end of frame"}));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool ready = false;
    int checks = 0;
    bool done = false;
    // The pointers are parameters, not captures, because a coroutine keeps its parameters in its
    // own frame while captures stay in the lambda object.
    auto routine = [](bool* flag, int* count, bool* finished) -> Routine {
        co_await WaitUntil([flag, count] {
            ++*count;
            return *flag;
        });
        *finished = true;
    };
    host_->StartRoutine(routine(&ready, &checks, &done));
    host.Step(3);
    EXPECT_FALSE(done);
    EXPECT_EQ(checks, 4) << "once at the await, then once per frame";
    ready = true;
    host.Step();
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, RoutineCanStopItsOwnComponent) {
    int after = 0;
    auto routine = [](Host* owner, int* counter) -> Routine {
        co_await NextFrame();
        owner->StopAllRoutines();
        ++*counter;  // still runs up to the next suspension
        co_await NextFrame();
        ++*counter;
    };
    host_->StartRoutine(routine(host_, &after));
    host.Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, FreeTasksSurviveDeactivation) {
    int progress = 0;
    host_->gameObject->SetActive(false);
    Async::Run(Steps(0.1, &progress));
    host.Advance(0.5);
    EXPECT_EQ(progress, 3);
}

TEST_F(RoutineTest, ARoutineWithoutAWaitEndsInsideStart) {
    int ran = 0;
    auto immediate = [](int* counter) -> Routine {
        ++*counter;
        co_return;
    };
    // An inactive object also yields 0, so the id alone does not tell a finished routine from a
    // refused one; the counter does.
    EXPECT_EQ(host_->StartRoutine(immediate(&ran)), 0u) << "nothing is left running";
    EXPECT_EQ(ran, 1);
    host.Step();
    EXPECT_EQ(ran, 1);
}

TEST_F(RoutineTest, StopRoutineById) {
    int a = 0;
    int b = 0;
    const uint64_t first = host_->StartRoutine(Steps(0.1, &a));
    host_->StartRoutine(Steps(0.1, &b));
    host_->StopRoutine(first);
    // Half a second covers both 0.1 s waits, so the routine left alone reaches 3.
    host.Advance(0.5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

}  // namespace
