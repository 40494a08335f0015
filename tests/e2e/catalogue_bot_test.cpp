// The bot plays the game, come up through the splash, by touch: the whole catalogue in a normal
// build, a sample under the sanitizers (LEXICOMB_E2E_LEVELS overrides the number of levels either way).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "content/GameBoot.h"
#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/DataInGame.h"
#include "game/core/GameManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/screens/MenuScreenObj.h"
#include "support/TestHost.h"
#include "unit/game/services/StartUpServices.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Levels played under the sanitizers: the first pack and then some, layer changes included.
constexpr int kSanitizedSample = 40;

// The number of levels to play: all of them, or the sample.
int LevelsToPlay(int catalogue) {
    if (const char* levels = std::getenv("LEXICOMB_E2E_LEVELS")) return std::clamp(std::atoi(levels), 1, catalogue);
    return kSanitized ? std::min(kSanitizedSample, catalogue) : catalogue;
}

// A headless engine that does not draw: the bot needs no pictures.
engine::EngineConfig BotConfig() {
    engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
    config.render = false;
    config.width = 1080;
    config.height = 1920;
    return config;
}

std::optional<DataInGame> StoredRecord() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")); }

// The app as it comes up, through the splash, with its services in memory.
class CatalogueBot : public ::testing::Test {
protected:
    void SetUp() override {
        start_up::ResetServices();
        engine::Prefs::DeleteAll();
        GameBoot::Start(host.GetEngine());
        ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::GameSceneLoaded(); }));
    }
    void TearDown() override {
        start_up::ResetServices();
        engine::Prefs::DeleteAll();
    }
    // The id of the level the order plays at the 1-based position.
    static int IdAt(int position) { return GameManager::Instance()->GetLevelIdFromConfigByIndex(position); }

    testing_support::TestHost host{BotConfig()};
};

TEST_F(CatalogueBot, WinsEveryLevelByTouchAndStoresTheProgressAfterEach) {
    const int catalogue = static_cast<int>(GameManager::Instance()->GetAllLevel().size());
    ASSERT_GT(catalogue, 0);
    const int levels = LevelsToPlay(catalogue);

    AutoPlayer bot(host.GetEngine());
    int checked = 0;
    bot.onLevelWon = [&](int won) {
        // The record and the completion mark are in the store as soon as the win is taken.
        const std::optional<DataInGame> record = StoredRecord();
        ASSERT_TRUE(record.has_value()) << "after level " << won;
        EXPECT_EQ(record->lastLevel, won + 1);
        EXPECT_EQ(engine::Prefs::GetInt("LevelCompleted_" + std::to_string(IdAt(won)), 0), 1) << "level " << won;
        ++checked;
    };
    const AutoPlayer::Result result = bot.Play(levels);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.levelsWon, levels);
    EXPECT_EQ(checked, levels);
    EXPECT_EQ(host.Errors(), std::vector<std::string>{});
    // The bot traced a bonus word on every level whose board offered one.
    EXPECT_GT(result.levelsWithBonusWord, 0);
    RecordProperty("levels_with_bonus_word", result.levelsWithBonusWord);
    std::printf("catalogue: %d of %d levels offered a bonus word\n", result.levelsWithBonusWord, levels);
}

// Past the last level the game goes on through the catalogue again instead of winning at once; the
// progress goes on counting, so the menu's Play goes on from the replays.
TEST_F(CatalogueBot, AfterTheLastLevelPlayGoesOnThroughTheCatalogueAgain) {
    GameManager& session = *GameManager::Instance();
    const int catalogue = static_cast<int>(session.GetAllLevel().size());
    AutoPlayer bot(host.GetEngine());
    const auto header = [&session] { return session.textInfors.front()->text; };
    // Every level but the last is already won.
    ASSERT_TRUE(host.StepUntil([] { return ScreenObjManager::Instance()->CurrentScreenId() == MenuScreenObj::kId; }));
    for (int position = 1; position < catalogue; ++position) {
        engine::Prefs::SetInt("LevelCompleted_" + std::to_string(IdAt(position)), 1);
    }
    session.GetDataInGame()->lastLevel = catalogue;
    session.PlayGameLastLevel();

    ASSERT_TRUE(bot.Play(1).ok);
    EXPECT_EQ(StoredRecord()->lastLevel, catalogue + 1);
    host.Step(2);
    ASSERT_NE(session.currentLevelData, nullptr);
    EXPECT_EQ(session.currentLevelData->ID, IdAt(1));
    EXPECT_EQ(header(), "Level " + std::to_string(catalogue + 1));
    // The replay is played, not won on the spot.
    const AutoPlayer::Result replay = bot.Play(2);
    EXPECT_TRUE(replay.ok) << replay.message;
    EXPECT_EQ(session.currentLevelData->ID, IdAt(3));
    EXPECT_EQ(StoredRecord()->lastLevel, catalogue + 3);

    // Home, and Play again: the third level of the round, not the first.
    ScreenObjManager::Instance()->Show(MenuScreenObj::kId);
    std::string message;
    ASSERT_TRUE(bot.EnterFromMenu(message)) << message;
    host.Step(2);
    EXPECT_EQ(session.currentLevelData->ID, IdAt(3));
    EXPECT_EQ(header(), "Level " + std::to_string(catalogue + 3));
}

}  // namespace
