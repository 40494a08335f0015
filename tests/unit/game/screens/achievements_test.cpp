/*
 * Checks how achievement progress is counted, claimed, stored and repaired, and that the shipped
 * catalogue is well formed. The fixture builds the screen over small ladders; reports go in
 * through the static SetAchievement, and the tests read the current step, the queue of claims and
 * the stored text. Calling Build again over the same preference store plays the part of a new run,
 * which is how the tests see what was saved. The repair tests put a hand-made state into the store
 * before Build and then look at the loaded values, the warnings and the copy kept aside. The
 * switch for achievements must be on for reports to count.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/AchievementCatalogue.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/screens/AchievementLadder.h"
#include "unit/game/framework/NavigationTestScene.h"

namespace {

using Kind = AchievementsType;

using achievement_test::Ladder;

// The achievements screen alone (no look, no session) over a small catalogue and a store of its own.
class AchievementScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    }
    // The scene goes first, with a step to finish its destruction, while the preference store is
    // still open. The null check covers a test that ends before its first Build.
    void TearDown() override {
        if (canvas != nullptr) engine::Destroy(canvas);
        host.Step();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
        engine::Prefs::Close();
    }

    // Replaces any earlier scene but leaves the preference store alone, so a second call loads
    // what the first one saved. The caller steps the host afterwards, before it uses the screen.
    void Build(std::vector<AchievementGroup> groups, std::vector<Kind> oneAtATime = {}) {
        if (canvas != nullptr) engine::Destroy(canvas);
        host.Step();
        // Lives to the end of the function, so the catalogue and the one-at-a-time list, assigned
        // after AddComponent, are in place when the batch ends.
        engine::ActivationBatch batch;
        canvas = navigation_test::MakeCanvas();
        screen = engine::GameObject::Create("Achievements", canvas)->AddComponent<AchievementScreenObj>();
        screen->achievementGroups = std::move(groups);
        screen->achievementTypesShowOnlyOneFromTheList = std::move(oneAtATime);
    }
    // Only for a kind in the catalogue: GetCurrentAchievement returns null for others, and the
    // result is dereferenced unchecked. A claim or a Build changes the entry, so the tests call
    // this afresh each time.
    AchievementObject& Step(Kind kind) { return screen->GetCurrentAchievement(kind)->achievementObject; }
    // Counts kind up to its current goal.
    void Complete(Kind kind) {
        // Reports what is missing from the total, not the whole goal: with goals 1 and 5, after a
        // claim at 1, it reports 5 - 1 = 4. Call it only below the goal, because a negative
        // difference would be counted by its size and add progress.
        AchievementScreenObj::SetAchievement(kind, Step(kind).numRequestComplete - Step(kind).GetCurrentAchievement());
    }
    std::vector<std::string> Warnings() const { return log_.Warnings(); }

    testing_support::TestHost host;
    io_test::TempDir data_;
    io_test::LogRecorder log_;
    engine::GameObject* canvas = nullptr;
    AchievementScreenObj* screen = nullptr;
};

struct CountCase {
    const char* name;
    std::vector<int> reports;  // on USE_SHUFFLE, whose first goal is 3
    int progress;
    // Expected length of datasSendPopup after all the reports.
    size_t queued;
};

// Reaching the goal queues a claim, and further reports on the same step don't queue another: with
// goal 3, the third use makes the queue 1 and the fourth leaves it at 1. The report of 60 passes
// both goals, 3 and 10, yet stays on the first step with one claim, since it takes a claim to move
// on.
TEST_F(AchievementScreenTest, ReportsCountByTheirSizeAndQueueOneClaimAtTheGoal) {
    const CountCase cases[] = {
        {"two uses", {1, 1}, 2, 0},
        {"the third use", {1, 1, 1}, 3, 1},
        {"a fourth before claiming", {1, 1, 1, 1}, 4, 1},
        {"a negative report by its size", {-2}, 2, 0},
        {"one large report", {60}, 60, 1},
    };
    // Each case starts from an emptied store and a new screen; without that, the counts of one
    // case would be loaded by the next.
    for (const CountCase& c : cases) {
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        Build({Ladder(Kind::USE_SHUFFLE, {3, 10})});
        host.Step();
        for (int report : c.reports) AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, report);
        EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, c.progress) << c.name;
        EXPECT_EQ(screen->datasSendPopup.size(), c.queued) << c.name;
    }
}

// PLAYED is reported with the switch on, so its absence from the catalogue is the reason it is
// ignored; USE_SHUFFLE is in the catalogue, so there the switch is the reason.
TEST_F(AchievementScreenTest, NothingIsCountedWithTheSwitchOffOrForAKindOutsideTheCatalogue) {
    Build({Ladder(Kind::USE_SHUFFLE, {3})});
    host.Step();
    AchievementScreenObj::SetAchievement(Kind::PLAYED, 1);
    DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
    AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, 1);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, 0);
    EXPECT_EQ(screen->GetCurrentAchievement(Kind::PLAYED), nullptr);
    // Loading from an empty store doesn't write the key either, so its presence would mean that an
    // ignored report had been saved.
    EXPECT_FALSE(engine::Prefs::HasKey(AchievementScreenObj::kStoreKey));
}

// The text is compared whole, so a renamed, added or reordered member fails here. That matters
// because saved states have to stay readable in later runs. A single report on USE_SHUFFLE also
// writes the untouched PLAYED entry, with a progress of 0.
TEST_F(AchievementScreenTest, TheStoreHoldsEveryEntryAsAJsonArrayWithItsMembersInOrder) {
    Build({Ladder(Kind::USE_SHUFFLE, {3}, 30), Ladder(Kind::PLAYED, {10}, 50)});
    host.Step();
    AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, 1);
    EXPECT_EQ(engine::Prefs::GetString(AchievementScreenObj::kStoreKey),
              "{\"private_ad\":["
              "{\"achievementsType\":3,\"nameAchievement\":\"USE_SHUFFLE\",\"goldReward\":30,\"isActive\":true,\"achievementObject\":"
              "{\"achievementsType\":3,\"numCurrentAchievement\":1,\"numRequestComplete\":3,\"inforAchievement\":\"USE_SHUFFLE 3\","
              "\"level\":1,\"clickedReward\":false,\"showAchievement\":false,\"numCountedBefore\":0}},"
              "{\"achievementsType\":10,\"nameAchievement\":\"PLAYED\",\"goldReward\":50,\"isActive\":true,\"achievementObject\":"
              "{\"achievementsType\":10,\"numCurrentAchievement\":0,\"numRequestComplete\":10,\"inforAchievement\":\"PLAYED 10\","
              "\"level\":1,\"clickedReward\":false,\"showAchievement\":false,\"numCountedBefore\":0}}]}");
    // A new run reads it back.
    Build({Ladder(Kind::USE_SHUFFLE, {3}, 30), Ladder(Kind::PLAYED, {10}, 50)});
    host.Step();
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, 1);
    // What the screen writes itself must load without any repair.
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(AchievementScreenTest, TheBadgeCountsReadyStepsOfInactiveKindsAndNotClaimedOnes) {
    // A function rather than a variable, because both runs need the same fresh catalogue and Build
    // moves its argument into the screen.
    const auto catalogue = [] { return std::vector<AchievementGroup>{Ladder(Kind::BUY_HINT_ONE_LETTER, {1, 5}), Ladder(Kind::BUY_SHUFFLE, {1, 5}),
                                                                     Ladder(Kind::PLAYED, {1, 5})}; };
    Build(catalogue(), {Kind::BUY_HINT_ONE_LETTER, Kind::BUY_SHUFFLE});
    host.Step();
    Complete(Kind::BUY_HINT_ONE_LETTER);
    Complete(Kind::PLAYED);
    // BUY_HINT_ONE_LETTER and PLAYED have each reached their first goal of 1; BUY_SHUFFLE still
    // stands at 0.
    ASSERT_EQ(screen->numberAchievementComplete(), 2);
    // The claim hands the one-at-a-time list on to BUY_SHUFFLE; a new run starts at its first kind.
    ASSERT_TRUE(screen->ClaimReward(Kind::BUY_HINT_ONE_LETTER));
    // BUY_HINT_ONE_LETTER left the count with its claim, as its next goal is 5. BUY_SHUFFLE now
    // takes its place, so the count is 2 again, made up of other kinds.
    Complete(Kind::BUY_SHUFFLE);
    Build(catalogue(), {Kind::BUY_HINT_ONE_LETTER, Kind::BUY_SHUFFLE});
    host.Step();
    // Shows that the kind is inactive after the new start, without which the count below would say
    // nothing about inactive kinds.
    EXPECT_FALSE(screen->GetCurrentAchievement(Kind::BUY_SHUFFLE)->isActive);
    EXPECT_EQ(screen->numberAchievementComplete(), 2);  // BUY_SHUFFLE, inactive, and PLAYED
}

TEST_F(AchievementScreenTest, ALadderPaysItsLastStepOnceAndThenStaysFinished) {
    Build({Ladder(Kind::WIN_GAME, {1, 2})});
    host.Step();
    Complete(Kind::WIN_GAME);
    ASSERT_TRUE(screen->ClaimReward(Kind::WIN_GAME));
    // Removes the claim queued for the first step, so the size checked below belongs to the last
    // step alone.
    screen->datasSendPopup.clear();
    ASSERT_EQ(Step(Kind::WIN_GAME).level, 2);

    // The first step carried a count of 1 over, so this makes a total of 3 against the last goal
    // of 2. The step's own progress is 2, the value that must stand still once the ladder is
    // finished.
    AchievementScreenObj::SetAchievement(Kind::WIN_GAME, 2);
    EXPECT_EQ(screen->datasSendPopup.size(), 1u) << "the last step's claim is queued like any other";
    EXPECT_EQ(screen->numberAchievementComplete(), 1);
    const std::optional<AchievementData> paid = screen->ClaimReward(Kind::WIN_GAME);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->goldReward, 50);
    // With no step left to pay, ClaimReward returns an empty optional; callers have to test the
    // result before reading the gold.
    EXPECT_FALSE(screen->ClaimReward(Kind::WIN_GAME)) << "paid once";
    // There is no third step to move to, so the level stays at 2 and clickedReward is what marks
    // the ladder as finished. It also takes the step out of the badge count, although its goal is
    // still met.
    EXPECT_EQ(Step(Kind::WIN_GAME).level, 2);
    EXPECT_TRUE(Step(Kind::WIN_GAME).clickedReward);
    EXPECT_EQ(screen->numberAchievementComplete(), 0);

    screen->datasSendPopup.clear();
    // One more report after the last payment must change neither the progress nor the queue.
    AchievementScreenObj::SetAchievement(Kind::WIN_GAME, 1);
    EXPECT_EQ(Step(Kind::WIN_GAME).numCurrentAchievement, 2) << "a finished ladder counts no more";
    EXPECT_TRUE(screen->datasSendPopup.empty());
    // Finished, also in the next run.
    Build({Ladder(Kind::WIN_GAME, {1, 2})});
    host.Step();
    EXPECT_TRUE(Step(Kind::WIN_GAME).clickedReward);
    EXPECT_EQ(screen->numberAchievementComplete(), 0);
    EXPECT_TRUE(Warnings().empty());
}

// A claim on one kind makes it inactive and the next in the list active, and after the last it
// starts over: index 0, then 1, then 0 again. Each kind keeps its own step while it waits.
TEST_F(AchievementScreenTest, TheOneAtATimeListKeepsEachClaimAndGoesRoundWithinTheList) {
    Build({Ladder(Kind::BUY_HINT_ONE_LETTER, {1, 5, 9}), Ladder(Kind::BUY_SHUFFLE, {1, 5, 9})}, {Kind::BUY_HINT_ONE_LETTER, Kind::BUY_SHUFFLE});
    host.Step();
    Complete(Kind::BUY_HINT_ONE_LETTER);
    ASSERT_TRUE(screen->ClaimReward(Kind::BUY_HINT_ONE_LETTER));
    // An index into the one-at-a-time list, not an AchievementsType value: 1 is BUY_SHUFFLE, the
    // second of the two.
    EXPECT_EQ(screen->currentAchievementsType, 1);
    EXPECT_EQ(Step(Kind::BUY_HINT_ONE_LETTER).level, 2) << "the claim survives the rebuild";
    EXPECT_FALSE(screen->GetCurrentAchievement(Kind::BUY_HINT_ONE_LETTER)->isActive);
    EXPECT_TRUE(screen->GetCurrentAchievement(Kind::BUY_SHUFFLE)->isActive);

    Complete(Kind::BUY_SHUFFLE);
    ASSERT_TRUE(screen->ClaimReward(Kind::BUY_SHUFFLE));
    EXPECT_EQ(screen->currentAchievementsType, 0);
    EXPECT_TRUE(screen->GetCurrentAchievement(Kind::BUY_HINT_ONE_LETTER)->isActive);
    EXPECT_EQ(Step(Kind::BUY_SHUFFLE).level, 2);
    // Its turn has come round again, so reports count towards its second step, starting from a
    // progress of 0.
    AchievementScreenObj::SetAchievement(Kind::BUY_HINT_ONE_LETTER, 1);
    EXPECT_EQ(Step(Kind::BUY_HINT_ONE_LETTER).numCurrentAchievement, 1);
}

// Total = numCountedBefore + numCurrentAchievement. Four uses against goal 3 are claimed as 4
// before and 0 current; 5 more give 9 of 10, one more gives 10, and the next claim carries 10 on.
// If a claim reset the total, the second step would need ten further uses instead of six.
TEST_F(AchievementScreenTest, AClaimCarriesTheCountOnSoThatEveryGoalIsThePlayersTotal) {
    Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
    host.Step();
    AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, 4);
    ASSERT_TRUE(screen->ClaimReward(Kind::USE_SHUFFLE));
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 2);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCountedBefore, 4) << "the use past the goal counts on";
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCurrentAchievement, 0);
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).GetCurrentAchievement(), 4);

    // Drops the claim for goal 3, so the 1 expected below can come only from reaching 10.
    screen->datasSendPopup.clear();
    AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, 5);
    EXPECT_FALSE(Step(Kind::USE_SHUFFLE).CheckCompleteAchievement()) << "9 of 10";
    AchievementScreenObj::SetAchievement(Kind::USE_SHUFFLE, 1);
    EXPECT_TRUE(Step(Kind::USE_SHUFFLE).CheckCompleteAchievement());
    EXPECT_EQ(screen->datasSendPopup.size(), 1u);
    ASSERT_TRUE(screen->ClaimReward(Kind::USE_SHUFFLE));
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).numCountedBefore, 10);

    // A new run reads the total back as it was.
    Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
    host.Step();
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).level, 3);
    // The third step starts with 10 before and nothing of its own, so the total read back is still
    // 10.
    EXPECT_EQ(Step(Kind::USE_SHUFFLE).GetCurrentAchievement(), 10);
    EXPECT_TRUE(Warnings().empty());
}

// One stored entry of USE_SHUFFLE (ladder 3, 10, 30) with some members replaced; without a count
// before its step, as stored before counts were carried on, when before is empty.
std::string StoredShuffle(const std::string& type, const std::string& progress, const std::string& goal, const std::string& level,
                          const std::string& before = "") {
    // The arguments are pasted in as raw JSON, so a caller can pass a quoted word where a number
    // belongs. The name, text and gold of 9999 differ from the catalogue on purpose: a value of 50
    // after loading shows that the reward came from there.
    return "{\"private_ad\":[{\"achievementsType\":" + type + ",\"nameAchievement\":\"x\",\"goldReward\":9999,\"isActive\":true,"
           "\"achievementObject\":{\"achievementsType\":" + type + ",\"numCurrentAchievement\":" + progress + ",\"numRequestComplete\":" +
           goal + ",\"inforAchievement\":\"x\",\"level\":" + level + ",\"clickedReward\":false,\"showAchievement\":false" +
           (before.empty() ? "" : ",\"numCountedBefore\":" + before) + "}}]}";
}

// Expected values after loading, whatever the stored text says.
struct RepairCase {
    const char* name;
    std::string stored;
    int progress;
    int level;
    int before;           // the count read before the step
    const char* warning;  // a fragment of a warning; null for none
};

// Goals, texts and gold follow the catalogue; progress, step and the count before are taken from
// the store where they fit the ladder. The count before must be 0 on step 1 and at least the
// previous goal on later steps. A missing count is filled in without a warning, an impossible one
// with a warning.
TEST_F(AchievementScreenTest, DamagedStoredStateIsRepairedFromTheCatalogueAndLogged) {
    // Traced with goals 3, 10, 30: a sound step 2 without a count before gets 3, the goal of step
    // 1, while a stored 4 is kept. Step 7 becomes 3, so its count before becomes 10 and its
    // progress of 4 stays. Step 3 with a count of 5 is raised to 10. The unknown kind is dropped,
    // which leaves USE_SHUFFLE at its start.
    const RepairCase cases[] = {
        {"sound", StoredShuffle("3", "2", "10", "2"), 2, 2, 3, nullptr},
        {"sound, counting on from the step before", StoredShuffle("3", "2", "10", "2", "4"), 2, 2, 4, nullptr},
        {"a goal, gold and text of its own", StoredShuffle("3", "2", "1", "1"), 2, 1, 0, nullptr},
        {"an unknown kind", StoredShuffle("42", "2", "3", "1"), 0, 1, 0, "kind 42, not in the catalogue; dropped"},
        {"negative progress", StoredShuffle("3", "-5", "3", "1"), 0, 1, 0, "USE_SHUFFLE progress -5 is negative; read as 0"},
        {"a step past the ladder", StoredShuffle("3", "4", "3", "7"), 4, 3, 10, "USE_SHUFFLE step 7 is outside its ladder of 3; read as 3"},
        {"a step before the ladder", StoredShuffle("3", "1", "3", "0"), 1, 1, 0, "USE_SHUFFLE step 0 is outside its ladder of 3; read as 1"},
        {"a count before the first step", StoredShuffle("3", "2", "3", "1", "7"), 2, 1, 0,
         "USE_SHUFFLE count before step 1 is 7; read as 0"},
        {"a count below the goal of the step before", StoredShuffle("3", "2", "30", "3", "5"), 2, 3, 10,
         "USE_SHUFFLE count before step 3 is 5; read as 10"},
        {"a member of the wrong type", StoredShuffle("3", "\"many\"", "3", "1"), 0, 1, 0, "numCurrentAchievement' is unreadable"},
        {"unparsable text", "{\"private_ad\":[{", 0, 1, 0, "is unreadable; kept as 'achievement.damaged-1'"},
    };
    for (const RepairCase& c : cases) {
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        engine::Prefs::SetString(AchievementScreenObj::kStoreKey, c.stored);
        // From here the log holds only what this load says.
        log_.Clear();
        Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
        host.Step();
        const AchievementData& data = *screen->GetCurrentAchievement(Kind::USE_SHUFFLE);
        EXPECT_EQ(data.achievementObject.numCurrentAchievement, c.progress) << c.name;
        EXPECT_EQ(data.achievementObject.level, c.level) << c.name;
        EXPECT_EQ(data.achievementObject.numCountedBefore, c.before) << c.name;
        // Levels start at 1, the list at 0. In the third case the stored goal is 1, yet 3 is
        // expected, since the ladder decides.
        EXPECT_EQ(data.achievementObject.numRequestComplete, (std::vector<int>{3, 10, 30})[static_cast<size_t>(c.level - 1)]) << c.name;
        EXPECT_EQ(data.goldReward, 50) << c.name;
        const std::vector<std::string> warnings = Warnings();
        if (c.warning == nullptr) {
            EXPECT_TRUE(warnings.empty()) << c.name;
            continue;
        }
        // Searches all lines, because one load can log the repair and also the note about the copy
        // kept aside.
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&c](const std::string& line) { return line.find(c.warning) != std::string::npos; }))
            << c.name;
        // The repaired state is stored at once: the next run reads it without a word.
        log_.Clear();
        Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
        host.Step();
        EXPECT_TRUE(Warnings().empty()) << c.name;
        // Together with the empty log, this shows that the repair kept the progress and didn't
        // just reset the state.
        EXPECT_EQ(screen->GetCurrentAchievement(Kind::USE_SHUFFLE)->achievementObject.numCurrentAchievement, c.progress) << c.name;
    }
    // Relies on the unparsable case being the last in the list: each round empties the store, so
    // only the copy from the final one is left here.
    EXPECT_EQ(engine::Prefs::GetString("achievement.damaged-1"), "{\"private_ad\":[{");
}

// A state with a member replaced stays as it was under the first free "achievement.damaged-N",
// once, before the repair is stored; a sound state, or one stored before counts were carried on
// from step to step, is not copied.
TEST_F(AchievementScreenTest, AStateWithAMemberReplacedIsKeptAsideAsStoredBeforeTheRepair) {
    struct Case {
        const char* name;
        std::string stored;
        const char* aside;  // the copy's key; null for none
        // When true, the test fills the first key beforehand, and the copy has to go to the next
        // number without overwriting it.
        bool earlierCopy = false;  // "achievement.damaged-1" is taken
    };
    const Case cases[] = {
        {"sound", StoredShuffle("3", "2", "10", "2", "4"), nullptr},
        {"stored before counts were carried on", StoredShuffle("3", "2", "10", "2"), nullptr},
        {"an unknown kind", StoredShuffle("42", "2", "3", "1"), "achievement.damaged-1"},
        {"negative progress", StoredShuffle("3", "-5", "3", "1"), "achievement.damaged-1"},
        {"a step past the ladder", StoredShuffle("3", "4", "3", "7"), "achievement.damaged-1"},
        {"a count below the goal of the step before", StoredShuffle("3", "2", "30", "3", "5"), "achievement.damaged-1"},
        {"a member of the wrong type", StoredShuffle("3", "\"many\"", "3", "1"), "achievement.damaged-1"},
        {"the first copy taken", StoredShuffle("3", "-5", "3", "1"), "achievement.damaged-2", true},
    };
    // Runs every state twice: the first load may make one copy, the second must make none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
        engine::Prefs::SetString(AchievementScreenObj::kStoreKey, c.stored);
        if (c.earlierCopy) engine::Prefs::SetString("achievement.damaged-1", "an earlier one");
        log_.Clear();
        Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
        host.Step();
        // The key a surplus copy would land in: number 2 as a rule, number 3 when number 1 is
        // already taken.
        const std::string next = c.earlierCopy ? "achievement.damaged-3" : "achievement.damaged-2";
        EXPECT_FALSE(engine::Prefs::HasKey(next)) << "one copy";
        if (c.aside == nullptr) {
            EXPECT_FALSE(engine::Prefs::HasKey("achievement.damaged-1"));
            EXPECT_TRUE(Warnings().empty());
            continue;
        }
        // Compared with the whole original text, so the member that was replaced can still be
        // found in the copy.
        EXPECT_EQ(engine::Prefs::GetString(c.aside), c.stored) << "the state as stored";
        // The note about the copy comes after the messages on single members, so it is the last
        // line; a warning logged later during loading would break this check.
        EXPECT_EQ(Warnings().back(), std::string("AchievementScreenObj: stored 'achievement' as it was is kept as '") + c.aside + "'");
        EXPECT_NE(engine::Prefs::GetString(AchievementScreenObj::kStoreKey), c.stored) << "the repair is stored";
        if (c.earlierCopy) {
            // The earlier copy must survive untouched.
            EXPECT_EQ(engine::Prefs::GetString("achievement.damaged-1"), "an earlier one");
        }
        Build({Ladder(Kind::USE_SHUFFLE, {3, 10, 30})});
        host.Step();
        EXPECT_FALSE(engine::Prefs::HasKey(next)) << "the repaired state is not copied";
    }
}

// The key holds a value of another type, which has no text to parse. The value is kept under the
// damaged key, and a new state takes its place.
TEST_F(AchievementScreenTest, AnIntegerStoredAsTheStateIsKeptAsideAndLogged) {
    engine::Prefs::SetInt(AchievementScreenObj::kStoreKey, 7);
    Build({Ladder(Kind::USE_SHUFFLE, {3})});
    host.Step();
    const std::vector<std::string> warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("is the integer 7, not a record; kept as 'achievement.damaged-1'") != std::string::npos;
    }));
    // The copy stays an integer; the default of -1 would show that the key is missing.
    EXPECT_EQ(engine::Prefs::GetInt("achievement.damaged-1", -1), 7);
    EXPECT_FALSE(GameManager::StoredAsInteger(AchievementScreenObj::kStoreKey)) << "the fresh state is stored";
}

// A row of a kind the store does not know stays in the file as it was, under "achievement.damaged-1".
TEST_F(AchievementScreenTest, AStateOfAnUnknownKindIsKeptAsideAsItIsAndLogged) {
    // The row is written through a separate database connection, so Prefs is closed first and
    // opened again afterwards.
    engine::Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data_.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The text in this row would parse as an empty list of entries, so it is the row's kind, not
    // its content, that makes the screen set it aside.
    ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs VALUES('achievement', 5, NULL, '{\"private_ad\":[]}')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
    Build({Ladder(Kind::USE_SHUFFLE, {3})});
    host.Step();
    const std::vector<std::string> warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return line.find("is a value of an unknown kind, not a record; kept as 'achievement.damaged-1'") != std::string::npos;
    }));
    // Checks the kind and not a text, since the copy has to keep the kind it was stored with.
    EXPECT_EQ(engine::Prefs::KindOf("achievement.damaged-1"), engine::Prefs::Kind::Other);
    EXPECT_EQ(engine::Prefs::KindOf(AchievementScreenObj::kStoreKey), engine::Prefs::Kind::Text) << "the fresh state is stored";
}

// Guards the catalogue data against slips when a ladder is edited. Ten groups in total, with each
// kind from 1 to 10 found among them, also means that no kind appears twice.
TEST(AchievementCatalogue, EveryKindHasALadderOfLongGoalsWithTheGoalInItsTexts) {
    const std::vector<AchievementGroup> groups = AchievementCatalogue::Make();
    ASSERT_EQ(groups.size(), 10u);
    for (int kind = 1; kind <= 10; ++kind) {
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [kind](const AchievementGroup& g) { return static_cast<int>(g.achievementsType) == kind; });
        // Stops the test before the iterator is dereferenced for a kind that wasn't found.
        ASSERT_NE(group, groups.end()) << kind;
        EXPECT_TRUE(group->isActive);
        EXPECT_GT(group->goldReward, 0);
        EXPECT_FALSE(group->nameAchievement.empty());
        ASSERT_GE(group->achievementObjects.size(), static_cast<size_t>(AchievementCatalogue::kMinSteps));
        // Starts at 0, so the first goal must be positive, and each later one must exceed the goal
        // before it. Equal goals fail too: the carried total would already meet the next step at
        // the moment of the claim.
        int previous = 0;
        for (size_t i = 0; i < group->achievementObjects.size(); ++i) {
            const AchievementObject& step = group->achievementObjects[i];
            EXPECT_EQ(step.level, static_cast<int>(i) + 1);
            EXPECT_EQ(step.achievementsType, kind);
            EXPECT_GT(step.numRequestComplete, previous) << "goals rise";
            // The text carries its goal as written digits, so changing a goal means changing its
            // text as well.
            EXPECT_NE(step.inforAchievement.find(std::to_string(step.numRequestComplete)), std::string::npos) << step.inforAchievement;
            previous = step.numRequestComplete;
        }
        EXPECT_GE(group->achievementObjects.front().numRequestComplete, 3) << "not a matter of minutes";
    }
}

}  // namespace
