/*
 * Drives the menu screen through a scene fixture and checks what a player sees: the header, the
 * buttons that the feature switches leave on, the achievement badge, the level that Play starts,
 * the settings panel after a reload and the spacer for tall screens. Values that shape the start
 * have to be stored before Build() or Restart(), since the menu applies them as it comes up. After
 * that the tests click and advance the host's time, because transitions and the reload end some
 * frames later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "unit/game/screens/MenuTestScene.h"

namespace {

using menu_test::MenuTest;

// Ready-to-claim achievement entries: count reached, one not.
std::vector<AchievementData> Achievements(int ready) {
    // One entry more than ready, so the last stays at a count of 0: Achievements(2) gives 1, 1, 0,
    // and a badge that counted entries would show 3.
    std::vector<AchievementData> datas(static_cast<size_t>(ready) + 1);
    for (int i = 0; i < ready; ++i) datas[static_cast<size_t>(i)].achievementObject.numCurrentAchievement = 1;
    datas.back().achievementObject.numCurrentAchievement = 0;
    return datas;
}

TEST_F(MenuTest, OpensOnTheMenuWithOneEmptyHeaderLine) {
    StoreReturningPlayer(4);
    Build();
    host.Advance(0.1);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_EQ(HeaderLine(0), "");
    EXPECT_EQ(HeaderLine(1), "<hidden>");
    EXPECT_FALSE(menu->_dailyChallengeButton->ActiveSelf());
}

TEST_F(MenuTest, FeatureSwitchesShapeTheMenuAtStart) {
    struct Case {
        bool chapters;
        bool achievements;
    };
    for (const Case test : {Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string("chapters ") + (test.chapters ? "on" : "off") + ", achievements " +
                     (test.achievements ? "on" : "off"));
        DataModel::UserDataStorage::SetIsChaptersAvailable(test.chapters);
        DataModel::UserDataStorage::SetIsAchievementsAvailable(test.achievements);
        // The first round has no canvas and builds the scene; later rounds restart it so that the
        // new switches take effect.
        if (canvas != nullptr) Restart();
        else Build();
        const engine::RectTransform* column = menu->_settingsButtonContainer.Get();
        const float authored = settings->positionHide;
        EXPECT_EQ(menu->_chaptersButton->ActiveSelf(), test.chapters);
        // Without the chapters button the column keeps three quarters of its height: 400 would
        // become 300.
        EXPECT_FLOAT_EQ(column->sizeDelta.y, test.chapters ? authored : authored / 4.0f * 3.0f);
        EXPECT_EQ(menu->_achievementsButton->ActiveSelf(), test.achievements);
        EXPECT_EQ(menu->_dailyChallengeButton->ActiveSelf(), test.achievements);
        EXPECT_EQ(menu->_packsButton->ActiveSelf(), test.chapters);
    }
}

TEST_F(MenuTest, BadgeCountsReadyRewardsOnlyWhileAchievementsAreOn) {
    struct Case {
        bool feature;
        int ready;
        bool shown;
    };
    Build();
    for (const Case test : {Case{true, 0, false}, Case{true, 2, true}, Case{false, 3, false}}) {
        SCOPED_TRACE(std::to_string(test.ready) + (test.feature ? " ready, on" : " ready, off"));
        DataModel::UserDataStorage::SetIsAchievementsAvailable(test.feature);
        // Starting from a hidden badge keeps the round with two ready rewards from leaving it on
        // for the round with the feature off.
        menu->notifAchievementObj->SetActive(false);
        achievements->achievementDatas = Achievements(test.ready);
        menu->ShowAchievementNotifi();
        EXPECT_EQ(menu->notifAchievementObj->ActiveSelf(), test.shown);
        if (test.shown) {
            EXPECT_EQ(menu->inforAchievement->text, std::to_string(test.ready));
        }
    }
}

TEST_F(MenuTest, PlayStartsTheFurthestLevelOnTheGameScreen) {
    StoreReturningPlayer(7);
    Build();
    Click(menu->gameObject->Find("Play"));
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    ASSERT_NE(session->currentLevelData, nullptr);
    EXPECT_EQ(session->currentLevelData->ID, 7);
    EXPECT_EQ(HeaderLine(0), "Level 7");
}

TEST_F(MenuTest, ShowReloadsThePanelShortlyAfter) {
    Build();
    host.Advance(0.1);
    Click(MenuGear());
    host.Advance(0.3);
    ASSERT_TRUE(settings->IsOpenSetting());
    screens->Show(MenuScreenObj::kId, true, true);
    EXPECT_TRUE(settings->IsOpenSetting()) << "the reload waits 0.02 s";
    // The extra 0.02 s steps past the delay, so the reload has run when the panel is checked.
    host.Advance(MenuScreenObj::kReloadDelay + 0.02);
    EXPECT_FALSE(settings->IsOpenSetting());
    EXPECT_FLOAT_EQ(menu->_settingsButtonContainer->anchoredPosition.y, settings->positionHide);
}

TEST_F(MenuTest, TopSpacerStaysOnlyOnScreensTallerThanAbout16By9) {
    struct Case {
        int width, height;
        bool kept;
    };
    const int savedWidth = engine::Screen::width;
    const int savedHeight = engine::Screen::height;
    // The height is about 1.78 times the width in the first case and about 2.17 times in the
    // second.
    for (const Case test : {Case{1080, 1920, false}, Case{1080, 2340, true}}) {
        SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
        if (canvas != nullptr) {
            engine::Destroy(canvas);
            host.Step();
        }
        // The size has to be set before Build(), which is when the spacer is kept or dropped.
        engine::Screen::width = test.width;
        engine::Screen::height = test.height;
        Build();
        EXPECT_EQ(game->_topLimit->ActiveSelf(), test.kept);
    }
    // The size is static and outlives the fixture, so later tests would otherwise run at 1080 x
    // 2340.
    engine::Screen::width = savedWidth;
    engine::Screen::height = savedHeight;
}

}  // namespace
