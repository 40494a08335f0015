#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/game/screens/MenuTestScene.h"
#include "unit/game/screens/PackRowIcons.h"

namespace {

using menu_test::MenuTest;

// Status letters of a row: L locked, C current, D completed (done).
char Status(const PackItem& row) {
    const bool locked = row.lockedObj->ActiveSelf();
    const bool current = row.headerCurrent->ActiveSelf();
    const bool done = row.headerCompleted->ActiveSelf();
    if (locked + current + done != 1) return '?';
    return locked ? 'L' : current ? 'C' : 'D';
}

class LevelsTest : public MenuTest {
protected:
    void OpenList(int lastLevel) {
        StoreReturningPlayer(lastLevel);
        Build();
        screens->Show(LevelsScreenObj::kId);
        host.Advance(0.5);
    }
};

struct ProgressCase {
    int lastLevel;
    std::string packs;                    // one status letter per pack
    std::vector<std::string> levelIcons;  // per pack
};

TEST_F(LevelsTest, RowsAndLevelButtonsFollowTheProgress) {
    const ProgressCase cases[] = {
        {1, "CLL", {"clllllllll", "llllllllll", "llllllllll"}},
        {10, "CLL", {"dddddddddc", "llllllllll", "llllllllll"}},
        {11, "DCL", {"dddddddddd", "clllllllll", "llllllllll"}},
        {menu_test::kLevels + 1, "DDD", {"dddddddddd", "dddddddddd", "dddddddddd"}},
    };
    OpenList(1);
    for (const ProgressCase& test : cases) {
        SCOPED_TRACE("lastLevel " + std::to_string(test.lastLevel));
        session->dataInGame->lastLevel = test.lastLevel;
        levels->expandableListHandler->Refresh();
        std::string statuses;
        for (int pack = 0; pack < menu_test::kPacks; ++pack) {
            const PackItem* row = Row(pack);
            ASSERT_NE(row, nullptr);
            statuses += Status(*row);
            EXPECT_EQ(menu_test::LevelIcons(*row), test.levelIcons[static_cast<size_t>(pack)]) << "pack " << pack;
        }
        EXPECT_EQ(statuses, test.packs);
    }
}

TEST_F(LevelsTest, RowShowsItsNameAndRangeWithTenReusedButtons) {
    OpenList(1);
    const PackItem* row = Row(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->packNameText->text, "Pack 2");
    EXPECT_EQ(row->startLevelText->text, "11");
    EXPECT_EQ(row->endLevelText->text, "20");
    ASSERT_EQ(row->levelItems.size(), 10u);
    EXPECT_EQ(row->levelItems[0]->levelText->text, "11");
    EXPECT_EQ(row->levelItems[9]->ID, 19);

    levels->expandableListHandler->Refresh();
    levels->expandableListHandler->Refresh();
    EXPECT_EQ(row->levelItems.size(), 10u) << "buttons are reused, never made again";
}

TEST_F(LevelsTest, PartialLastPackShowsTheLevelsItHas) {
    OpenList(1);
    session->allLevel.resize(menu_test::kLevels - 4);
    levels->expandableListHandler->Refresh();
    const PackItem* row = Row(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(menu_test::LevelIcons(*row), "llllll");
    EXPECT_EQ(row->endLevelText->text, "30");
}

TEST_F(LevelsTest, TappingARowTwiceOpensItBy800ThenBy300) {
    OpenList(1);
    PackItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    const float closed = levels->expandableListHandler->ListItemSize().y;
    engine::RectTransform* placeholder = row->gameObject->Parent()->transform;
    Click(row->gameObject->Find("Panel"));
    host.Advance(levels->expandAnimDuration + 0.1);
    EXPECT_TRUE(row->isOpen);
    EXPECT_NEAR(placeholder->sizeDelta.y, closed + 800.0f, 0.5f);
    Click(row->gameObject->Find("Panel"));
    host.Advance(levels->expandAnimDuration + 0.1);
    EXPECT_FALSE(row->isOpen);
    EXPECT_NEAR(placeholder->sizeDelta.y, closed + 300.0f, 0.5f);
}

TEST_F(LevelsTest, LockedLevelsIgnoreTapsAndPlayedOnesStartTheirLevel) {
    OpenList(5);
    PackItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    Click(row->levelItems[7]->gameObject);
    EXPECT_EQ(screens->CurrentScreenId(), LevelsScreenObj::kId) << "level 8 is locked";
    EXPECT_EQ(session->currentLevelData, nullptr);

    Click(row->levelItems[2]->gameObject);
    EXPECT_EQ(screens->CurrentScreenId(), GameScreenObj::kId);
    ASSERT_NE(session->currentLevelData, nullptr);
    EXPECT_EQ(session->currentLevelData->ID, 3);
    EXPECT_EQ(Record().lastLevel, 5) << "a replay does not move the progress";
}

TEST_F(LevelsTest, ShowSwapsTheGearForTheBackButtonAndNamesTheList) {
    OpenList(1);
    EXPECT_EQ(HeaderLine(0), "chapters");
    EXPECT_EQ(HeaderLine(1), "<hidden>");
    EXPECT_FALSE(MenuGear()->ActiveSelf());
    EXPECT_TRUE(levels->_backButton->ActiveSelf());

    Click(levels->_backButton.Get());
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_TRUE(MenuGear()->ActiveSelf());
    EXPECT_FALSE(levels->_backButton->ActiveSelf());
    EXPECT_TRUE(screens->BackStack().empty());
}

TEST_F(LevelsTest, LaterShowsRefreshTheListBuiltOnTheFirst) {
    OpenList(1);
    const auto* list = levels->expandableListHandler.get();
    screens->Show(MenuScreenObj::kId);
    host.Advance(0.5);
    session->dataInGame->lastLevel = 11;
    screens->Show(LevelsScreenObj::kId);
    host.Advance(0.5);
    EXPECT_EQ(levels->expandableListHandler.get(), list);
    EXPECT_EQ(Status(*Row(0)), 'D');
    EXPECT_EQ(Status(*Row(1)), 'C');
}

}  // namespace
