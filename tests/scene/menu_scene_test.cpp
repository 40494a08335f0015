/*
 * Walks through the menu, the pack list and the settings panel by touch, on the menu test scene
 * and not the full game scene. A test stores the player's progress first, then calls Build, then
 * taps; the record is read back to see what a tap changed. Screen switches and panel moves are
 * animated, so Tap runs the host on for a while before returning. One test goes below single
 * buttons and samples the settings column point by point with raycasts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "support/TouchDriver.h"
#include "unit/game/screens/MenuTestScene.h"

namespace {

// The player's paths through the menu, the pack list and the settings panel, by touch.
class MenuScene : public menu_test::MenuTest {
protected:
    // The null check stops a missing button here, but it ends this helper alone and not the test
    // that called it.
    void Tap(const engine::GameObject* object, double settle = 0.5) {
        ASSERT_NE(object, nullptr);
        touch.Tap(object->transform->GetWorldCenter());
        host.Advance(settle);
    }
    // Opens the pack list from the menu's settings panel.
    void OpenPackList() {
        Tap(MenuGear());
        Tap(ColumnButton(menu, "Chapters"));
        ASSERT_EQ(VisibleScreen(), LevelsScreenObj::kId);
    }
    // Opens pack's row and taps its level at position (0-based within the pack).
    void TapLevel(int pack, int position) {
        PackItem* row = Row(pack);
        ASSERT_NE(row, nullptr);
        // The row has to finish opening before the level is tapped, because its items move as it
        // expands. It stays open afterwards, so a test can tap another level of the same pack
        // directly.
        Tap(row->gameObject->Find("Panel"), levels->expandAnimDuration + 0.2);
        Tap(row->levelItems[static_cast<size_t>(position)]->gameObject);
    }

    testing_support::TouchDriver touch{host};
};

TEST_F(MenuScene, FirstStartOpensTheMenuAndPlayStartsLevelOne) {
    Build();
    host.Advance(0.2);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_EQ(Record().lastLevel, 1);
    Tap(menu->gameObject->Find("Play"));
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    ASSERT_NE(session->currentLevelData, nullptr);
    EXPECT_EQ(session->currentLevelData->ID, 1);
    EXPECT_EQ(HeaderLine(0), "Level 1");
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(MenuScene, PackListOpensAtTheCurrentPackAndPlaysTheCurrentLevel) {
    // Must come before Build, which brings the scene up on the stored record. With ten levels in a
    // pack, a last level of 11 means that pack 0 is complete, pack 1 is current and pack 2 is
    // locked.
    StoreReturningPlayer(11);
    Build();
    OpenPackList();
    EXPECT_TRUE(Row(0)->headerCompleted->ActiveSelf());
    EXPECT_TRUE(Row(1)->headerCurrent->ActiveSelf());
    EXPECT_TRUE(Row(2)->lockedObj->ActiveSelf());
    // Position 0 of pack 1 is the eleventh level overall, which gives the ID 11 below.
    TapLevel(1, 0);
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    EXPECT_EQ(session->currentLevelData->ID, 11);
}

TEST_F(MenuScene, WonLevelIsReplayedFromTheListAndTheBackKeyReturnsToIt) {
    StoreReturningPlayer(5);
    Build();
    OpenPackList();
    // Position 7 is level 8, beyond the last level of 5. The tap opens the row but must not leave
    // the list.
    TapLevel(0, 7);
    EXPECT_EQ(VisibleScreen(), LevelsScreenObj::kId) << "level 8 is locked";
    // The row is already open from the tap before; going through TapLevel again would tap its
    // header a second time.
    Tap(Row(0)->levelItems[1]->gameObject);
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    EXPECT_EQ(session->currentLevelData->ID, 2);
    // Opening level 2 again must not pull the stored progress back from 5.
    EXPECT_EQ(Stored().lastLevel, 5);

    // The level was chosen from the list, so the first press returns there and the second one
    // reaches the menu.
    engine::Input::InjectBackKey();
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), LevelsScreenObj::kId);
    engine::Input::InjectBackKey();
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
}

TEST_F(MenuScene, PanelClosesForAnyButtonAndForAPopup) {
    StoreReturningPlayer(3);
    Build();
    Tap(MenuGear());
    ASSERT_TRUE(settings->IsOpenSetting());
    EXPECT_TRUE(ColumnButton(menu, "Music")->ActiveInHierarchy());
    Tap(menu->gameObject->Find("Play"));
    EXPECT_FALSE(settings->IsOpenSetting()) << "the play button raises the any-button event";

    // Play has led to the game screen, so the panel is now opened by that screen's own gear.
    Tap(GameGear());
    ASSERT_TRUE(settings->IsOpenSetting());
    popups->Show("win");
    EXPECT_FALSE(settings->IsOpenSetting());
    // No frame is stepped after the popup is shown, so the column must jump to its hidden position
    // at once and not slide there.
    EXPECT_FLOAT_EQ(game->_settingsButtonContainer->anchoredPosition.y, settings->positionHide);
}

// The dropped column is one framed panel: every point from its first button's top to its last
// button's bottom, across its width, is the column's, not the title or the screen behind it; closed,
// none of it is left under the header.
TEST_F(MenuScene, OpenSettingsColumnIsOnePanelAndClosedLeavesNothing) {
    StoreReturningPlayer(3);
    Build();
    host.Advance(0.5);
    const engine::GameObject* column = menu->_settingsButtonContainer->gameObject;
    const engine::GameObject* first = ColumnButton(menu, "Music");
    const engine::GameObject* last = ColumnButton(menu, "Rate");
    // Takes the topmost object that a touch at this point would hit and climbs its parents; the
    // point belongs to the column if the column is on that path. A ray that hits nothing gives
    // false.
    auto columnAt = [column](engine::Vector2 world) {
        for (const engine::GameObject* o = engine::EventSystem::Raycast(world); o != nullptr; o = o->Parent()) {
            if (o == column) return true;
        }
        return false;
    };
    Tap(MenuGear());
    ASSERT_TRUE(settings->IsOpenSetting());
    // From the open column's first button's top to its last one's bottom, across the column.
    engine::Vector2 top[4], bottom[4], across[4];
    // Corners are taken while the panel is open and kept. The closed check then looks at the very
    // same world points, even though the buttons themselves have moved away.
    first->transform->GetWorldCorners(top);
    last->transform->GetWorldCorners(bottom);
    column->transform->GetWorldCorners(across);
    auto samples = [&](const std::function<void(engine::Vector2, const std::string&)>& check) {
        constexpr int kRows = 120;
        for (int row = 0; row < kRows; ++row) {
            // Each sample sits in the middle of its row: row 0 lies 0.5/120 of the height below
            // the top edge and row 119 the same distance above the bottom, so none falls exactly
            // on an edge. With three positions across, that makes 360 points, dense enough to
            // catch narrow gaps between buttons.
            const float y = top[1].y + (bottom[0].y - top[1].y) * (static_cast<float>(row) + 0.5f) / kRows;
            for (const float fraction : {0.05f, 0.5f, 0.95f}) {
                const float x = across[0].x + (across[3].x - across[0].x) * fraction;
                check({x, y}, "row " + std::to_string(row) + ", " + std::to_string(fraction) + " across");
            }
        }
    };
    samples([&](engine::Vector2 at, const std::string& where) { EXPECT_TRUE(columnAt(at)) << "open, " << where; });

    // The gear toggles the panel, so a second tap closes it.
    Tap(MenuGear());
    ASSERT_FALSE(settings->IsOpenSetting());
    samples([&](engine::Vector2 at, const std::string& where) { EXPECT_FALSE(columnAt(at)) << "closed, " << where; });
}

TEST_F(MenuScene, MuteSwitchesSurviveARestart) {
    StoreReturningPlayer(3);
    Build();
    Tap(MenuGear());
    Tap(ColumnButton(menu, "Music"));
    Tap(ColumnButton(menu, "Sound"));
    ASSERT_TRUE(Record().muteMusic);
    ASSERT_TRUE(Record().muteSound);

    // Brings the scene up again from what was stored, so the values below come from the saved
    // record and not from the taps.
    Restart();
    host.Advance(0.2);
    EXPECT_TRUE(Record().muteMusic);
    EXPECT_TRUE(Record().muteSound);
    EXPECT_TRUE(sounds->musicSource->IsMuted());
    EXPECT_TRUE(sounds->soundSource->IsMuted());
    // Sprite 0 is the muted picture in both sets. Music is read from the menu's column and sound
    // from the game screen's, although both were switched on the menu, so the two columns must
    // follow the same record.
    EXPECT_EQ(Icon(ColumnButton(menu, "Music"))->sprite, settings->musicSprites[0]);
    EXPECT_EQ(Icon(ColumnButton(game, "Sound"))->sprite, settings->soundSprites[0]);
}

}  // namespace
