/*
 * Plays small scripted levels through a game session and checks what comes out of it: header and
 * display texts, stored preferences, sounds, popups and the open or closed state of the board. A
 * test first adds its levels or edits the saved record, then starts play, then calls the session
 * as the input code would. Effects with a delay appear only when the test advances the host's
 * clock, so many checks come in pairs, one just before the moment and one just after. The saved
 * record, the preferences and the level order are shared with the session, which is why several
 * tests clear or overwrite them before they act.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/core/WordLayers.h"
#include "unit/game/core/SessionTestScene.h"

namespace {

using board_test::Cell;
using session_test::LayerLayout;
using session_test::SessionTest;

// CAT up column 2, DOG up column 5.
const LayerLayout kCatDog{{"CAT", "DOG"}, {{{2, 2}, {2, 3}, {2, 4}}, {{5, 2}, {5, 3}, {5, 4}}}};

class SessionTestF : public SessionTest {
protected:
    // n one-layer levels of CAT and DOG.
    void AddLevels(int n) {
        for (int i = 0; i < n; ++i) AddLevel({kCatDog});
    }
    // Inactive lines are skipped because a shorter header switches off the lines it does not need,
    // and their text is no part of what the player sees.
    std::vector<std::string> Header() const {
        std::vector<std::string> lines;
        for (const auto& line : session->textInfors) {
            if (line->gameObject->ActiveSelf()) lines.push_back(line->text);
        }
        return lines;
    }
};

// Words are taken in list order and a layer closes as soon as the next word would bring it above
// 25 letters. Words are not reordered to fill gaps and a word is not cut in two.
TEST_F(SessionTestF, TheWordsSplitIntoLayersOfAtMost25LettersInListOrder) {
    struct Case {
        std::vector<std::string> words;
        std::vector<int> layers;
    };
    // 10 + 10 + 6 would be 26, so the third word opens a layer: {20, 6}. 24 + 1 is exactly 25 and
    // still fits, which leaves B alone: {25, 1}. 24 + 2 is 26, so AB starts the second layer and C
    // joins it: {24, 3}. A level without words has no layers, not one empty layer.
    const std::vector<Case> cases = {
        {{"CAT", "DOG", "HORSE"}, {11}},
        {{"ABCDEFGHIJ", "KLMNOPRSTU", "VWXYZA"}, {20, 6}},
        {{"ABCDEFGHIJKLM", "NOPRSTUVWXYZA"}, {13, 13}},
        {{"ABCDEFGHIJKLMNOPRSTUVWXY", "A", "B"}, {25, 1}},
        {{"ABCDEFGHIJKLMNOPRSTUVWXY", "AB", "C"}, {24, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        auto level = std::make_shared<LevelData>();
        for (const std::string& word : c.words) level->wordsInLevel.push_back(std::make_shared<WordData>(WordData{word, 0, true}));
        session->currentLevelData = level;
        session->LoadLayerLevelData();
        EXPECT_EQ(session->totalCharInLayer, c.layers) << c.words.size() << " words";
        ASSERT_EQ(session->GetAllWordsInLevel().size(), c.layers.size());
        // The index runs on across the layers, so the layers laid end to end must give the level's
        // own list. The entries have to be the same objects, since a word marked completed in the
        // level must count as found in its layer too.
        size_t next = 0;
        for (const auto& layer : session->GetAllWordsInLevel()) {
            for (const auto& word : layer) EXPECT_EQ(word, level->wordsInLevel[next++]) << "shared, in order";
        }
    }
}

TEST_F(SessionTestF, TheHeaderShowsThePlayPositionOrTheDailyChallenge) {
    AddLevels(7);
    // Play position 7 plays level 3 and back.
    DataModel::UserDataStorage::mapLevels = {{7, 3}, {3, 7}};
    struct Case {
        bool daily;
        int position;
        int id;
        std::vector<std::string> header;
    };
    // The first header line shows the play position and the second the ID of the level that the
    // order picks for it. Position 2 has no entry in the order and plays level 2.
    const std::vector<Case> cases = {
        {false, 7, 3, {"Level 7", "Test 3"}},
        {false, 2, 2, {"Level 2", "Test 2"}},
        // The daily challenge's level goes through the level order as well.
        {true, 3, 7, {"daily challenge", "Test 7"}},
    };
    for (const Case& c : cases) {
        // SetUpGame counts from 0 while the header counts from 1, so position 7 is passed as 6.
        session->SetUpGame(c.position - 1, c.daily);
        EXPECT_EQ(session->GetCurrentLevelData()->ID, c.id);
        EXPECT_EQ(Header(), c.header);
        EXPECT_EQ(session->DailyChallengeMode(), c.daily);
    }
}

TEST_F(SessionTestF, SetUpGameClosesTheBoardUntilTheOpeningEndsAndStoresTheRecord) {
    AddLevels(1);
    // Leftovers of an earlier game: without them, the zero and the empty word expected below would
    // hold even if SetUpGame reset nothing.
    session->GetDataInGame()->wordHintTileShowPosition = 3;
    session->selectedWord = "XY";
    // The preferences are emptied first, so a "Data" entry found afterwards can only have been
    // written by SetUpGame.
    engine::Prefs::DeleteAll();
    session->SetUpGame(0, false);
    EXPECT_FALSE(session->Play());
    EXPECT_FALSE(boosters->buttonShuffle->interactable);
    EXPECT_FALSE(boosters->buttonSetting->interactable);
    EXPECT_EQ(session->selectedWord, "");
    EXPECT_EQ(session->GetDataInGame()->wordHintTileShowPosition, 0);
    EXPECT_EQ(session->textEffectIndex, 0);
    EXPECT_NE(engine::Prefs::GetString("Data"), "");
    EXPECT_FLOAT_EQ(display->opacityGroup->alpha, 0.0f);
    // The opening runs on host time, so the board is still closed when SetUpGame returns and opens
    // some frames later. The shuffle button follows the same moment.
    ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));
    EXPECT_TRUE(boosters->buttonShuffle->interactable);

    // A daily challenge stores the record as well.
    engine::Prefs::DeleteAll();
    session->SetUpGame(0, true);
    EXPECT_NE(engine::Prefs::GetString("Data"), "");
}

TEST_F(SessionTestF, APlayPositionBeforeTheFirstPlaysTheFirstAndOnePastTheCatalogueWrapsRound) {
    AddLevels(3);
    struct Case {
        int lastLevel;
        int id;
        const char* header;
    };
    // With three levels, position 7 gives (7 - 1) % 3 = 0, the first level, and 9 gives 8 % 3 = 2,
    // the third. The header keeps the position as it was, "Level 7", and does not show the wrapped
    // number. Positions below 1 become 1 in both the level and the header.
    const std::vector<Case> cases = {{0, 1, "Level 1"}, {-5, 1, "Level 1"}, {1, 1, "Level 1"}, {3, 3, "Level 3"},
                                     {4, 1, "Level 4"}, {5, 2, "Level 5"},  {7, 1, "Level 7"}, {9, 3, "Level 9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lastLevel " + std::to_string(c.lastLevel));
        session->GetDataInGame()->lastLevel = c.lastLevel;
        session->PlayGameLastLevel();
        EXPECT_EQ(session->GetCurrentLevelData()->ID, c.id);
        ASSERT_FALSE(Header().empty());
        EXPECT_EQ(Header().front(), c.header);
        EXPECT_EQ(screens->CurrentScreenId(), "game");
    }
    // Played, not won on the spot.
    host.Advance(2.0);
    // Two seconds is longer than the delay between a win and its popup, so a level that counted as
    // won on starting would have shown it by now.
    EXPECT_EQ(winPopup->showingCalls, 0);
    EXPECT_TRUE(session->Play());
}

TEST_F(SessionTestF, TheDailyChallengeDrawsANewLevelOrKeepsItsOwn) {
    AddLevels(4);
    DataInGame& record = *session->GetDataInGame();
    record.newLevelDailyChallenge = true;
    std::vector<int> drawn;
    for (int i = 0; i < 40; ++i) {
        // Playing the challenge clears the flag, so it is raised again each round; otherwise the
        // later rounds would repeat the first draw.
        record.newLevelDailyChallenge = true;
        session->PlayDailyChallenge();
        drawn.push_back(record.levelDaily);
        EXPECT_FALSE(record.newLevelDailyChallenge);
        // levelDaily is an index from 0 and level IDs start at 1, so a drawn 2 plays level 3.
        EXPECT_EQ(session->GetCurrentLevelData()->ID, record.levelDaily + 1);
        EXPECT_TRUE(session->DailyChallengeMode());
    }
    // Four levels give indices 0 to 3, of which 0 to 2 are drawn. If the draws are even, 40 of
    // them miss a given index with a chance of (2/3)^40, about one in eleven million, so both ends
    // of the range can be expected.
    EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), 2) << "the last level is never drawn";
    EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), 0);

    // The flag is down after the last round, and 3 is an index that a draw does not give, so level
    // 4 can only come from the stored value.
    record.levelDaily = 3;
    session->PlayDailyChallenge();
    EXPECT_EQ(session->GetCurrentLevelData()->ID, 4) << "an ongoing challenge keeps its level";
    EXPECT_EQ(screens->CurrentScreenId(), "game");
}

// Under a level order the drawn level is the one played, not the level at its id's position.
TEST_F(SessionTestF, TheDailyChallengePlaysTheDrawnLevelWhateverTheLevelOrder) {
    AddLevels(4);
    // Position 1 now plays level 3. A drawn index of 0 means level 1, and sending it through the
    // order as position 1 would wrongly start level 3.
    DataModel::UserDataStorage::mapLevels = {{1, 3}};
    DataInGame& record = *session->GetDataInGame();
    for (const int drawn : {0, 1, 2}) {
        record.newLevelDailyChallenge = false;
        record.levelDaily = drawn;
        session->PlayDailyChallenge();
        EXPECT_EQ(session->GetCurrentLevelData()->ID, drawn + 1) << "drawn " << drawn;
    }
    DataModel::UserDataStorage::mapLevels.clear();
}

TEST_F(SessionTestF, OnlyAnUnfoundWordOfTheCurrentLayerIsAWordOfTheLevel) {
    // Thirteen cells, eight up column 0 and five down column 1, which keeps them clear of CAT and
    // DOG in columns 2 and 5.
    const std::vector<Cell> longPath = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                        {0, 7}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {1, 3}};
    LayerLayout first = kCatDog;
    first.words.push_back("ABCDEFGHIJKLM");
    first.paths.push_back(longPath);
    // The first layer has 3 + 3 + 13 = 19 letters. Another 13 would make 32, above the limit of
    // 25, so the last word falls into a second layer.
    std::shared_ptr<LevelData> level = AddLevel({first, {{"NOPRSTUVWXYZA"}, {longPath}}});
    session->SetUpGame(0, false);
    session->selectedWord = "CAT";
    EXPECT_FALSE(session->IsWordInLevel()) << "no current layer before the board is built";
    ASSERT_TRUE(host.StepUntil([this] { return session->Play(); }));
    // DOG is marked as found through the level's own list, and the session must see it there.
    level->wordsInLevel[1]->completed = true;
    struct Case {
        const char* spelled;
        bool word;
    };
    // Only the whole text in the same case counts, so a prefix, a lower-case spelling and a longer
    // text all fail. DOG fails because it is found already, the last word because its layer is not
    // the current one.
    for (const Case& c : std::vector<Case>{
             {"CAT", true}, {"CA", false}, {"cat", false}, {"CATS", false}, {"DOG", false}, {"ABCDEFGHIJKLM", true}, {"NOPRSTUVWXYZA", false}}) {
        session->selectedWord = c.spelled;
        EXPECT_EQ(session->IsWordInLevel(), c.word) << c.spelled;
    }
}

TEST_F(SessionTestF, ATextThatIsNoWordOnlyExtendsTheSpelledWord) {
    AddLevel({kCatDog});
    PlayUntilOpen(1);
    // C and O lie three columns apart. ShowWord appends a tile's letter without asking whether the
    // tiles touch, so whoever calls it has to check that first.
    session->ShowWord(TileAt({2, 2}), false);
    session->ShowWord(TileAt({5, 3}), false);
    EXPECT_EQ(session->selectedWord, "CO");
    EXPECT_EQ(display->selectedWord->text, "CO");
    EXPECT_TRUE(session->Play());
    // Half a second leaves room for a delayed sound, so the zero below means that none was
    // started.
    host.Advance(0.5);
    EXPECT_EQ(Count("word_correct") + Count("word_wrong"), 0) << "no sound until the release";
    // Stands for the release of a wrong word. The spelled word is emptied at once, but the display
    // keeps the old text until its own refresh a moment later.
    session->SelectedWrongWord();
    EXPECT_EQ(Count("word_wrong"), 1);
    EXPECT_EQ(session->selectedWord, "");
    EXPECT_EQ(display->selectedWord->text, "CO");
    host.Advance(0.03);
    EXPECT_EQ(display->selectedWord->text, "") << "refreshed 0.02 s later";
}

TEST_F(SessionTestF, RemoveWordRebuildsTheSpelledWordFromTheRemainingTiles) {
    AddLevel({kCatDog});
    PlayUntilOpen(1);
    session->ShowWord(TileAt({5, 2}), false);
    session->ShowWord(TileAt({5, 3}), false);
    EXPECT_EQ(session->selectedWord, "DO");
    // The first tile is taken out, not the last. Cutting a letter off the end would leave D, while
    // rebuilding from the tiles that are still selected gives O.
    session->RemoveWord(TileAt({5, 2}));
    EXPECT_EQ(session->selectedWord, "O");
    EXPECT_EQ(display->selectedWord->text, "O");
    ASSERT_EQ(session->lexicombsSelected.size(), 1u);
    EXPECT_EQ(session->lexicombsSelected[0].first.Get(), TileAt({5, 3}));
}

// The word is complete on its last letter, without a release. The board closes and the level is
// stored inside that call; the sound, the praise and the removal of the tiles follow in a later
// step, from which the refresh and the reopening are timed.
TEST_F(SessionTestF, AFoundWordIsStoredFliesOffAndTheBoardReopens) {
    std::shared_ptr<LevelData> level = AddLevel({kCatDog});
    PlayUntilOpen(1);
    LexicombObj* tile = TileAt({5, 2});
    session->ShowWord(tile, false);
    session->ShowWord(TileAt({5, 3}), false);
    session->ShowWord(TileAt({5, 4}), false);
    EXPECT_FALSE(session->Play());
    EXPECT_TRUE(level->wordsInLevel[1]->completed);
    // The key ends in the level's ID. The match depends on the stored text having these fields in
    // this order and no spaces between them.
    EXPECT_NE(engine::Prefs::GetString("LevelData_1").find("\"word\":\"DOG\",\"hintShow\":0,\"completed\":true"), std::string::npos);
    host.Step(2);
    EXPECT_EQ(Count("word_correct"), 1);
    EXPECT_TRUE(session->lexicombsSelected.empty());
    EXPECT_EQ(session->selectedWord, "");
    EXPECT_EQ(session->textEffectIndex, 1);
    EXPECT_TRUE(praise->textEffects[0]->ActiveSelf());
    // Six letters were on the layer and DOG takes three of them.
    EXPECT_EQ(manager->GetCurrentLexicombLayer()->GetTotalCharRemainInLevel(), 3);
    EXPECT_TRUE(tile->isCompleted);
    // This moment lies between the refresh at 0.3 s and the reopening at 0.4 s, so the display is
    // empty while the board is still closed.
    host.Advance(0.35);
    EXPECT_FALSE(session->Play());
    EXPECT_EQ(display->selectedWord->text, "") << "refreshed 0.3 s after the step";
    host.Advance(0.1);
    EXPECT_TRUE(session->Play()) << "reopened 0.4 s after the step";
    host.Advance(1.5);
    EXPECT_FALSE(tile->gameObject->ActiveSelf()) << "the tile has flown to its slot";
}

TEST_F(SessionTestF, AWordOfTheFullBoardRevealLeavesTheBoardClosed) {
    AddLevel({kCatDog});
    PlayUntilOpen(1);
    // The second argument marks tiles shown by the full board reveal. It delays the step after the
    // word and keeps the board from reopening.
    for (const Cell& cell : std::vector<Cell>{{5, 2}, {5, 3}, {5, 4}}) session->ShowWord(TileAt(cell), true);
    host.Advance(0.05);
    EXPECT_EQ(Count("word_correct"), 0) << "the step comes 0.1 s after a revealed word";
    host.Advance(0.1);
    EXPECT_EQ(Count("word_correct"), 1);
    host.Advance(1.0);
    // A word spelled by the player would have reopened the board 0.4 s after its step. More than
    // twice that has passed here.
    EXPECT_FALSE(session->Play());
}

// The board closes with the win, but the screen is looked at only when the popup is due. Leaving
// the game screen in between therefore drops the popup.
TEST_F(SessionTestF, TheWinOpensThePopupOnlyOnTheGameScreen) {
    AddLevels(1);
    struct Case {
        const char* screen;
        int popups;
    };
    for (const Case& c : std::vector<Case>{{"game", 1}, {"menu", 0}}) {
        winPopup->showingCalls = 0;
        PlayUntilOpen(1);
        session->WinGame();
        EXPECT_FALSE(session->Play());
        screens->Show(c.screen, false, true);
        // The popup is due between 1.15 s and 1.25 s after the win, and the two checks stand on
        // either side of it.
        host.Advance(1.15);
        EXPECT_EQ(winPopup->showingCalls, 0);
        host.Advance(0.1);
        EXPECT_EQ(winPopup->showingCalls, c.popups) << c.screen;
        // An open popup is closed so that the next case does not begin with it on the screen.
        if (winPopup->gameObject->ActiveSelf()) winPopup->Hide(false);
    }
}

TEST_F(SessionTestF, GoldIsShownStoredAndSoundedOnlyWhenAsked) {
    session->GetDataInGame()->gold = 50;
    session->UpdateGold(25, false);
    EXPECT_EQ(session->goldText->text, "75");
    EXPECT_EQ(Count("gold_earn"), 0);
    // 75 - 80 would be -5. The change is applied as far as 0 and is not refused, so a purchase
    // without a check beforehand would go through at a lower price.
    session->UpdateGold(-80, true);
    EXPECT_EQ(session->goldText->text, "0") << "the balance stops at 0; callers check CanBuy first";
    EXPECT_EQ(Count("gold_earn"), 1);
    EXPECT_NE(engine::Prefs::GetString("Data").find("\"gold\":0,"), std::string::npos);
}

TEST_F(SessionTestF, GoldSaturatesAtItsCapInsteadOfWrapping) {
    struct Case {
        int gold;
        int change;
        int after;
    };
    // Adding the largest int to a full balance does not fit into an int, so the limit has to hold
    // before or without such an overflow. The smallest int is written as a difference because
    // 2147483648 itself is no int.
    const std::vector<Case> cases = {{DataInGame::kMaxGold, 60, DataInGame::kMaxGold},
                                     {DataInGame::kMaxGold - 10, 60, DataInGame::kMaxGold},
                                     {DataInGame::kMaxGold, 2147483647, DataInGame::kMaxGold},
                                     {5, -2147483647 - 1, 0},
                                     {DataInGame::kMaxGold, -1, DataInGame::kMaxGold - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gold << " + " << c.change);
        session->GetDataInGame()->gold = c.gold;
        session->UpdateGold(c.change, false);
        EXPECT_EQ(session->GetDataInGame()->gold, c.after);
        EXPECT_EQ(session->goldText->text, std::to_string(c.after));
    }
    // A reward at the cap credits nothing and flies nothing.
    session->GetDataInGame()->gold = DataInGame::kMaxGold;
    session->EarnRewardGold(2147483647, {});
    host.Advance(1.0);
    EXPECT_EQ(session->GetDataInGame()->gold, DataInGame::kMaxGold);
    EXPECT_EQ(session->goldText->text, std::to_string(DataInGame::kMaxGold));
}

TEST_F(SessionTestF, CanBuyComparesWithTheBalanceAndPulsesTheGoldDisplayWhenShort) {
    session->GetDataInGame()->gold = 100;
    struct Case {
        int price;
        bool canBuy;
    };
    // A price equal to the balance can be paid, and so can 0. The price that is too high comes
    // last because it alone starts the pulse, which would disturb the scale check of a case after
    // it.
    for (const Case& c : std::vector<Case>{{99, true}, {100, true}, {0, true}, {101, false}}) {
        EXPECT_EQ(session->CanBuy(c.price), c.canBuy) << c.price;
        EXPECT_FLOAT_EQ(session->goldContainer->localScale.x, 1.0f) << "no pulse has started to grow yet";
    }
    // CanBuy only asks; the balance is left as it was.
    EXPECT_EQ(session->GetDataInGame()->gold, 100);
    // The display grows to 1.2 by about 0.3 s and is back at its own size by 0.65 s.
    host.Advance(0.3);
    EXPECT_NEAR(session->goldContainer->localScale.x, 1.2f, 0.01f);
    EXPECT_NEAR(session->goldContainer->localScale.y, 1.2f, 0.01f);
    host.Advance(0.35);
    EXPECT_NEAR(session->goldContainer->localScale.x, 1.0f, 0.01f);
}

// A reward is credited and stored when it is granted; the three coins only carry it to the gold
// display, which counts each one in as it lands.
TEST_F(SessionTestF, EarnRewardGoldStoresTheRewardAtOnceAndItsCoinsCountItIn) {
    struct Case {
        int total;
        std::vector<int> coins;
    };
    // Each coin carries a third, rounded down, and the last one takes the remainder as well: 100
    // gives 33, 33 and 34. A reward of 2 gives 0, 0 and 2, and the coins worth nothing still fly
    // and sound.
    for (const Case& c : std::vector<Case>{{100, {33, 33, 34}}, {2, {0, 0, 2}}, {60, {20, 20, 20}}}) {
        SCOPED_TRACE(c.total);
        // With the whole pool inactive, the coins found active later are those of this case alone.
        for (const auto& coin : effects->goldMoveEffects) coin->gameObject->SetActive(false);
        session->GetDataInGame()->gold = 0;
        session->UpdateGold(0, false);
        sounds.clear();
        const engine::Vector3 from{1.0f, -2.0f, 0.0f};
        session->EarnRewardGold(c.total, from);
        EXPECT_EQ(session->GetDataInGame()->gold, c.total) << "credited when granted";
        // The comma ends the number, so a stored 20 is not taken for 2.
        EXPECT_NE(engine::Prefs::GetString("Data").find("\"gold\":" + std::to_string(c.total) + ","), std::string::npos) << "and stored";
        EXPECT_EQ(session->goldText->text, "0") << "the display waits for the coins";
        host.Advance(0.1);
        // The pool hands out its first inactive coins in creation order.
        std::vector<int> values;
        for (const auto& coin : effects->goldMoveEffects) {
            if (coin->gameObject->ActiveSelf()) values.push_back(coin->value);
        }
        EXPECT_EQ(values, c.coins);
        EXPECT_EQ(session->goldText->text, "0");
        // Spending while the coins fly leaves them their part of the display.
        session->UpdateGold(-1, false);
        // With 100 granted and 1 spent the balance is 99, but the display stays at 0 as long as
        // the coins are on their way. It reaches 99 once they have landed.
        EXPECT_EQ(session->goldText->text, "0");
        host.Advance(0.6);
        EXPECT_EQ(session->GetDataInGame()->gold, c.total - 1);
        EXPECT_EQ(session->goldText->text, std::to_string(c.total - 1));
        EXPECT_EQ(Count("gold_earn"), 3);
        EXPECT_NEAR(effects->goldMoveEffects.back()->transform->GetPosition().x, session->goldIconPoint->GetPosition().x, 1e-3f);
    }
}

TEST_F(SessionTestF, HeaderMenuObjectsAndTheFreeGoldButton) {
    session->ShowHeaderInfor({"one"});
    // One text leaves one active line, so the other lines must be switched off and not merely
    // emptied.
    EXPECT_EQ(Header(), std::vector<std::string>{"one"});
    session->ShowHeaderInfor({"a", "b", "c"});
    EXPECT_EQ(Header(), (std::vector<std::string>{"a", "b", "c"}));

    engine::GameObject* onlyInGame = engine::GameObject::Create("OnlyInGame", canvas);
    session->objsNotShowOnMenu = {onlyInGame};
    session->VisibleShowObjOnMenu(false);
    EXPECT_FALSE(onlyInGame->ActiveSelf());
    session->VisibleShowObjOnMenu(true);
    EXPECT_TRUE(onlyInGame->ActiveSelf());

    // The count may not start at 0 here, so only the increase is checked.
    const int clicksBefore = clicks;
    session->OnEventEarnFreeGold();
    EXPECT_GE(clicks, clicksBefore + 1);
    EXPECT_EQ(coinsPopup->showingCalls, 1);
}

TEST_F(SessionTestF, TheWordDisplayFadesInWithAWordAndOutWhenEmpty) {
    display->SetUp();
    EXPECT_FLOAT_EQ(display->opacityGroup->alpha, 0.0f);
    // The empty display is hidden by its opacity alone; the object stays active.
    EXPECT_TRUE(display->gameObject->ActiveSelf());
    display->ShowWord("CA");
    EXPECT_EQ(display->selectedWord->text, "CA");
    host.Advance(0.12);
    EXPECT_FLOAT_EQ(display->opacityGroup->alpha, 1.0f);
    display->ShowWord("");
    host.Advance(0.12);
    EXPECT_FLOAT_EQ(display->opacityGroup->alpha, 0.0f);
    // The display has to be visible again first, or the opacity of 0 after FadeOut would prove
    // nothing.
    display->ShowWord("C");
    host.Advance(0.12);
    display->FadeOut();
    host.Advance(0.12);
    EXPECT_FLOAT_EQ(display->opacityGroup->alpha, 0.0f);
}

}  // namespace
