// The menu of the real game scene, by touch, under the remote switches: every button it shows does
// what it names, none is left showing that would do nothing; the play button names the level it
// starts and the pack list has a button of its own; every caption is in capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/SettingPopup.h"
#include "game/services/UserDataStorage.h"
#include "platform/overlays/HouseAdCard.h"
#include "scene/BoardScene.h"
#include "scene/HouseAdNetwork.h"

namespace {

const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};

// A returning player at lastLevel who took today's gift, with the adverts of the start-up
// template; the daily challenge is playable from level 6 on.
class MenuButtonsScene : public board_scene::BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        engine::Clock::Set(kToday);
        house_ad_test::UseHouseAdNetwork();
        house_ad_test::AddHouseAdCards();
    }
    void TearDown() override {
        BoardScene::TearDown();
        house_ad_test::ForgetHouseAdNetwork();
        engine::Clock::UseSystem();
        DataModel::UserDataStorage::SetIsChaptersAvailable(false);
        DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
    }

    static void Switch(bool chapters, bool achievements) {
        DataModel::UserDataStorage::SetIsChaptersAvailable(chapters);
        DataModel::UserDataStorage::SetIsAchievementsAvailable(achievements);
    }
    // Loads the scene (again) and steps until its menu takes touches and the daily challenge has
    // told its state.
    void LoadToMenu() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }, 900));
        host.Step(5);
    }

    static MenuScreenObj& Menu() { return *AutoPlayer::Menu(); }
    static std::string Screen() { return ScreenObjManager::Instance()->CurrentScreenId(); }
    // The buttons of the menu that a touch at their middle reaches, by name.
    static std::set<std::string> Touchable() {
        std::set<std::string> names;
        for (const engine::Button* button : Menu().gameObject->GetComponentsInChildren<engine::Button>()) {
            for (const engine::GameObject* o = engine::EventSystem::Raycast(button->transform->GetWorldCenter()); o != nullptr; o = o->Parent()) {
                if (o == button->gameObject) {
                    names.insert(button->gameObject->name);
                    break;
                }
            }
        }
        return names;
    }
    static engine::GameObject* ButtonNamed(const std::string& name) {
        for (engine::Button* button : Menu().gameObject->GetComponentsInChildren<engine::Button>()) {
            if (button->gameObject->name == name) return button->gameObject;
        }
        return nullptr;
    }
    // Every line of every caption the menu shows, as drawn.
    static std::vector<std::string> CaptionLines() {
        std::vector<std::string> lines;
        for (engine::Text* text : Menu().gameObject->GetComponentsInChildren<engine::Text>()) {
            const std::vector<std::string> drawn = text->GetLines();
            lines.insert(lines.end(), drawn.begin(), drawn.end());
        }
        return lines;
    }
    // The play button's caption under "PLAY", as drawn.
    static std::string PlayCaption() {
        const engine::GameObject* caption = Menu().gameObject->Find("Play/Level");
        const std::vector<std::string> lines = caption != nullptr ? caption->GetComponent<engine::Text>()->GetLines() : std::vector<std::string>{};
        return lines.size() == 1 ? lines.front() : "<" + std::to_string(lines.size()) + " lines>";
    }
    static std::string HeaderLine() { return Session().textInfors.front()->text; }

    AutoPlayer finger{host.GetEngine()};
};

struct SwitchCase {
    bool chapters;
    bool achievements;
    std::set<std::string> shown;
};

TEST_F(MenuButtonsScene, EveryButtonShownUnderAnyCombinationOfTheSwitchesDoesWhatItNames) {
    // What a tap on each button shows the player.
    const std::map<std::string, std::function<bool()>> outcomes = {
        {"Play", [] { return Screen() == "game"; }},
        {"Packs", [] { return Screen() == LevelsScreenObj::kId; }},
        {"Achievements", [] { return Screen() == "achievements"; }},
        {"DailyChallengeButton", [] { return engine::FindObjectOfType<platform::HouseAdCard>()->IsShowing(); }},
        {"Settings", [] { return SettingPopup::Instance()->IsOpenSetting(); }},
        {"Gold", [] { return PopupManager::instance->GetPopupById("getcoins")->IsShowing(); }},
    };
    const std::set<std::string> always{"Settings", "Gold", "Play"};
    auto with = [&always](std::set<std::string> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    const SwitchCase cases[] = {
        {false, false, always},
        {true, false, with({"Packs"})},
        {false, true, with({"Achievements", "DailyChallengeButton"})},
        {true, true, with({"Packs", "Achievements", "DailyChallengeButton"})},
    };
    board_scene::StoreReturningPlayer(8, kToday);
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::string("chapters ") + (c.chapters ? "on" : "off") + ", achievements " + (c.achievements ? "on" : "off"));
        Switch(c.chapters, c.achievements);
        LoadToMenu();
        const std::set<std::string> shown = Touchable();
        EXPECT_EQ(shown, c.shown);
        for (const std::string& name : shown) {
            SCOPED_TRACE(name);
            const auto outcome = outcomes.find(name);
            if (outcome == outcomes.end()) {
                ADD_FAILURE() << "a shown button whose tap nobody checks";
                continue;
            }
            LoadToMenu();
            ASSERT_FALSE(outcome->second());
            finger.Tap(*ButtonNamed(name));
            host.Advance(0.6);
            EXPECT_TRUE(outcome->second()) << "the tap showed nothing";
            if (auto* card = engine::FindObjectOfType<platform::HouseAdCard>(); card->IsShowing()) finger.Tap(*card->closeButton->gameObject);
            host.Advance(0.5);
        }
    }
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(MenuButtonsScene, PlayNamesTheFurthestLevelReachedWhichItStartsAfterAReplayFromThePackList) {
    Switch(true, false);
    board_scene::StoreReturningPlayer(23, kToday);
    LoadToMenu();
    EXPECT_EQ(PlayCaption(), "LEVEL 23");

    // The menu's own packs button, then level 5 of the first pack: a replay.
    ASSERT_NE(ButtonNamed("Packs"), nullptr);
    finger.Tap(*ButtonNamed("Packs"));
    ASSERT_TRUE(host.StepUntil([] { return Screen() == LevelsScreenObj::kId; }));
    host.Advance(0.5);
    auto* levels = dynamic_cast<LevelsScreenObj*>(ScreenObjManager::Instance()->GetScreenById(LevelsScreenObj::kId));
    auto* row = dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(0));
    ASSERT_NE(row, nullptr);
    finger.Tap(*row->gameObject->Find("Panel"));
    host.Advance(levels->expandAnimDuration + 0.2);
    finger.Tap(*row->levelItems[4]->gameObject);
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(HeaderLine(), "Level 5");

    for (int back = 0; back < 2; ++back) {
        engine::Input::InjectBackKey();
        host.Advance(0.5);
    }
    ASSERT_EQ(Screen(), "menu");
    EXPECT_EQ(PlayCaption(), "LEVEL 23") << "the furthest level, not the one played last";
    finger.Tap(*Menu().gameObject->Find("Play"));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(HeaderLine(), "Level 23");
    EXPECT_EQ(Session().PlayPosition(), 23);
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(MenuButtonsScene, EveryMenuCaptionIsInCapitalsInEveryStateOfTheDailyChallenge) {
    // A new player's challenge is locked; past level 5 it is playable.
    for (const int lastLevel : {1, 8}) {
        SCOPED_TRACE("lastLevel " + std::to_string(lastLevel));
        Switch(true, true);
        board_scene::StoreReturningPlayer(lastLevel, kToday);
        LoadToMenu();
        const std::vector<std::string> lines = CaptionLines();
        EXPECT_GE(lines.size(), 6u);
        for (const std::string& line : lines) {
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << line;
        }
    }
}

}  // namespace
