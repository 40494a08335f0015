/*
 * Checks the level list screen: how pack rows and level buttons follow the player's progress, how
 * rows open and close, and how the header changes with the screen. OpenList stores the progress,
 * builds the menu scene and shows the list; tests then change the session's data and refresh, or
 * tap a row and wait out its animation. Row looks a row up by pack index, which matters because
 * rows are pooled: one row object can serve different packs while the list scrolls.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
    // The booleans add up as 0 or 1, so no active marker, or more than one, gives '?', which
    // matches no expected status.
    if (locked + current + done != 1) return '?';
    return locked ? 'L' : current ? 'C' : 'D';
}

// The active level buttons of the row that lie wholly inside the row, the part its mask shows.
int LevelButtonsShown(const PackItem& row) {
    int shown = 0;
    for (const engine::Ref<LevelItem>& item : row.levelItems) {
        // Empty slots and switched-off buttons don't count, as a pack can have fewer levels than
        // the row has buttons.
        if (!item || !item->gameObject->ActiveSelf()) continue;
        engine::Vector2 corners[4];
        item->transform->GetWorldCorners(corners);
        // All four corners must lie inside the row, so a button that is cut off by a partly opened
        // row adds nothing.
        shown += std::all_of(corners, corners + 4, [&](engine::Vector2 corner) { return row.transform->ContainsWorldPoint(corner); });
    }
    return shown;
}

class LevelsTest : public MenuTest {
protected:
    // The list over packs packs (those past the catalogue's three have no levels).
    void OpenList(int lastLevel, int packs = menu_test::kPacks) {
        // The order matters: the record must be stored before the scene is built, and the extra
        // packs added before the first show, which builds the list.
        StoreReturningPlayer(lastLevel);
        Build();
        // With packs at 12 this adds "Pack 4" to "Pack 12" at indices 3 to 11.
        for (int pack = menu_test::kPacks; pack < packs; ++pack) session->packsData.push_back({"Pack " + std::to_string(pack + 1), pack});
        screens->Show(LevelsScreenObj::kId);
        host.Advance(0.5);
    }
    // Taps the row of pack index and lets it open or close.
    void TapRow(int index) {
        ASSERT_NE(Row(index), nullptr) << "pack " << index;
        Click(Row(index)->gameObject->Find("Panel"));
        // Waits slightly longer than the animation, so heights are read at rest.
        host.Advance(levels->expandAnimDuration + 0.1);
    }
    // The height that changes belongs to the row's parent, the list's own item around it.
    float Height(int index) const { return Row(index)->gameObject->Parent()->transform->sizeDelta.y; }
    float Closed() const { return levels->expandableListHandler->ListItemSize().y; }
};

// Rows use the capital letters of Status. The level icons use small ones, one per button: l
// locked, c current, d done.
struct ProgressCase {
    int lastLevel;
    std::string packs;                    // one status letter per pack
    std::vector<std::string> levelIcons;  // per pack
};

TEST_F(LevelsTest, RowsAndLevelButtonsFollowTheProgress) {
    // Packs hold ten levels. At lastLevel 10 the first pack is still current, its last level being
    // open; 11 completes it and moves on to the second. One past the last level leaves no current
    // pack at all.
    const ProgressCase cases[] = {
        {1, "CLL", {"clllllllll", "llllllllll", "llllllllll"}},
        {10, "CLL", {"dddddddddc", "llllllllll", "llllllllll"}},
        {11, "DCL", {"dddddddddd", "clllllllll", "llllllllll"}},
        {menu_test::kLevels + 1, "DDD", {"dddddddddd", "dddddddddd", "dddddddddd"}},
    };
    OpenList(1);
    for (const ProgressCase& test : cases) {
        SCOPED_TRACE("lastLevel " + std::to_string(test.lastLevel));
        // The list is opened once and then refreshed, so each case also shows that rows drop the
        // state of the case before.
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
    // The pack at index 1 covers levels 11 to 20.
    EXPECT_EQ(row->endLevelText->text, "20");
    ASSERT_EQ(row->levelItems.size(), 10u);
    EXPECT_EQ(row->levelItems[0]->levelText->text, "11");
    // The button's ID counts from zero: the tenth button of this pack stands for level 20 and has
    // ID 19.
    EXPECT_EQ(row->levelItems[9]->ID, 19);

    levels->expandableListHandler->Refresh();
    levels->expandableListHandler->Refresh();
    EXPECT_EQ(row->levelItems.size(), 10u) << "buttons are reused, never made again";
}

TEST_F(LevelsTest, PartialLastPackShowsTheLevelsItHas) {
    OpenList(1);
    // Leaves 26 levels, so the third pack has 21 to 26 and shows six buttons. Its end label still
    // gives the full range's 30.
    session->allLevel.resize(menu_test::kLevels - 4);
    levels->expandableListHandler->Refresh();
    const PackItem* row = Row(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(menu_test::LevelIcons(*row), "llllll");
    EXPECT_EQ(row->endLevelText->text, "30");
}

TEST_F(LevelsTest, TappingARowOpensItBy800AndTappingItOpenClosesIt) {
    OpenList(1);
    const PackItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    TapRow(0);
    EXPECT_TRUE(row->IsExpanded);
    EXPECT_NEAR(Height(0), Closed() + 800.0f, 0.5f);
    EXPECT_EQ(LevelButtonsShown(*row), 10);
    TapRow(0);
    EXPECT_FALSE(row->IsExpanded);
    EXPECT_NEAR(Height(0), Closed(), 0.5f);
    // A third tap shows that the 800 is added to the closed height anew and does not pile up over
    // repeated openings.
    TapRow(0);
    EXPECT_TRUE(row->IsExpanded);
    EXPECT_NEAR(Height(0), Closed() + 800.0f, 0.5f);
}

TEST_F(LevelsTest, ARowClosedByAnotherOpeningOpensFullyAgain) {
    OpenList(1);
    const PackItem* first = Row(0);
    ASSERT_NE(first, nullptr);
    TapRow(0);
    // Opening the second row closes the first without a tap on it.
    TapRow(1);
    EXPECT_FALSE(first->IsExpanded);
    EXPECT_NEAR(Height(0), Closed(), 0.5f);
    EXPECT_NEAR(Height(1), Closed() + 800.0f, 0.5f);

    // The first row was closed by the list and not by its own tap, so this checks that one tap is
    // enough to open it again at full height.
    TapRow(0);
    EXPECT_TRUE(first->IsExpanded);
    EXPECT_FALSE(Row(1)->IsExpanded);
    EXPECT_NEAR(Height(0), Closed() + 800.0f, 0.5f);
    EXPECT_NEAR(Height(1), Closed(), 0.5f);
    EXPECT_EQ(LevelButtonsShown(*first), 10);
}

TEST_F(LevelsTest, ARowReusedForAnotherPackTakesThatPacksClosedState) {
    // Twelve packs make the list long enough for scrolling to send rows back to the pool.
    OpenList(1, 12);
    const PackItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    TapRow(0);
    ASSERT_TRUE(row->IsExpanded);
    // Down the list until the open pack's row has gone back to the pool and come out for another.
    engine::RectTransform* content = levels->packListContainer.Get();
    // Scrolls 100 units a step, at most 2000, until this row object is active again for another
    // pack. If that does not happen, the assertions after the loop fail.
    for (int step = 1; step <= 20 && (row->Index == 0 || !row->gameObject->ActiveInHierarchy()); ++step) {
        content->anchoredPosition.y = 100.0f * static_cast<float>(step);
        host.Step();
    }
    ASSERT_NE(row->Index, 0);
    // Confirms that the list now gives out this same object for the new pack.
    ASSERT_EQ(Row(row->Index), row);
    const int pack = row->Index;
    EXPECT_EQ(row->packNameText->text, "Pack " + std::to_string(pack + 1));
    // The open state belongs to the pack and not to the row object, so the reused row must not
    // bring it along.
    EXPECT_FALSE(row->IsExpanded);

    TapRow(pack);
    EXPECT_TRUE(row->IsExpanded);
    EXPECT_NEAR(Height(pack), Closed() + 800.0f, 0.5f);
}

TEST_F(LevelsTest, LockedLevelsIgnoreTapsAndPlayedOnesStartTheirLevel) {
    // At lastLevel 5, levels 1 to 4 are done, 5 is current and 6 to 10 are locked.
    OpenList(5);
    PackItem* row = Row(0);
    ASSERT_NE(row, nullptr);
    Click(row->levelItems[7]->gameObject);
    EXPECT_EQ(screens->CurrentScreenId(), LevelsScreenObj::kId) << "level 8 is locked";
    EXPECT_EQ(session->currentLevelData, nullptr);

    Click(row->levelItems[2]->gameObject);
    EXPECT_EQ(screens->CurrentScreenId(), GameScreenObj::kId);
    ASSERT_NE(session->currentLevelData, nullptr);
    // Level data counts from one, unlike the buttons' IDs: the button at index 2 starts level 3.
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
    // Going back must use up the history and not add the list to it.
    EXPECT_TRUE(screens->BackStack().empty());
}

TEST_F(LevelsTest, LaterShowsRefreshTheListBuiltOnTheFirst) {
    OpenList(1);
    // Kept just to compare addresses: a later show must go on using the same list handler.
    const auto* list = levels->expandableListHandler.get();
    screens->Show(MenuScreenObj::kId);
    host.Advance(0.5);
    // The progress changes while the list is hidden, and the test calls no Refresh, so the new
    // statuses can only come from the second show.
    session->dataInGame->lastLevel = 11;
    screens->Show(LevelsScreenObj::kId);
    host.Advance(0.5);
    EXPECT_EQ(levels->expandableListHandler.get(), list);
    EXPECT_EQ(Status(*Row(0)), 'D');
    EXPECT_EQ(Status(*Row(1)), 'C');
}

}  // namespace
