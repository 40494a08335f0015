#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/WordLayers.h"
#include "game/framework/PopupManager.h"
#include "game/hints/LayersTip.h"
#include "game/screens/WinPopup.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"

namespace board_scene {

// Stores a returning player at lastLevel whose last gift was on giftDay, and who has seen the
// one-time layers tip.
inline void StoreReturningPlayer(int lastLevel, const engine::DateTime& giftDay) {
    DataInGame stored;
    stored.lastLevel = lastLevel;
    stored.dayGift = giftDay.day;
    stored.monthGift = giftDay.month;
    stored.yearGift = giftDay.year;
    engine::Prefs::SetString("Data", engine::JsonRecord::ToString(stored));
    engine::Prefs::SetInt(LayersTip::kShownKey, 1);
}

// The id of the catalogue's first level whose words take at least two layers, or of one layer.
inline int FirstLevelWithLayers(bool several) {
    std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    if (!catalogue) return 0;
    for (const auto& level : catalogue->allLevel) {
        level->SetUp();
        if ((WordLayers::Split(level->wordsInLevel).allWordsInLevel.size() > 1) == several) return level->ID;
    }
    return 0;
}

// The real game scene, booted headless on a fresh store, with touches at tiles' world positions.
class BoardScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        soundListener_ = engine::AudioSystem::Played().Add([this](const engine::AudioSource&, const std::string& clip) { sounds.push_back(clip); });
    }
    void TearDown() override {
        engine::AudioSystem::Played().Remove(soundListener_);
        engine::Prefs::DeleteAll();
    }
    // How often the clip was played since the last clear.
    int Played(const std::string& clip) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), clip)); }

    // Loads the scene and steps until the first level's board takes words.
    void Boot() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        // The game opens on the menu: its play button starts the level.
        AutoPlayer player(host.GetEngine());
        std::string message;
        ASSERT_TRUE(player.EnterFromMenu(message)) << message;
        ASSERT_TRUE(WaitForBoard());
    }
    // Loads the scene and steps until its menu has come in and settled.
    void LoadToMenu() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }, 900));
        host.Advance(0.5);
    }
    // Taps the middle of the object and lets seconds pass.
    void TapAndSettle(const engine::GameObject* object, double seconds = 0.5) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->ActiveInHierarchy()) << object->name;
        touch.Tap(object->transform->GetWorldCenter());
        host.Advance(seconds);
    }
    // Steps until the board is open with no layer animation running.
    bool WaitForBoard(int maxFrames = 900) {
        return host.StepUntil([] { return AutoPlayer::BoardOpen(); }, maxFrames);
    }

    static GameManager& Session() { return *GameManager::Instance(); }
    static LexicombContainerManager& Board() { return *LexicombContainerManager::Instance(); }
    static LexicombContainer& Layer() { return *Board().GetCurrentLexicombLayer(); }
    static bool WinShowing() { return AutoPlayer::WinShowing(); }

    static engine::Vector2 At(const LexicombObj* tile) { return tile->transform->GetPosition().XY(); }
    // The tiles of word's own placement on the current layer.
    static std::vector<LexicombObj*> PathOf(const std::string& word) {
        const auto path = AutoPlayer::FindPath(Layer(), word);
        return path ? *path : std::vector<LexicombObj*>{};
    }
    // Drags along the tiles, a move on each, and lifts on the last.
    void DragAlong(const std::vector<LexicombObj*>& path) {
        touch.Down(At(path.front()));
        for (size_t i = 1; i < path.size(); ++i) touch.Move(At(path[i]));
        touch.Up(At(path.back()));
    }
    std::vector<std::string> FoundWords() const {
        std::vector<std::string> found;
        for (const auto& word : Layer().GetWordData()) {
            if (word->completed) found.push_back(word->word);
        }
        return found;
    }

    testing_support::TestHost host;
    testing_support::TouchDriver touch{host};
    // Every clip played, by name.
    std::vector<std::string> sounds;

private:
    uint64_t soundListener_ = 0;
};

}  // namespace board_scene
