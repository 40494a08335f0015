#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "content/GameScreenHeaderBuilder.h"
#include "content/LevelItemTemplate.h"
#include "content/LevelsScreenBuilder.h"
#include "content/MenuLook.h"
#include "content/MenuScreenBuilder.h"
#include "content/SettingsPanelBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/PackItem.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/SoundManager.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/framework/NavigationTestScene.h"

// The menu, the pack list and a game screen with its header, built by the game's own builders,
// with the real screen manager, the settings panel, the sounds, a popup manager with the popups
// "gift" and "win", and a session over a catalogue of three packs of ten three-word levels. The
// preference store lives in a folder of its own and survives Restart.
namespace menu_test {

constexpr int kPacks = 3;
constexpr int kLevels = kPacks * GameManager::MAX_LEVEL_IN_PACK;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        DataModel::UserDataStorage::mapLevels.clear();
        DataModel::UserDataStorage::SetIsChaptersAvailable(true);
        DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
    }
    void TearDown() override {
        engine::Prefs::Close();
        DataModel::UserDataStorage::mapLevels.clear();
    }

    // A returning player at lastLevel: no gift popup at start.
    void StoreReturningPlayer(int lastLevel) {
        DataInGame stored;
        stored.lastLevel = lastLevel;
        // Today's gift already taken.
        const engine::DateTime today = engine::Clock::Now();
        stored.dayGift = today.day;
        stored.monthGift = today.month;
        stored.yearGift = today.year;
        engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    }

    // Builds the scene and steps its first frame.
    void Build() {
        {
            engine::ActivationBatch batch;
            canvas = navigation_test::MakeCanvas();
            gift = navigation_test::AddPopup(canvas, Popup::AnimType::Fade, 0.1f, true);
            win = navigation_test::AddPopup(canvas, Popup::AnimType::Fade, 0.1f, true);
            popups = navigation_test::AddPopupManager(canvas, {{"gift", gift}, {"win", win}});
            session = engine::GameObject::Create("GameManager", canvas)->AddComponent<GameManager>();
            session->dataDefaultFirstPlayGame->lastLevel = 1;
            for (int id = 1; id <= kLevels; ++id) {
                auto level = std::make_shared<LevelData>();
                level->ID = id;
                level->levelName = "Test " + std::to_string(id);
                for (const char* word : {"CAT", "DOG", "HEN"}) {
                    level->wordsInLevel.push_back(std::make_shared<WordData>(WordData{word, 0, false}));
                }
                session->allLevel.push_back(level);
            }
            for (int pack = 0; pack < kPacks; ++pack) session->packsData.push_back({"Pack " + std::to_string(pack + 1), pack});
            engine::GameObject::Create("TemplateRegistry", canvas)->AddComponent<TemplateRegistry>()->levelItemTemplate =
                LevelItemTemplate::Make();
            sounds = engine::GameObject::Create("Sounds", canvas)->AddComponent<SoundManager>();
            sounds->musicSource = engine::GameObject::Create("Music", sounds->gameObject)->AddComponent<engine::AudioSource>();
            sounds->soundSource = engine::GameObject::Create("Effects", sounds->gameObject)->AddComponent<engine::AudioSource>();
            // Headless runs are silent: the name is enough.
            sounds->soundClipInfors.push_back({SoundManager::BUTTON_SOUND, nullptr});
            settings = SettingsPanelBuilder::Build(canvas);

            achievements = engine::GameObject::Create("Achievements", canvas)->AddComponent<AchievementScreenObj>();
            achievements->id = "achievements";
            menu = MenuScreenBuilder::Build(canvas, *session, *settings, "achievements");
            levels = LevelsScreenBuilder::Build(canvas, *session, MenuGear());
            game = MenuLook::AddScreen<GameScreenObj>(canvas, "GameScreen", GameScreenObj::kId);
            engine::Image* header = GameLook::AddHeader(game->gameObject);
            for (const char* line : {"Level", "Name"}) {
                session->textInfors.emplace_back(engine::GameObject::Create(line, header->gameObject)->AddComponent<engine::Text>());
            }
            GameScreenHeaderBuilder::Build(*game, header->transform, *settings, *session);
            game->_topLimit = engine::GameObject::Create("TopLimit", game->gameObject);

            screens = engine::GameObject::Create("Screens", canvas)->AddComponent<ScreenObjManager>();
            screens->homeScreenId = MenuScreenObj::kId;
            screens->screens = {menu, levels, game, achievements};
        }
        host.Step();
    }

    // Takes the scene down and brings it up again over the same store, as a new run does.
    void Restart() {
        engine::Destroy(canvas);
        host.Step();
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        Build();
    }

    DataInGame& Record() { return *session->dataInGame; }
    DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }

    engine::GameObject* MenuGear() const { return MenuScreenBuilder::SettingsGear(*menu); }
    engine::GameObject* GameGear() const { return game->gameObject->Find("Header")->Find("Settings"); }
    // A button of the column of a screen's settings panel.
    static engine::GameObject* ColumnButton(const ScreenObj* screen, const std::string& name) {
        return screen->gameObject->Find("SettingsWindow")->Find("SettingsColumn")->Find(name);
    }
    static engine::Image* Icon(engine::GameObject* button) { return button->Find("Icon")->GetComponent<engine::Image>(); }

    // Presses a button the way a finished tap does.
    static void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::Button* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->name;
        button->onClick.Invoke();
    }

    // The row showing pack index, once the list has one.
    PackItem* Row(int index) const { return dynamic_cast<PackItem*>(levels->expandableListHandler->ItemAt(index)); }
    // The screens a player can see and touch, joined by "+".
    std::string VisibleScreen() const {
        std::string visible;
        for (ScreenObj* screen : std::vector<ScreenObj*>{menu, levels, game}) {
            const engine::CanvasGroup* group = screen->CG();
            if (group->alpha > 0.0f && group->interactable) visible += (visible.empty() ? "" : "+") + screen->Id();
        }
        return visible;
    }
    std::string HeaderLine(size_t i) const {
        const engine::Text* line = session->textInfors[i].Get();
        return line->gameObject->ActiveSelf() ? line->text : "<hidden>";
    }

    testing_support::TestHost host;
    io_test::TempDir data_;
    engine::GameObject* canvas = nullptr;
    navigation_test::RecordingPopup* gift = nullptr;
    navigation_test::RecordingPopup* win = nullptr;
    PopupManager* popups = nullptr;
    GameManager* session = nullptr;
    SoundManager* sounds = nullptr;
    SettingPopup* settings = nullptr;
    AchievementScreenObj* achievements = nullptr;
    MenuScreenObj* menu = nullptr;
    LevelsScreenObj* levels = nullptr;
    GameScreenObj* game = nullptr;
    ScreenObjManager* screens = nullptr;
};

}  // namespace menu_test
