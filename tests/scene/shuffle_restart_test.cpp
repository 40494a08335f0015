// A shuffle bought on the real game scene, by touch, survives a restart: the engine is torn down
// and built again on the same data folder, and the level comes back as the player paid for it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerManager.h"
#include "game/hints/BoosterManager.h"
#include "game/services/UserDataStorage.h"
#include "support/TestHost.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

const engine::DateTime kToday{2024, 5, 14, 10, 0, 0};

// A tile in play: its cell, its letter and where it stands on the screen.
using Tile = std::tuple<int, int, std::string, float, float>;

class ShuffleAcrossRestart : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set(kToday);
        DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(false);
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        engine::Prefs::DeleteAll();
        Start();
    }
    void TearDown() override {
        host_.reset();
        engine::Prefs::DeleteAll();
        engine::Prefs::Close();
        engine::Clock::UseSystem();
    }

    // A run of the game on the data folder: the menu's play button, then the board open.
    void Start() {
        host_.emplace();
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        std::string message;
        ASSERT_TRUE(Finger().EnterFromMenu(message)) << message;
        ASSERT_TRUE(WaitForBoard());
    }
    // The game quits and starts again: nothing survives but the data folder.
    void Restart() {
        host_.reset();
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(data_.Path().string()));
        Start();
    }
    bool WaitForBoard() { return host_->StepUntil([] { return AutoPlayer::BoardOpen(); }, 900); }
    AutoPlayer Finger() { return AutoPlayer(host_->GetEngine()); }

    static LexicombContainer& Layer() { return *LexicombContainerManager::Instance()->GetCurrentLexicombLayer(); }
    static DataInGame& Record() { return *GameManager::Instance()->GetDataInGame(); }
    static DataInGame Stored() { return engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")).value_or(DataInGame{}); }
    // The board as the player sees it: every tile in play not found yet, in the layer's order.
    static std::vector<Tile> Board() {
        std::vector<Tile> tiles;
        for (const auto& tile : Layer().GetLexicombObjsInGame()) {
            if (tile->isCompleted) continue;
            const engine::Vector3 at = tile->transform->GetPosition();
            tiles.emplace_back(tile->x, tile->y, tile->GetWord(), at.x, at.y);
        }
        return tiles;
    }
    // Taps the shuffle booster once it takes touches.
    void TapShuffle() {
        const engine::Ref<engine::Button> button = BoosterManager::Instance()->buttonShuffle;
        ASSERT_TRUE(host_->StepUntil([&] { return button->IsInteractable(); }));
        Finger().Tap(*button->gameObject);
    }
    // Spells the layer's next word along its own tiles.
    void FindAWord() {
        const std::string word = AutoPlayer::NextWord(Layer());
        const auto path = AutoPlayer::FindPath(Layer(), word);
        ASSERT_TRUE(path.has_value()) << word;
        Finger().Drag(*path);
        ASSERT_TRUE(AutoPlayer::WordFound(Layer(), word)) << word;
        ASSERT_TRUE(WaitForBoard());
    }

    io_test::TempDir data_;
    std::optional<testing_support::TestHost> host_;
};

// Paid in gold (the stock empty) and from stock; each with a word found before, which the
// restarted board leaves out of the layout bought.
TEST_F(ShuffleAcrossRestart, TheLayoutBoughtComesBackAfterARestart) {
    struct Case {
        const char* name;
        int stock;
        bool wordFoundFirst;
    };
    const std::vector<Case> cases = {
        {"bought with gold", 0, false},
        {"from stock", 2, false},
        {"bought with gold after a word", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        Restart();
        BoosterManager::Instance()->AddBooster(BoosterType::SHUFFLE, c.stock - Record().boosterShuffle);
        GameManager::Instance()->UpdateGold(100 - Record().gold, false);
        const int cost = BoosterManager::Instance()->hintDatas[2].cost;
        if (c.wordFoundFirst) FindAWord();
        const std::vector<Tile> opening = Board();

        TapShuffle();
        ASSERT_TRUE(WaitForBoard());
        const std::vector<Tile> bought = Board();
        ASSERT_NE(bought, opening) << "the shuffle changed the board";
        const int gold = c.stock == 0 ? 100 - cost : 100;
        const int stock = c.stock == 0 ? 0 : c.stock - 1;
        EXPECT_EQ(Record().gold, gold);
        EXPECT_EQ(Record().boosterShuffle, stock);

        Restart();
        EXPECT_EQ(Board(), bought) << "the board paid for";
        EXPECT_EQ(Record().gold, gold) << "paid once";
        EXPECT_EQ(Record().boosterShuffle, stock);
    }
}

// The layout is in the store from the press on, in the write that takes the gold: a quit before
// the tiles have regrown still comes back to it.
TEST_F(ShuffleAcrossRestart, AQuitBeforeTheNewLayoutShowsStillComesBackToIt) {
    BoosterManager::Instance()->AddBooster(BoosterType::SHUFFLE, -Record().boosterShuffle);
    GameManager::Instance()->UpdateGold(100 - Record().gold, false);
    const int cost = BoosterManager::Instance()->hintDatas[2].cost;
    const std::vector<Tile> opening = Board();
    TapShuffle();
    host_->Step(2);
    EXPECT_EQ(Stored().gold, 100 - cost);
    const std::string progress = engine::Prefs::GetString("LevelData_" + std::to_string(GameManager::Instance()->GetCurrentLevelData()->ID));
    EXPECT_NE(progress.find("\"layerVariants\":["), std::string::npos) << progress;

    Restart();
    EXPECT_NE(Board(), opening) << "not the opening layout";
    EXPECT_NE(GameManager::Instance()->GetCurrentLevelData()->LayerVariant(0), 0);
    EXPECT_EQ(Record().gold, 100 - cost);
}

}  // namespace
