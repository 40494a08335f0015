/*
 * Checks the three boosters through the real manager, session and board: what a press costs, what
 * it changes on the board, and how long the controls stay locked. Most of the tests describe the
 * boosters through a shared table of member pointers, so one body can cover all three. They
 * typically start a level, write stock and gold straight into the live record, trigger a booster,
 * and compare the live record, the saved record, labels, sounds and clicks. Checks of the
 * immediate result come before those that let time pass, because the effects play out over time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/LexicombContainerManager.h"
#include "unit/game/hints/HintsTestScene.h"

namespace {

using hints_test::HintsTest;

// Must equal the name under which HintsTest::SetUp registers the clip, as the played sounds are
// counted by it.
constexpr const char* kSound = "hint_used";
// The reveal's trails start this far from its button.
const engine::Vector3 kRevealStartOffset{0.5f, 0.5f, 0.0f};

// One booster as the tests press it: its button, its cost, its stock and whether it took effect.
struct Booster {
    const char* name;
    BoosterType type;
    int cost;
    // Members are named by pointer because this table is built once, while each test gets a new
    // manager and record to apply them to.
    engine::Ref<engine::Button> BoosterManager::*button;
    int DataInGame::*stock;
};

// The order matters: tests take the shuffle as kBoosters[2], and LockCase refers to boosters by
// their index here.
const std::vector<Booster> kBoosters = {
    {"letter hint", BoosterType::WORD_HINT_TILE, hints_test::kHintCost, &BoosterManager::buttonShowWordHintTile,
     &DataInGame::boosterWordHintTile},
    {"full-board reveal", BoosterType::SHOW_FULL_WORD, hints_test::kFullWordCost,
     &BoosterManager::buttonShowFullWordOnLayer, &DataInGame::boosterShowFullWord},
    {"shuffle", BoosterType::SHUFFLE, hints_test::kShuffleCost, &BoosterManager::buttonShuffle,
     &DataInGame::boosterShuffle},
};

class BoostersTest : public HintsTest {
protected:
    // Raises the button's click event directly, without simulating pointer input.
    void Press(const Booster& booster) { (boosters->*booster.button)->onClick.Invoke(); }
    // The booster did its work on the current layer, as seen a little way into its effect (the
    // time passes): a revealed letter; the first letters brought to the session by the reveal's
    // trails; the tiles shrinking for the shuffle.
    bool Applied(const Booster& booster) {
        switch (booster.type) {
            // The comparison fits a layer of two words with no letter revealed beforehand; a layer
            // with another number of words would always differ from {0, 0}.
            case BoosterType::WORD_HINT_TILE: return HintShows(0) != std::vector<int>{0, 0};
            case BoosterType::SHOW_FULL_WORD:
                // The trails need time to bring the first letters, so asking about this booster
                // moves the clock on. Callers make their immediate checks first.
                host.Advance(0.4);
                return !session->selectedWord.empty();
            case BoosterType::SHUFFLE: {
                host.Advance(0.25);
                const auto& tiles = Layer(0).GetLexicombObjsInGame();
                // One tile below half width is enough, since the tiles need not all shrink at the
                // same moment.
                return std::any_of(tiles.begin(), tiles.end(), [](const auto& tile) { return tile->transform->localScale.x < 0.5f; });
            }
            case BoosterType::NONE: break;
        }
        return false;
    }
    int ActiveTrails() const {
        int active = 0;
        // The list can hold empty entries and trails that are switched off, and neither counts.
        for (const auto& trail : effects->trails) active += trail && trail->gameObject->ActiveSelf() ? 1 : 0;
        return active;
    }
    // Type values start at one for the real boosters, hence the minus one. NONE has no entry and
    // must not be passed.
    const HintData& Data(const Booster& booster) { return boosters->hintDatas[static_cast<size_t>(booster.type) - 1]; }
    // The order is shuffle, reveal, letter hint, settings, coins. The number of entries must match
    // kAllLocked and kAllUsable, or the comparisons fail whatever the buttons do.
    std::vector<bool> Interactable() const {
        return {boosters->buttonShuffle->interactable, boosters->buttonShowFullWordOnLayer->interactable,
                boosters->buttonShowWordHintTile->interactable, boosters->buttonSetting->interactable,
                coinButton->interactable};
    }
    // Reads the saved record, whereas Record() is the live one; comparing both shows that a change
    // was also saved. It needs an earlier save, because the parsed result is dereferenced
    // unchecked.
    static DataInGame Stored() { return *engine::JsonRecord::Parse<DataInGame>(engine::Prefs::GetString("Data")); }

    static inline const std::vector<bool> kAllLocked = {false, false, false, false, false};
    static inline const std::vector<bool> kAllUsable = {true, true, true, true, true};
};

TEST_F(BoostersTest, LabelsShowTheStockOrThePriceWithTheGoldIcon) {
    Record().boosterWordHintTile = 3;
    Record().boosterShowFullWord = 0;
    Record().boosterShuffle = 1;
    // UpdateBoosterText is not called here: one step has to be enough for the labels to show the
    // stocks set above.
    host.Step();
    // The rows follow the order of kBoosters. A stock of 3 shows "x3" without the icon, and a
    // stock of 0 shows the price 40 with it.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"x3", false}, {std::to_string(hints_test::kFullWordCost), true}, {"x1", false}};
    for (size_t i = 0; i < kBoosters.size(); ++i) {
        SCOPED_TRACE(kBoosters[i].name);
        EXPECT_EQ(Data(kBoosters[i]).boosterText->text, expected[i].first);
        EXPECT_EQ(Data(kBoosters[i]).goldObj->ActiveSelf(), expected[i].second);
    }
}

// Gold is given relative to the cost so that the same rows fit all three prices: -1 means 24 for
// the letter hint and 14 for the shuffle.
struct PressCase {
    const char* name;
    int stock;
    int goldAboveCost;  // gold = cost + this
    int stockAfter;
    int goldAboveCostAfter;
    bool inStockAfter;  // label "x1" without the icon, else the price with it
    bool applied;
    // The press raises OnAnyButtonClick; the free coins that too little gold opens raise it again.
    int anyButtonClicks;
};

TEST_F(BoostersTest, APressUsesOneFromStockOrBuysOneFirst) {
    const std::vector<PressCase> cases = {
        {"bought with gold, then used", 0, 5, 0, 5 - 0, false, true, 1},
        {"from stock, gold unchanged", 2, 0, 1, 0, true, true, 1},
        {"too little gold: nothing happens but the way to more", 0, -1, 0, -1, false, false, 2},
    };
    // A fresh level for each pair of booster and row keeps the effect of one press from showing up
    // in the next.
    for (const Booster& booster : kBoosters) {
        for (const PressCase& c : cases) {
            SCOPED_TRACE(std::string(booster.name) + ": " + c.name);
            StartLevel({{"CAT", "DOG"}});
            Record().*booster.stock = c.stock;
            const int gold = booster.cost + c.goldAboveCost;
            Record().gold = gold;
            // The record was written directly, so the label is brought up to date by hand before
            // the press.
            boosters->UpdateBoosterText(booster.type);
            // Cleared after the level has opened, so that only clicks and sounds from the press
            // are counted.
            clicks = 0;
            sounds.clear();

            Press(booster);
            // Gold falls only when the booster had to be bought. For the letter hint, 30 gold with
            // an empty stock becomes 5, while 25 gold with two in stock stays 25. The bought
            // booster is used at once, so the stock ends at 0.
            const int goldAfter = c.applied && c.stock == 0 ? gold - booster.cost : gold;
            EXPECT_EQ(Record().*booster.stock, c.stockAfter);
            EXPECT_EQ(Record().gold, goldAfter);
            EXPECT_EQ(Data(booster).boosterText->text, c.inStockAfter ? "x1" : std::to_string(booster.cost));
            EXPECT_EQ(Data(booster).goldObj->ActiveSelf(), !c.inStockAfter);
            EXPECT_EQ(Count(kSound), c.applied ? 1 : 0) << "the sound plays only for a used booster";
            EXPECT_EQ(clicks, c.anyButtonClicks);
            EXPECT_EQ(coinsPopup->IsShowing(), !c.applied) << "too little gold opens the free coins";
            if (c.applied) {
                EXPECT_EQ(Stored().*booster.stock, c.stockAfter);
                EXPECT_EQ(Stored().gold, goldAfter);
            }
            // Comes after the other checks because it may advance the clock.
            EXPECT_EQ(Applied(booster), c.applied);
            // The popup is closed and the effect gets time to run out before the next level
            // starts.
            coinsPopup->Hide(false);
            host.Advance(3.0);
        }
    }
}

struct AutomaticCase {
    const char* name;
    int stock;
    int gold;
    int stockAfter;
    int goldAfter;
};

TEST_F(BoostersTest, TheAutomaticShuffleNeverTakesFromStockAndIsFreeWithoutGold) {
    const int cost = hints_test::kShuffleCost;
    // The shuffle costs 15, so 10 gold cannot buy one and 30 leaves 15. In the second row the
    // bought shuffle stays in stock, unlike after a press, where it is used up.
    const std::vector<AutomaticCase> cases = {
        {"empty stock, too little gold: free", 0, 10, 0, 10},
        {"empty stock, enough gold: one bought and kept", 0, 30, 1, 30 - cost},
        {"stock kept", 3, 30, 3, 30},
    };
    for (const AutomaticCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel({{"CAT", "DOG"}});
        Record().boosterShuffle = c.stock;
        Record().gold = c.gold;
        clicks = 0;
        sounds.clear();
        // The argument true marks the automatic shuffle; no button is pressed.
        boosters->OnEventBoosterShuffle(true);
        EXPECT_EQ(Record().boosterShuffle, c.stockAfter);
        EXPECT_EQ(Record().gold, c.goldAfter);
        EXPECT_EQ(Count(kSound), 1);
        // The automatic shuffle also raises the click event, once, even though nobody pressed a
        // button.
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(Interactable(), kAllLocked);
        EXPECT_TRUE(Applied(kBoosters[2])) << "the layer shuffles";
        host.Advance(2.0);
    }
}

// ABA reads the same from either end of the snake: its layer's two variants lie alike, so a
// shuffle has no other layout to give. Nothing is paid or used; a press gets its answer from the
// button's shake, and the board stays open.
TEST_F(BoostersTest, AShuffleWithNoOtherLayoutChargesNothingAndShakesTheButton) {
    struct Case {
        const char* name;
        int stock;
        bool automatic;
    };
    const std::vector<Case> cases = {
        {"a press that would buy one", 0, false},
        {"a press with one in stock", 2, false},
        {"the automatic re-layout", 0, true},
    };
    const Booster& shuffle = kBoosters[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel({{"ABA"}});
        // Starting with everything usable makes the later check meaningful: the refused shuffle
        // must not have locked anything.
        boosters->VisibleButtonBooster(true);
        Record().boosterShuffle = c.stock;
        // With 20 gold the shuffle is affordable, so an unchanged amount shows that the missing
        // layout stopped the purchase, not the price.
        Record().gold = shuffle.cost + 5;
        boosters->UpdateBoosterText(BoosterType::SHUFFLE);
        clicks = 0;
        sounds.clear();
        if (c.automatic) {
            boosters->OnEventBoosterShuffle(true);
        } else {
            Press(shuffle);
        }
        EXPECT_EQ(Record().boosterShuffle, c.stock);
        EXPECT_EQ(Record().gold, shuffle.cost + 5);
        EXPECT_EQ(Count(kSound), 0);
        EXPECT_EQ(clicks, 1);
        // Checked before any time passes, because the shake lasts only 0.2. The automatic
        // re-layout has no press to answer, so it does not shake the button.
        EXPECT_EQ(Data(shuffle).refusedShake->IsPlaying(), !c.automatic);
        EXPECT_EQ(Interactable(), kAllUsable);
        EXPECT_TRUE(session->Play());
        EXPECT_FALSE(Applied(shuffle)) << "the tiles stay as they are";
        // Far longer than the shake, which must end by itself and not loop.
        host.Advance(1.0);
        EXPECT_FALSE(Data(shuffle).refusedShake->IsPlaying());
    }
}

struct LockCase {
    const char* name;
    size_t booster;                             // index in kBoosters
    // The duration is read from the layer itself, so a changed setting does not break the test.
    float LexicombContainer::*lockedFor;        // the current layer's duration; null: stays locked
};

TEST_F(BoostersTest, ButtonsAndTheBoardAreLockedWhileABoostersEffectPlaysOut) {
    const std::vector<LockCase> cases = {
        {"a letter hint completing a word: DurationHintBoosterTime", 0, &LexicombContainer::DurationHintBoosterTime},
        {"full-board reveal: until the layers manager unlocks", 1, nullptr},
        {"shuffle: the layer's DurationLoadShuffleSuccess", 2, &LexicombContainer::DurationLoadShuffleSuccess},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel({{"CAT", "DOG"}});
        boosters->VisibleButtonBooster(true);
        // One of each in stock means that no booster has to be bought, and gold plays no part
        // here.
        Record().boosterShuffle = Record().boosterWordHintTile = Record().boosterShowFullWord = 1;
        Word(0, 0).hintShow = 2;  // the letter hint reveals the last letter of CAT
        Press(kBoosters[c.booster]);
        EXPECT_EQ(Interactable(), kAllLocked);
        EXPECT_FALSE(session->Play()) << "the board is closed";
        if (c.lockedFor != nullptr) {
            const double lockedFor = Layer(0).*c.lockedFor;
            // The first probe comes 0.1 before the end. A duration above 0.2 keeps that probe more
            // than 0.1 after the press, so it really looks into the middle of the effect.
            ASSERT_GT(lockedFor, 0.2);
            host.Advance(lockedFor - 0.1);
            EXPECT_EQ(Interactable(), kAllLocked) << "still locked shortly before the end";
            // The two advances add up to 0.1 past the duration, so the unlock must fall within
            // that short window.
            host.Advance(0.2);
            EXPECT_EQ(Interactable(), kAllUsable);
            EXPECT_TRUE(session->Play());
        } else {
            // This level has a single layer, so no next layer comes to lift the lock. The unlock
            // along with a following layer is tested separately below.
            host.Advance(5.0);
            EXPECT_EQ(Interactable(), kAllLocked);
            EXPECT_FALSE(session->Play());
        }
    }
}

TEST_F(BoostersTest, ALetterHintThatCompletesNoWordLeavesTheButtonsUsable) {
    StartLevel({{"CAT", "DOG"}});
    Record().boosterWordHintTile = 2;
    // The handler is called directly. The hint goes to the first letter of CAT, which leaves the
    // word incomplete and so gives no reason to lock.
    boosters->OnEventBoosterWordHintTile();
    EXPECT_EQ(HintShows(0), (std::vector<int>{1, 0}));
    EXPECT_EQ(Interactable(), kAllUsable);
    EXPECT_TRUE(session->Play()) << "the board stays open";
    EXPECT_EQ(hints->OnEndWordWithHint.Count(), 1u) << "only the no-op handler stays subscribed";
}

TEST_F(BoostersTest, TheFullBoardRevealSendsItsTrailsFromItsButtonAndLocksUntilTheNextLayerIsReady) {
    // 21 + 5 letters pass a layer's 25; ELEPHANT and GIRAFFE were found by the player.
    StartLevel({{"CAT", "DOG", "ELEPHANT", "GIRAFFE"}, {"HORSE", "OWL"}}, {"ELEPHANT", "GIRAFFE"});
    Record().boosterShowFullWord = 1;
    boosters->OnEventBoosterFullWordOnLayer();
    // Early enough that a single trail is in flight, so the first entry is the one whose start
    // point is compared.
    host.Advance(0.15);
    ASSERT_EQ(ActiveTrails(), 1);
    const engine::Vector3 start = boosters->buttonShowFullWordOnLayer->transform->GetPosition() + kRevealStartOffset;
    EXPECT_NEAR(effects->trails.front()->p0.x, start.x, 1e-4f);
    EXPECT_NEAR(effects->trails.front()->p0.y, start.y, 1e-4f);

    // By now CAT is spelled and DOG is not, which is the gap between two words where the lock must
    // hold.
    host.Advance(1.0);
    EXPECT_TRUE(Word(0, 0).completed) << "CAT spelled by the reveal";
    EXPECT_FALSE(Word(0, 1).completed);
    EXPECT_EQ(Interactable(), kAllLocked) << "still locked between the words";
    // Waits for the unlock itself and not for a fixed time, then checks that the last word and the
    // change of layer were already done at that moment.
    ASSERT_TRUE(host.StepUntil([this] { return boosters->buttonShuffle->interactable; }));
    EXPECT_TRUE(Word(0, 1).completed);
    EXPECT_EQ(LexicombContainerManager::CurrentLayer(), &Layer(1)) << "unlocked with the next layer";
    EXPECT_EQ(Interactable(), kAllUsable);
    EXPECT_TRUE(session->Play());
}

TEST_F(BoostersTest, VisibleButtonBoosterSwitchesEveryButtonAndThePlayGate) {
    // Locking comes first, so the second pass has to bring the buttons and the play gate back.
    for (bool visible : {false, true}) {
        boosters->VisibleButtonBooster(visible);
        EXPECT_EQ(Interactable(), visible ? kAllUsable : kAllLocked);
        EXPECT_EQ(session->Play(), visible);
    }
}

TEST_F(BoostersTest, AddBoosterChangesTheStockRefreshesItsLabelAndSaves) {
    const int gold = Record().gold;
    boosters->AddBooster(BoosterType::SHUFFLE, 2);
    EXPECT_EQ(Record().boosterShuffle, 2);
    EXPECT_EQ(Data(kBoosters[2]).boosterText->text, "x2");
    EXPECT_EQ(Stored().boosterShuffle, 2);
    // The saved data is wiped so that anything Stored() finds afterwards must come from the call
    // with NONE. That call has to write the whole record, with the shuffle stock still 2 and not
    // 7.
    engine::Prefs::DeleteAll();
    boosters->AddBooster(BoosterType::NONE, 5);
    const DataInGame stored = Stored();
    EXPECT_EQ(stored.boosterShuffle, 2) << "NONE only saves";
    EXPECT_EQ(stored.boosterWordHintTile, 0);
    EXPECT_EQ(stored.boosterShowFullWord, 0);
    EXPECT_EQ(stored.gold, gold);
}

TEST_F(BoostersTest, StocksStayWithinTheirRangeInsteadOfWrapping) {
    struct Case {
        int stock;
        int change;
        int after;
    };
    // Results are held between 0 and kMaxBoosters. Adding 2147483647 to a nearly full stock, or
    // the lowest int to 3, must end at the nearer limit even where a plain int sum would overflow.
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {{DataInGame::kMaxBoosters, 1, DataInGame::kMaxBoosters},
                                     {DataInGame::kMaxBoosters - 1, 2147483647, DataInGame::kMaxBoosters},
                                     {0, -1, 0},
                                     {3, -2147483647 - 1, 0},
                                     {3, -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stock << " + " << c.change);
        Record().boosterWordHintTile = c.stock;
        boosters->AddBooster(BoosterType::WORD_HINT_TILE, c.change);
        EXPECT_EQ(Record().boosterWordHintTile, c.after);
        EXPECT_EQ(Stored().boosterWordHintTile, c.after);
    }
}

TEST_F(BoostersTest, ABoosterWithNothingLeftToWorkOnIsNeitherBoughtNorUsed) {
    for (const Booster& booster : kBoosters) {
        SCOPED_TRACE(booster.name);
        StartLevel({{"CAT", "DOG"}});
        // Marking both words completed on the shared records leaves the layer without open words,
        // though the level itself has not moved on.
        Word(0, 0).completed = Word(0, 1).completed = true;
        Record().*booster.stock = 0;
        // Enough gold for any booster, so a refusal cannot be put down to the price.
        Record().gold = 1000;
        clicks = 0;
        sounds.clear();
        Press(booster);
        EXPECT_EQ(Record().gold, 1000);
        EXPECT_EQ(Record().*booster.stock, 0);
        EXPECT_EQ(Count(kSound), 0);
        // The press still raises the click event once, although the booster refuses.
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(Applied(booster));
    }
}

}  // namespace
