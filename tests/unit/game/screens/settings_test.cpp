/*
 * Checks the settings panel that drops down from the gear on the menu and game screens: its slide
 * and spin, what closes it, and what each button in it does. The fixture builds a menu that has
 * settled, so each test begins with closed columns. Clicks go through the scene's own buttons, and
 * the results are read from the panel, the player record, the audio sources, the host's log or the
 * recorded analytics events. Slides take kToggleDuration, so tests advance by half of it to look
 * at the middle and by slightly more than all of it to see the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "unit/game/screens/MenuTestScene.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using menu_test::MenuTest;

// Adds to the menu fixture a returning player at level 3 and a built scene, advanced by 0.1 s so
// that start-up work is over before a test clicks anything.
class SettingsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StoreReturningPlayer(3);
        Build();
        host.Advance(0.1);
    }
    // Anchored y of every header's column.
    std::vector<float> ColumnYs() const {
        std::vector<float> ys;
        for (const auto& column : settings->buttonsSettingContainer) ys.push_back(column->anchoredPosition.y);
        return ys;
    }
    // One value per column, so a single comparison with ColumnYs covers every header. The
    // comparison is exact: a slide has to end on the position itself, not close to it.
    std::vector<float> Closed() const { return std::vector<float>(settings->buttonsSettingContainer.size(), settings->positionHide); }
    std::vector<float> Open() const { return std::vector<float>(settings->buttonsSettingContainer.size(), settings->positionShow); }
};

TEST_F(SettingsTest, EveryHeaderHasAPanelAndAllStartClosed) {
    EXPECT_EQ(settings->settingIcons.size(), 2u);
    EXPECT_EQ(settings->musicIcons.size(), 2u);
    EXPECT_FALSE(settings->IsOpenSetting());
    EXPECT_EQ(ColumnYs(), Closed());
}

TEST_F(SettingsTest, GearTwiceSpinsTwoTurnsAndLeavesTheColumnsClosed) {
    Click(MenuGear());
    EXPECT_TRUE(settings->IsOpenSetting());
    host.Advance(SettingPopup::kToggleDuration + 0.02);
    EXPECT_EQ(ColumnYs(), Open());
    EXPECT_FLOAT_EQ(MenuGear()->transform->localRotationZ, 360.0f);

    Click(MenuGear());
    host.Advance(SettingPopup::kToggleDuration / 2);
    // The gear already stands at 360 after the first press, so a press that did not turn it would
    // still read 360 and break the upper bound. A reading between 90 and 270 shows a new turn
    // under way.
    const float halfway = MenuGear()->transform->localRotationZ;
    EXPECT_GT(halfway, 90.0f) << "the second press turns again";
    EXPECT_LT(halfway, 270.0f);
    host.Advance(SettingPopup::kToggleDuration / 2 + 0.02);
    EXPECT_FALSE(settings->IsOpenSetting());
    EXPECT_EQ(ColumnYs(), Closed());
    // Only the menu's gear was clicked; the game screen's gear has to have turned along with it.
    EXPECT_FLOAT_EQ(GameGear()->transform->localRotationZ, 360.0f);
}

TEST_F(SettingsTest, AnyButtonOrPopupClosesTheOpenPanelAtOnce) {
    struct Closer {
        std::string name;
        std::function<void(MenuTest&)> close;
    };
    const std::vector<Closer> closers{
        {"any-button event", [](MenuTest&) { GameManager::Instance()->AnyButtonClicked(); }},
        {"a popup opening", [](MenuTest&) { PopupManager::instance->Show("gift"); }},
    };
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.name);
        Click(MenuGear());
        // Half the duration leaves the columns in the middle of their slide, the case in which a
        // running animation could overwrite the closed position.
        host.Advance(SettingPopup::kToggleDuration / 2);
        closer.close(*this);
        EXPECT_FALSE(settings->IsOpenSetting());
        EXPECT_EQ(ColumnYs(), Closed());
        // Longer than the half of the slide that was left, so an animation still alive would have
        // moved the columns by now.
        host.Advance(SettingPopup::kToggleDuration);
        EXPECT_EQ(ColumnYs(), Closed()) << "the slide under way does not carry on";
        // Removes the popup that the second closer opened, so that nothing of it is left when the
        // pass ends.
        popups->CloseActivePopup();
        host.Advance(0.2);
    }
}

TEST_F(SettingsTest, SwitchesToggleStoreAndMuteTheirSourceOnly) {
    engine::GameObject* music = ColumnButton(menu, "Music");
    engine::GameObject* sound = ColumnButton(menu, "Sound");
    Click(sound);
    EXPECT_TRUE(Record().muteSound);
    EXPECT_TRUE(Stored().muteSound);
    EXPECT_TRUE(sounds->soundSource->IsMuted());
    EXPECT_FALSE(sounds->musicSource->IsMuted()) << "music keeps playing";
    // In both sprite lists index 0 is the picture for muted and index 1 the one for audible. Sound
    // was just muted and music was not, so the two loops expect different indexes.
    for (const auto& icon : settings->soundIcons) EXPECT_EQ(icon->sprite, settings->soundSprites[0]);
    for (const auto& icon : settings->musicIcons) EXPECT_EQ(icon->sprite, settings->musicSprites[1]);

    Click(music);
    EXPECT_TRUE(Stored().muteMusic);
    EXPECT_TRUE(sounds->musicSource->IsMuted());
    Click(music);
    EXPECT_FALSE(Stored().muteMusic);
    EXPECT_FALSE(sounds->musicSource->IsMuted());
    // The clicks went to the menu's button, yet the game screen's copy has to show the same state:
    // music was muted and then unmuted, hence index 1.
    EXPECT_EQ(Icon(ColumnButton(game, "Music"))->sprite, settings->musicSprites[1]);
}

TEST_F(SettingsTest, SwitchesReportTheirNewMuteState) {
    analytics_test::AnalyticsRecorder analytics;
    Click(ColumnButton(menu, "Sound"));
    Click(ColumnButton(menu, "Sound"));
    Click(ColumnButton(menu, "Music"));
    std::vector<std::string> reports;
    for (const AnalyticsEvent& event : analytics.Events()) {
        // The recorder may hold other events as well, so only those of the two switches are
        // collected, in the order they were sent.
        if (event.EventID() != "btn_sound" && event.EventID() != "btn_music") continue;
        // An event without parameters yields an empty list here and adds no report.
        for (const auto& [name, value] : event.Parameters().value_or(AnalyticsEvent::ParameterList{})) {
            reports.push_back(event.EventID() + " " + name + "=" + value);
        }
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"btn_sound switchOn=True", "btn_sound switchOn=False", "btn_music switchOn=True"})) << "True: now muted";
}

TEST_F(SettingsTest, ChapterButtonOpensThePackListAndHomeGoesBack) {
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    Click(MenuGear());
    Click(ColumnButton(menu, "Chapters"));
    EXPECT_FALSE(settings->IsOpenSetting());
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), LevelsScreenObj::kId);

    // The route is now menu, pack list, game. Home has to lead straight to the menu and leave the
    // back stack empty, not step back to the pack list.
    session->PlayGameSelectedLevel(2);
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), GameScreenObj::kId);
    Click(GameGear());
    Click(ColumnButton(game, "Home"));
    host.Advance(0.5);
    EXPECT_EQ(VisibleScreen(), MenuScreenObj::kId);
    EXPECT_TRUE(screens->BackStack().empty());
    EXPECT_FALSE(settings->IsOpenSetting());
}

TEST_F(SettingsTest, RateClosesThePanelAndOpensTheStorePage) {
    Click(MenuGear());
    // Cleared so that the address found in the log below can only come from this click.
    host.ClearLog();
    Click(ColumnButton(menu, "Rate"));
    EXPECT_FALSE(settings->IsOpenSetting());
    EXPECT_TRUE(host.Logged(std::string("Open URL ") + SettingsPanelBuilder::kStoreAddress));
}

TEST_F(SettingsTest, GameScreenOffersHomeAndHidesPacksWhileShown) {
    const engine::RectTransform* column = game->_settingsButtonContainer.Get();
    // On the game screen the full height counts as five equal shares. With the chapters button
    // hidden four remain, so a height of 500 would become 400.
    const float share = settings->positionHide / 5.0f;
    session->PlayGameLastLevel();
    host.Advance(0.5);
    EXPECT_TRUE(game->_homeButton->ActiveSelf());
    EXPECT_FALSE(game->_chaptersButton->ActiveSelf());
    EXPECT_NEAR(column->sizeDelta.y, 4 * share, 0.01f);
    // Goes home and back three times. If each showing took a further share off the current height,
    // 400 would have dropped to 100 by the end; the height has to stay at four shares.
    for (int i = 0; i < 3; ++i) {
        screens->Home();
        host.Advance(0.5);
        session->PlayGameLastLevel();
        host.Advance(0.5);
    }
    EXPECT_NEAR(column->sizeDelta.y, 4 * share, 0.01f) << "the column follows the buttons shown, however often";
}

}  // namespace
