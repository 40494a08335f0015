// The three booster buttons of the real game scene, pressed by touch, and the header buttons they
// lock with them.
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/framework/ScreenObjManager.h"
#include "game/hints/BoosterManager.h"
#include "game/hints/WordHintTileManager.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/SettingPopup.h"
#include "game/services/UserDataStorage.h"
#include "scene/BoardScene.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using board_scene::BoardScene;

// Each test starts on a booted scene and drives it by touch. The static helpers look the managers
// and the session up afresh on each call, so no test holds a pointer to them from before the boot.
class BoardBoosters : public BoardScene {
protected:
    void SetUp() override {
        BoardScene::SetUp();
        // Set before Boot so that the scene already starts with this value.
        DataModel::UserDataStorage::SetIsBoosterHintOneWordAvailable(false);
        Boot();
    }
    static BoosterManager& Boosters() { return *BoosterManager::Instance(); }
    static DataInGame& Record() { return *Session().GetDataInGame(); }
    void Press(const engine::Ref<engine::Button>& button) {
        // Waits out any animation that has the buttons locked. A failed ASSERT here returns from
        // Press alone, so on a timeout the tap is skipped while the calling test carries on.
        ASSERT_TRUE(host.StepUntil([&] { return button->IsInteractable(); }));
        touch.Tap(button->transform->GetPosition().XY());
    }
    // Entry 0 belongs to the letter hint, whose stock is BoosterType::WORD_HINT_TILE; entry 1
    // prices the full reveal.
    static const HintData& Hint() { return Boosters().hintDatas[0]; }
    // The slots of the current layer's hint rows that show their letter.
    static int FilledSlots() {
        // Counts the current layer alone, so the result drops back to 0 once a new layer with
        // untouched rows comes forward.
        int filled = 0;
        for (const auto& container : WordHintTileManager::Instance()->currentWordHintLayer->wordHintContainersInGame) {
            for (const auto& slot : container->wordHintTilesInGame) filled += slot->Show() ? 1 : 0;
        }
        return filled;
    }
    // UpdateGold takes a change, not a total, hence the difference: with 100 held and a target of
    // 30 it is passed -70.
    void SetGold(int gold) { Session().UpdateGold(gold - Record().gold, false); }
};

TEST_F(BoardBoosters, ALetterHintFromStockRevealsOneSlotAndCountsTheStockDown) {
    ASSERT_EQ(Record().boosterWordHintTile, GameScene::kStartingHints);
    // The label has two forms: "x" and the count while stock is held, the bare price beside the
    // gold icon when it is empty.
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
    // Adding the negative of the held count brings the stock to exactly 0, whatever the starting
    // number is.
    Boosters().AddBooster(BoosterType::WORD_HINT_TILE, -Record().boosterWordHintTile);
    EXPECT_EQ(Hint().boosterText->text, std::to_string(Hint().cost));
    EXPECT_TRUE(Hint().goldObj->ActiveSelf());

    // Five above the price pays for one hint and leaves 5, too little for the second press below.
    SetGold(Hint().cost + 5);
    Press(Boosters().buttonShowWordHintTile);
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_EQ(Record().gold, 5);
    EXPECT_EQ(Record().boosterWordHintTile, 0);

    Press(Boosters().buttonShowWordHintTile);
    // Six steps land in the middle of the pulse, while the counter is still enlarged; the full
    // second further down lets it settle back to 1.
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
    // Exactly one hint's price: the second press spends it down to 0, so the third finds neither
    // stock nor gold. Both must report False.
    SetGold(Hint().cost);
    Press(Boosters().buttonShowWordHintTile);
    Press(Boosters().buttonShowWordHintTile);
    // Too little gold opens the free coins; the player closes them.
    host.Advance(0.5);
    engine::Input::InjectBackKey();
    host.Advance(0.5);
    Press(Boosters().buttonShuffle);
    Press(Boosters().buttonShowFullWordOnLayer);
    std::vector<std::string> reports;
    for (const AnalyticsEvent& event : analytics.Events()) {
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // events whose ID begins with the prefix.
        if (event.EventID().rfind("action_booster", 0) != 0) continue;
        // An event without parameters gives an empty list here and so adds no report.
        for (const auto& [name, value] : event.Parameters().value_or(AnalyticsEvent::ParameterList{})) {
            reports.push_back(event.EventID() + " " + name + "=" + value);
        }
    }
    // Comparing whole vectors also pins the order and the number of reports, so a doubled or
    // missing one fails.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "action_booster_search_used hasBooster=True",
                           "action_booster_search_used hasBooster=False",
                           "action_booster_search_used hasBooster=False",
                           "action_booster_shuffle_used hasBooster=True",
                           "action_booster_solve_used hasBooster=True",
                       }));
}

TEST_F(BoardBoosters, HintsCompleteAWordThenEndTheLayer) {
    // Enough extra stock that the loops below spend hints rather than gold.
    Boosters().AddBooster(BoosterType::WORD_HINT_TILE, 100);
    // Kept by reference because Layer() returns the next container once this one is finished,
    // while its address and word data are still needed below.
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
    // Allows at most 25 hints a word: for a layer of 4 words, no more than 100 may be gone,
    // leaving at least the starting stock.
    EXPECT_GE(Record().boosterWordHintTile, 100 + GameScene::kStartingHints - 25 * static_cast<int>(words));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_EQ(FilledSlots(), 0);
}

TEST_F(BoardBoosters, TheFullBoardRevealSpellsEveryWordOfTheLayer) {
    LexicombContainer& first = Layer();
    Press(Boosters().buttonShowFullWordOnLayer);
    EXPECT_EQ(Record().boosterShowFullWord, GameScene::kStartingReveals - 1);
    // The index moves on only when the whole layer is done, so this wait gets its own limit of
    // 1200.
    ASSERT_TRUE(host.StepUntil([&] { return Board().currentLexicombContainerIndex == 1; }, 1200));
    for (const auto& word : first.GetWordData()) EXPECT_TRUE(word->completed) << word->word;
    ASSERT_TRUE(WaitForBoard());
}

TEST_F(BoardBoosters, TheShuffleLaysTheRemainingWordsOutAgain) {
    Press(Boosters().buttonShuffle);
    EXPECT_EQ(Record().boosterShuffle, GameScene::kStartingShuffles - 1);
    // The shuffle closes the board to play straight away, and WaitForBoard then sees it open
    // again.
    EXPECT_FALSE(Session().Play());
    ASSERT_TRUE(WaitForBoard());
    // A path as long as the word means there is a tile for each letter: a 5-letter word needs 5
    // tiles in the new layout.
    for (const auto& word : Layer().GetWordData()) EXPECT_EQ(PathOf(word->word).size(), word->word.size()) << word->word;
}

// The game header's gear and gold counter lock and unlock with the booster buttons.
class HeaderLock : public BoardBoosters {
protected:
    static engine::GameObject& GameScreen() {
        return *ScreenObjManager::Instance()->GetScreenById(GameScreenObj::kId)->gameObject;
    }
    // Found by its path in the hierarchy, so renaming or moving these objects in the scene breaks
    // the lookup.
    static engine::Button& Gear() { return *GameScreen().Find("Header/Settings")->GetComponent<engine::Button>(); }
    static engine::GameObject* Home() { return GameScreen().Find("SettingsWindow/SettingsColumn/Home"); }
    static bool SettingsOpen() { return SettingPopup::Instance()->IsOpenSetting(); }

    // The gear and the coin buttons, and whether each takes presses ('+') or not ('-').
    static std::string HeaderButtons() {
        std::string states;
        for (const engine::Ref<engine::Button>& button : Boosters().buttonsCoins) states += button->IsInteractable() ? '+' : '-';
        // The gear comes first, then the coin buttons: "+-" is an open gear beside one locked coin
        // button. Such a mixed state equals neither Locked() nor Unlocked().
        return (Gear().IsInteractable() ? "+" : "-") + states;
    }
    static std::string Locked() { return std::string(1 + Boosters().buttonsCoins.size(), '-'); }
    static std::string Unlocked() { return std::string(1 + Boosters().buttonsCoins.size(), '+'); }

    // Unlike Press, this does not wait for the button to take presses, so it can tap one that is
    // locked.
    void Tap(const engine::GameObject& object) { touch.Tap(object.transform->GetPosition().XY()); }
};

TEST_F(HeaderLock, TheGearAndTheGoldCounterAreTheButtonsTheBoostersLock) {
    // Compares identity, not just state: the other tests read the gear from the scene, and this
    // proves it is the button the boosters hold.
    EXPECT_EQ(Boosters().buttonSetting.Get(), &Gear());
    ASSERT_EQ(Boosters().buttonsCoins.size(), 1u);
    ASSERT_TRUE(Boosters().buttonsCoins[0]);
    EXPECT_EQ(Boosters().buttonsCoins[0]->gameObject, Session().goldContainer->gameObject);
}

TEST_F(HeaderLock, GearAndCoinsLockWhileTheBoostersDoAndUnlockWithThem) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    // The cases share one scene, so their order matters: the word exit and the shuffle leave the
    // layer in play, and the reveal that clears it comes last. Each path is worked out when its
    // case starts, from the board as it then stands.
    const Case cases[] = {
        {"word exit", [&] { DragAlong(PathOf(AutoPlayer::NextWord(Layer()))); }},
        {"shuffle", [&] { Press(Boosters().buttonShuffle); }},
        {"full reveal", [&] { Press(Boosters().buttonShowFullWordOnLayer); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_EQ(HeaderButtons(), Unlocked());
        test.start();
        host.Step();
        // Stops the case if the boosters have not locked, since the header check would then prove
        // nothing.
        ASSERT_FALSE(Boosters().buttonShuffle->IsInteractable());
        EXPECT_EQ(HeaderButtons(), Locked());
        // A tap on the locked gear leaves the column shut.
        Tap(*Gear().gameObject);
        // As long as the test below gives the column to open, so a tap that got through would
        // show.
        host.Advance(0.3);
        EXPECT_FALSE(SettingsOpen());

        ASSERT_TRUE(WaitForBoard());
        EXPECT_TRUE(Boosters().buttonShuffle->IsInteractable());
        EXPECT_EQ(HeaderButtons(), Unlocked());
    }
}

TEST_F(HeaderLock, HomeIsOutOfReachWhileAPaidRevealClearsTheLayer) {
    // With no stock left the reveal has to be bought, and the gold set next covers its price with
    // 10 to spare.
    Boosters().AddBooster(BoosterType::SHOW_FULL_WORD, -Record().boosterShowFullWord);
    SetGold(Boosters().hintDatas[1].cost + 10);
    LexicombContainer& first = Layer();

    // The column is open when the reveal is bought: the press closes it.
    Tap(*Gear().gameObject);
    host.Advance(0.3);
    ASSERT_TRUE(SettingsOpen());
    Press(Boosters().buttonShowFullWordOnLayer);
    EXPECT_FALSE(SettingsOpen());
    EXPECT_EQ(Record().gold, 10);

    // A player heading home: the gear, then Home.
    Tap(*Gear().gameObject);
    host.Advance(0.3);
    EXPECT_FALSE(SettingsOpen());
    // Home is tapped where it lies although the column is shut; the screen must stay the same.
    Tap(*Home());
    host.Advance(0.5);
    EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), GameScreenObj::kId);

    ASSERT_TRUE(host.StepUntil([&] { return Board().currentLexicombContainerIndex == 1; }, 1200));
    for (const auto& word : first.GetWordData()) EXPECT_TRUE(word->completed) << word->word;
    // Checked again after the reveal has run its course, in case a tap took effect late.
    EXPECT_EQ(ScreenObjManager::Instance()->CurrentScreenId(), GameScreenObj::kId);
}

}  // namespace
