// The three booster buttons of the real game scene, pressed by touch.
#include "game/hints/BoosterManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using board_scene::BoardScene;

class BoardBoosters : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(false);
        Boot();
    }
    static BoosterManager& Boosters() { return *BoosterManager::Instance(); }
    static DataInGame& Record() { return *Session().GetDataInGame(); }
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(host.StepUntil([&] { return button->IsInteractable(); }));
        touch.Tap(button->transform->GetPosition().XY());
    }
    static const HintData& Hint() { return Boosters().hintDatas[0]; }
    // The slots of the current layer's hint rows that show their letter.
    static int FilledSlots() {
        int filled = 0;
        for (const auto& container : WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame) {
            for (const auto& slot : container->wordHintTilesInGame) filled += slot->Show() ? 1 : 0;
        }
        return filled;
    }
    void SetGold(int gold) { Session().UpdateGold(gold - Record().gold, false); }
};

TEST_F(BoardBoosters, ALetterHintFromStockRevealsOneSlotAndCountsTheStockDown) {
    ASSERT_EQ(Record().boosterWordHintTile, GameScene::kStartingHints);
    EXPECT_EQ(Hint().boosterText->text, "x" + std::to_string(GameScene::kStartingHints));
    EXPECT_FALSE(Hint().goldObj->ActiveSelf());
    const int gold = Record().gold;
    Press(Boosters().buttonShowWordHintTile);
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_EQ(Record().boosterWordHintTile, GameScene::kStartingHints - 1);
    EXPECT_EQ(Record().gold, gold);
    EXPECT_EQ(Hint().boosterText->text, "x" + std::to_string(GameScene::kStartingHints - 1));
    EXPECT_EQ(Played("hint_used"), 1);
}

TEST_F(BoardBoosters, AnEmptyStockBuysWithGoldAndTooLittleGoldOnlyPulsesTheBalance) {
    Boosters().AddBooster(BoosterType::WORD_HINT_TILE, -Record().boosterWordHintTile);
    EXPECT_EQ(Hint().boosterText->text, std::to_string(Hint().cost));
    EXPECT_TRUE(Hint().goldObj->ActiveSelf());

    SetGold(Hint().cost + 5);
    Press(Boosters().buttonShowWordHintTile);
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_EQ(Record().gold, 5);
    EXPECT_EQ(Record().boosterWordHintTile, 0);

    Press(Boosters().buttonShowWordHintTile);
    host.Step(6);
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_EQ(Record().gold, 5);
    EXPECT_EQ(Record().boosterWordHintTile, 0);
    EXPECT_GT(Session().goldContainer->localScale.x, 1.0f);
    host.Advance(1.0);
    EXPECT_FLOAT_EQ(Session().goldContainer->localScale.x, 1.0f);
}

// Every press is reported, with whether a booster of the kind was held before it, also when there
// is too little gold to buy one.
TEST_F(BoardBoosters, EachPressReportsWhetherABoosterWasHeld) {
    analytics_test::AnalyticsRecorder analytics;
    Press(Boosters().buttonShowWordHintTile);
    Boosters().AddBooster(BoosterType::WORD_HINT_TILE, -Record().boosterWordHintTile);
    SetGold(Hint().cost);
    Press(Boosters().buttonShowWordHintTile);
    Press(Boosters().buttonShowWordHintTile);
    Press(Boosters().buttonShuffle);
    Press(Boosters().buttonShowFullWordOnLayer);
    std::vector<std::string> reports;
    for (const AnalyticsEvent& event : analytics.Events()) {
        if (event.EventID().rfind("action_booster", 0) != 0) continue;
        for (const auto& [name, value] : event.Parameters().value_or(AnalyticsEvent::ParameterList{})) {
            reports.push_back(event.EventID() + " " + name + "=" + value);
        }
    }
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "action_booster_search_used hasBooster=True",
                           "action_booster_search_used hasBooster=False",
                           "action_booster_search_used hasBooster=False",
                           "action_booster_shuffle_used hasBooster=True",
                           "action_booster_solve_used hasBooster=True",
                       }));
}

TEST_F(BoardBoosters, HintsCompleteAWordThenEndTheLayer) {
    Boosters().AddBooster(BoosterType::WORD_HINT_TILE, 100);
    LexicombContainer& first = Layer();
    const size_t words = first.GetWordData().size();
    // Hints go round the words; the first word to fill its slots leaves the board with them.
    while (FoundWords().empty()) Press(Boosters().buttonShowWordHintTile);
    const std::string found = FoundWords().front();
    host.Advance(1.6);
    for (const auto& tile : first.GetLexicombObjsInGame()) {
        if (tile->GetFullWord() == found) {
            EXPECT_FALSE(tile->gameObject->ActiveSelf()) << "a tile of " << found;
        }
    }
    // More hints finish the layer, and the next one comes forward.
    while (&Layer() == &first && !WinShowing()) Press(Boosters().buttonShowWordHintTile);
    EXPECT_EQ(Board().currentLexicombContainerIndex, 1);
    for (const auto& word : first.GetWordData()) EXPECT_TRUE(word->completed) << word->word;
    EXPECT_GE(Record().boosterWordHintTile, 100 + GameScene::kStartingHints - 25 * static_cast<int>(words));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(FilledSlots(), 0);
}

TEST_F(BoardBoosters, TheFullBoardRevealSpellsEveryWordOfTheLayer) {
    LexicombContainer& first = Layer();
    Press(Boosters().buttonShowFullWordOnLayer);
    EXPECT_EQ(Record().boosterShowFullWord, GameScene::kStartingReveals - 1);
    ASSERT_TRUE(host.StepUntil([&] { return Board().currentLexicombContainerIndex == 1; }, 1200));
    for (const auto& word : first.GetWordData()) EXPECT_TRUE(word->completed) << word->word;
    ASSERT_TRUE(WaitForBoard());
}

TEST_F(BoardBoosters, TheShuffleLaysTheRemainingWordsOutAgain) {
    Press(Boosters().buttonShuffle);
    EXPECT_EQ(Record().boosterShuffle, GameScene::kStartingShuffles - 1);
    EXPECT_FALSE(Session().Play());
    ASSERT_TRUE(WaitForBoard());
    for (const auto& word : Layer().GetWordData()) EXPECT_EQ(PathOf(word->word).size(), word->word.size()) << word->word;
}

}  // namespace
