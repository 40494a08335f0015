/*
 * Checks how a level's word list, stored progress and completion mark behave together, with Prefs
 * as the store and the test host's log as the second thing observed. The usual path is: a word
 * list asset is written, SetUp turns it into records, LoadFoundWord lays the stored progress over
 * them, and FoundWord, SaveLayerVariant or a clear writes the whole record back under one key.
 * Loading repairs in memory only; the store changes at the next write. JSON texts and many log
 * lines are compared exactly, so member order and wording are part of what is held fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/screens/SpriteManager.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/game/core/RecordsTestSupport.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using engine::Prefs;
using records_test::RecordsTest;

// Adds to the shared records fixture a level brought to the point where play starts, and a view of
// the hint counts. Tables of cases run inside one fixture, so their loops clear the log or the
// store themselves where an earlier case could show through.
class LevelDataTest : public RecordsTest {
protected:
    // A level with the id whose stored progress is already loaded (nothing stored: all unfound).
    std::shared_ptr<LevelData> LoadedLevel(int id, const std::vector<std::string>& words) {
        // SetUp has to come before LoadFoundWord, because stored progress is matched against the
        // words SetUp read from the list.
        std::shared_ptr<LevelData> level = MakeLevel(id, words);
        level->SetUp();
        level->LoadFoundWord();
        return level;
    }
    // Keeps the order of the records, so the result lines up index by index with Words and
    // Completed.
    static std::vector<int> HintShows(const LevelData& level) {
        std::vector<int> hintShows;
        for (const auto& record : level.wordsInLevel) hintShows.push_back(record->hintShow);
        return hintShows;
    }
};

// The list's cutting rules are WordList's (word_list_test).
TEST_F(LevelDataTest, SetUpReadsTheNameAndOneRecordPerWordNotFound) {
    LevelData level;
    // The first line is the name and keeps its "\r", while words are trimmed at both ends. " \r"
    // therefore becomes an empty word that still gets a record, and the closing "\n" starts no
    // fourth one.
    level.wordListAsset = WriteWordList("cut", "Fruits\r\nAPPLE\r\n \r\n PEAR \n");
    level.SetUp();
    EXPECT_TRUE(level.IsPlayable());
    EXPECT_EQ(level.levelName, "Fruits\r");
    EXPECT_EQ(Words(level), (std::vector<std::string>{"APPLE", "", "PEAR"}));
    EXPECT_EQ(HintShows(level), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Completed(level), (std::vector<bool>{false, false, false}));
}

TEST_F(LevelDataTest, SetUpReadsTheTextOnceAndKeepsTheListAfterwards) {
    std::shared_ptr<LevelData> level = MakeLevel(4, {"CAT", "DOG"});
    level->SetUp();
    // The text is replaced between the two SetUp calls, so a second reading would show as the name
    // "Other" and the word HORSE.
    WriteWordList("level_4", "Other\nHORSE");
    // This mark exists only in memory; records built anew by the second SetUp would lose it.
    level->wordsInLevel[0]->completed = true;
    level->SetUp();
    EXPECT_EQ(level->levelName, "Level 4");
    EXPECT_EQ(Words(*level), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_TRUE(level->wordsInLevel[0]->completed) << "the records in memory are untouched";
}

// With the scene's letter pictures of A to Z.
TEST_F(LevelDataTest, AWordListThatCannotBePlayedIsLoggedOnceAndItsStoredProgressIsLeftAlone) {
    // The fault is the tail of the one expected error, after the level id and the name of the
    // list.
    struct Case {
        const char* what;
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"not UTF-8", "Broken\nCAT\nDE\xFFW\n", "bytes that are not UTF-8 at line 3, byte 3"},
        {"a letter without a picture", "Broken\nCAT\nD\xC3\x96W\n", "the letter '\xC3\x96' of 'D\xC3\x96W' has no letter picture"},
    };
    auto* sprites = engine::GameObject::Create("Sprites")->AddComponent<SpriteManager>();
    // Only the letter of each entry is filled in. The null pointers do no harm here, since the
    // check of a word list goes by the letter.
    for (char letter = 'A'; letter <= 'Z'; ++letter) sprites->wordsImage.push_back({std::string(1, letter), nullptr, nullptr});
    // CAT is also in both broken lists, so this progress would match if it were loaded, and a
    // reset or a save would visibly change the text.
    const std::string stored = R"({"private_ad":[{"word":"CAT","hintShow":1,"completed":true}]})";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearLog();
        Prefs::SetString("LevelData_5", stored);
        LevelData level;
        level.ID = 5;
        level.wordListAsset = WriteWordList("unplayable_" + std::to_string(++n), c.text);
        level.SetUp();
        // The second SetUp must not report the fault again; the exact comparison of the errors
        // below allows one line.
        level.SetUp();
        EXPECT_FALSE(level.IsPlayable());
        EXPECT_TRUE(level.wordsInLevel.empty());
        EXPECT_EQ(host.Errors(), (std::vector<std::string>{"LevelData: level 5 cannot be played: word list '" + level.wordListAsset +
                                                           "': " + c.fault}));
        // On a playable level these calls load, reset and save progress. On an unplayable one they
        // must leave the stored text as it is, or a broken list would cost the player the words
        // already found.
        level.LoadFoundWord();
        level.ClearDataWhenReplay();
        level.FoundWord("CAT");
        EXPECT_EQ(Prefs::GetString("LevelData_5"), stored);
    }
}

TEST_F(LevelDataTest, APlayableWordListNeedsAPictureOnlyWhereTheSceneHasLetterPictures) {
    auto* sprites = engine::GameObject::Create("Sprites")->AddComponent<SpriteManager>();
    sprites->wordsImage.push_back({"C", nullptr, nullptr});
    // With C as the only picture, "CCC" and "c" both pass, so a small letter is served by the
    // capital's picture. "CAT" fails for want of an A. The name line "T" has no picture either and
    // does not matter, as the first case shows.
    for (const auto& [text, playable] : std::vector<std::pair<std::string, bool>>{{"T\nCCC\nc", true}, {"T\nCAT", false}}) {
        SCOPED_TRACE(text);
        LevelData level;
        level.wordListAsset = WriteWordList("pictures", text);
        level.SetUp();
        EXPECT_EQ(level.IsPlayable(), playable);
    }
    // The sprites have to be gone before the next SetUp, hence the step of the host between
    // destroying them and reading the list.
    engine::Destroy(sprites->gameObject);
    host.Step();
    LevelData level;
    // A digit and an Ö would both fail against the letter C alone; with no pictures in the scene
    // they are accepted.
    level.wordListAsset = WriteWordList("pictures", "T\nCAT9\xC3\x96");
    level.SetUp();
    EXPECT_TRUE(level.IsPlayable()) << "no letter pictures to check against";
}

TEST_F(LevelDataTest, MissingWordListIsLoggedAndLeavesNoWords) {
    LevelData level;
    level.wordListAsset = "Levels/absent";
    level.SetUp();
    EXPECT_TRUE(level.wordsInLevel.empty());
    EXPECT_TRUE(host.Logged("Levels/absent"));
}

TEST_F(LevelDataTest, WithoutStoredProgressWordsStartUnfoundAndNothingIsWritten) {
    std::shared_ptr<LevelData> level = MakeLevel(3, {"CAT", "DOG"});
    level->SetUp();
    // The marks are set in memory first, so the test can tell a load that resets the records from
    // one that leaves them alone when nothing is stored.
    level->wordsInLevel[0]->completed = true;
    level->wordsInLevel[1]->hintShow = 2;
    level->LoadFoundWord();
    EXPECT_EQ(Completed(*level), (std::vector<bool>{false, false}));
    EXPECT_EQ(level->wordsInLevel[1]->hintShow, 0);
    EXPECT_EQ(level->WordsCompleted(), 0);
    EXPECT_FALSE(Prefs::HasKey("LevelData_3"));
}

TEST_F(LevelDataTest, StoredProgressIsTakenForTheListsWordsAndWhatWasFixedIsLoggedOnce) {
    // The level always has the words CAT and DOG, so the first entry of completed and hintShow
    // belongs to CAT and the second to DOG, whatever order the stored text uses.
    struct Case {
        const char* what;
        std::string stored;
        std::vector<bool> completed;
        std::vector<int> hintShow;
        // The fixes of the one warning; empty: no warning.
        std::string fixes;
        // The layout the level's one layer plays.
        int variant = 0;
    };
    // Members left out read as not completed and hintShow 0, without a warning. In "other words
    // stored", OWL is dropped as unknown, the first DOG is taken with its mark, the second DOG is
    // dropped as surplus, and CAT is added unfound, giving {false, true}. In the last case the
    // text "4" is no number and reads as 0, while the 2 belongs to a second layer this level does
    // not have.
    const std::vector<Case> cases = {
        {"as written", R"({"private_ad":[{"word":"CAT","hintShow":1,"completed":false},{"word":"DOG","hintShow":0,"completed":true}]})",
         {false, true}, {1, 0}, ""},
        {"any member order, unknown members", R"({"private_ad":[{"completed":true,"word":"CAT","extra":5},{"word":"DOG","hintShow":2}]})",
         {true, false}, {0, 2}, ""},
        {"a negative hintShow", R"({"private_ad":[{"word":"CAT","hintShow":-1},{"word":"DOG","hintShow":-2147483648}]})",
         {false, false}, {0, 0}, "hintShow -1 of 'CAT' read as 0; hintShow -2147483648 of 'DOG' read as 0"},
        {"other words stored", R"({"private_ad":[{"word":"OWL","completed":true},{"word":"DOG","completed":true},{"word":"DOG"}]})",
         {false, true}, {0, 0}, "dropped 'OWL', 'DOG'; added 'CAT'"},
        {"reordered", R"({"private_ad":[{"word":"DOG","hintShow":2},{"word":"CAT","completed":true}]})", {true, false}, {0, 2},
         "put back in the list's order"},
        {"not an array", R"({"private_ad":"CAT"})", {false, false}, {0, 0}, "unreadable, read as no progress"},
        {"a shuffled layout", R"({"private_ad":[{"word":"CAT"},{"word":"DOG","completed":true}],"layerVariants":[4]})",
         {false, true}, {0, 0}, "", 4},
        {"a layout outside the variants", R"({"private_ad":[{"word":"CAT"},{"word":"DOG"}],"layerVariants":[10]})",
         {false, false}, {0, 0}, "variant 10 of layer 0 read as 0"},
        {"a layout that is no number", R"({"private_ad":[{"word":"CAT"},{"word":"DOG"}],"layerVariants":["4",2]})",
         {false, false}, {0, 0}, "variant of layer 0 is not a whole number, read as 0; variants of 1 layers past the level's 1 dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearLog();
        Prefs::SetString("LevelData_3", c.stored);
        std::shared_ptr<LevelData> level = MakeLevel(3, {"CAT", "DOG"});
        level->SetUp();
        // Holding the old record keeps it alive through the load, so its address cannot be reused
        // and a different pointer proves that a new record was made.
        const std::shared_ptr<WordData> before = level->wordsInLevel[0];
        level->LoadFoundWord();
        EXPECT_EQ(Words(*level), (std::vector<std::string>{"CAT", "DOG"})) << "the list's words in the list's order";
        EXPECT_EQ(Completed(*level), c.completed);
        EXPECT_EQ(HintShows(*level), c.hintShow);
        // Loading sets the count from the records marked as found, whatever the level's play
        // position.
        EXPECT_EQ(level->WordsCompleted(), static_cast<int>(std::count(c.completed.begin(), c.completed.end(), true)));
        EXPECT_NE(level->wordsInLevel[0], before) << "new records, not the old ones refilled";
        EXPECT_EQ(level->LayerVariant(0), c.variant);
        std::vector<std::string> warnings;
        // Only lines naming this level's key are compared, so other log output does not disturb
        // the check. Several fixes still make one warning, joined by semicolons.
        for (const std::string& line : host.Lines()) {
            if (line.find("LevelData_3") != std::string::npos) warnings.push_back(line);
        }
        if (c.fixes.empty()) {
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(warnings, (std::vector<std::string>{"LevelData: stored 'LevelData_3' fixed against the level's words: " + c.fixes}));
        }
        EXPECT_EQ(Prefs::GetString("LevelData_3"), c.stored) << "nothing is written on loading";
    }
}

TEST_F(LevelDataTest, AFixedRecordIsStoredWhole) {
    Prefs::SetString("LevelData_3", R"({"private_ad":[{"word":"OWL","completed":true},{"word":"DOG","hintShow":-1}]})");
    std::shared_ptr<LevelData> level = MakeLevel(3, {"CAT", "DOG"});
    level->SetUp();
    level->LoadFoundWord();
    // Finding a word causes the first write after the load, and it stores the repaired list rather
    // than patching the old text: OWL is gone, CAT is there and found, and DOG's hintShow of -1 is
    // now 0.
    level->FoundWord("CAT");
    EXPECT_EQ(Prefs::GetString("LevelData_3"),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":true},{"word":"DOG","hintShow":0,"completed":false}]})");
}

TEST_F(LevelDataTest, MalformedStoredProgressIsLoggedAndReadAsNone) {
    // The first two texts do not parse. The last two are valid JSON but not objects, and they
    // count as no progress just the same.
    for (const std::string stored : {"{\"private_ad\":[{\"word\":", "not json", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(stored);
        host.ClearLog();
        Prefs::SetString("LevelData_7", stored);
        std::shared_ptr<LevelData> level = MakeLevel(7, {"CAT", "DOG"});
        level->SetUp();
        level->wordsInLevel[0]->completed = true;
        level->LoadFoundWord();
        EXPECT_EQ(Words(*level), (std::vector<std::string>{"CAT", "DOG"}));
        EXPECT_EQ(Completed(*level), (std::vector<bool>{false, false}));
        EXPECT_TRUE(host.Logged("LevelData_7"));
        EXPECT_EQ(Prefs::GetString("LevelData_7"), stored) << "nothing is written on loading";
    }
}

// A stored progress that had to be repaired, of whichever kind, stays in the file as it was under
// the first free "LevelData_N.damaged-N" once, before its repair is first written; a sound one is
// never copied.
TEST_F(LevelDataTest, ARepairedProgressIsKeptAsideAsStoredBeforeTheRepairIsWritten) {
    const std::string cat = R"({"word":"CAT","hintShow":0,"completed":true})";
    const std::string dog = R"({"word":"DOG","hintShow":0,"completed":false})";
    // A row reads as kind, integer and text, separated by bars. This is what a repair leaves once
    // CAT has been found and DOG has kept its defaults.
    const std::string repaired = "1|NULL|'{\"private_ad\":[" + cat + "," + dog + "]}'";
    struct Case {
        const char* what;
        std::string values;  // kind, int_value, text_value as SQL
        std::string fixes;   // empty: sound, no warning and no copy
        std::string written;
        bool earlierCopy = false;  // "LevelData_3.damaged-1" is taken
    };
    // Here kind 1 goes with a text and kind 0 with an integer. Kinds 0.5 and 2 are refused even
    // where the other columns could be read. The sound row shows that missing members need no
    // repair and that DOG's hint and the bonus words survive the save.
    const std::vector<Case> cases = {
        {"sound", "1, NULL, '{\"private_ad\":[{\"word\":\"CAT\"},{\"word\":\"DOG\",\"hintShow\":2}],\"bonusWords\":[\"OWL\"]}'", "",
         "1|NULL|'{\"private_ad\":[" + cat + R"(,{"word":"DOG","hintShow":2,"completed":false}],"bonusWords":["OWL"]}')"},
        {"malformed JSON", "1, NULL, '{\"private_ad\":[{\"word\":'", "unreadable, read as no progress", repaired},
        {"a real in a text", "1, NULL, '2.5'", "unreadable, read as no progress", repaired},
        {"an integer", "0, 17, NULL", "the integer 17, not a record, read as no progress", repaired},
        {"a real kind", "0.5, 3, NULL", "a value of an unknown kind, not a record, read as no progress", repaired},
        {"a text of another kind", "2, NULL, '{\"private_ad\":[]}'", "a value of an unknown kind, not a record, read as no progress", repaired},
        {"a bonus word that is no text", "1, NULL, '{\"private_ad\":[{\"word\":\"CAT\"},{\"word\":\"DOG\"}],\"bonusWords\":[5,\"OWL\"]}'",
         "bonus words dropped a value that is no word",
         "1|NULL|'{\"private_ad\":[" + cat + "," + dog + R"(],"bonusWords":["OWL"]}')"},
        {"a found word not in the level", "1, NULL, '{\"private_ad\":[{\"word\":\"OWL\",\"completed\":true},{\"word\":\"CAT\"},{\"word\":\"DOG\"}]}'",
         "dropped 'OWL'", repaired},
        {"the first copy taken", "0, 17, NULL", "the integer 17, not a record, read as no progress", repaired, true},
    };
    io_test::TempDir folder;
    const std::string file = folder / "prefs.sqlite";
    // Closes the store even when an ASSERT leaves the test early. It is declared after the folder
    // and so destroyed before it, which means the database is closed by the time the folder object
    // goes.
    struct CloseStore {
        ~CloseStore() { Prefs::Close(); }
    } closeStore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening once creates the table that the INSERT below needs, and emptying it removes the
        // rows and copies of the previous case. The row is then written by SQL with the store
        // closed, which allows kinds and values that SetString and SetInt are not made to write.
        ASSERT_TRUE(Prefs::Open(folder.Path().string()));
        Prefs::DeleteAll();
        Prefs::Close();
        io_test::ExecSql(file, "INSERT INTO prefs VALUES('LevelData_3', " + c.values + ")" +
                                   (c.earlierCopy ? ", ('LevelData_3.damaged-1', 1, NULL, 'an earlier one')" : ""));
        // Taken before the level touches the row, as the yardstick for the copy set aside.
        const std::string stored = io_test::QuotedRow(file, "LevelData_3");
        ASSERT_TRUE(Prefs::Open(folder.Path().string()));
        host.ClearLog();
        std::shared_ptr<LevelData> level = LoadedLevel(3, {"CAT", "DOG"});
        // The first write after the load sets the original aside and then stores the repair. The
        // extra save checks that a second write makes no second copy.
        level->FoundWord("CAT");
        level->SaveFoundWord();
        Prefs::Close();
        const std::string aside = c.earlierCopy ? "LevelData_3.damaged-2" : "LevelData_3.damaged-1";
        std::vector<std::string> expected;
        if (!c.fixes.empty()) {
            // The order is fixed: the repair is reported on loading, and the copy only when the
            // first write is about to replace the original.
            expected = {"LevelData: stored 'LevelData_3' fixed against the level's words: " + c.fixes,
                        "LevelData: 'LevelData_3' as stored is kept as '" + aside + "'"};
        }
        std::vector<std::string> warnings;
        std::copy_if(host.Lines().begin(), host.Lines().end(), std::back_inserter(warnings),
                     [](const std::string& line) { return line.find("LevelData_3") != std::string::npos; });
        EXPECT_EQ(warnings, expected);
        EXPECT_EQ(io_test::QuotedRow(file, aside), c.fixes.empty() ? "no row" : stored) << "the original as stored";
        // Looks at the next free number after the expected copy, where a second copy would have
        // landed.
        EXPECT_EQ(io_test::QuotedRow(file, c.earlierCopy ? "LevelData_3.damaged-3" : "LevelData_3.damaged-2"), "no row") << "one copy";
        if (c.earlierCopy) {
            EXPECT_EQ(io_test::QuotedRow(file, "LevelData_3.damaged-1"), "1|NULL|'an earlier one'");
        }
        EXPECT_EQ(io_test::QuotedRow(file, "LevelData_3"), c.written) << "the repair with the word found";
    }
}

TEST_F(LevelDataTest, FoundWordStoresTheWholeListInOrder) {
    std::shared_ptr<LevelData> level = LoadedLevel(5, {"CAT", "DOG"});
    // Only DOG changes, yet CAT is written too: the stored value is always the full list in list
    // order. As no layer was shuffled, "layerVariants" is left out.
    level->FoundWord("DOG");
    EXPECT_EQ(Prefs::GetString("LevelData_5"),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":true}]})");
    EXPECT_EQ(Completed(*level), (std::vector<bool>{false, true}));
}

TEST_F(LevelDataTest, FoundWordWritesNothingForAnUnknownOrFoundWord) {
    struct Case {
        const char* what;
        std::string word;
    };
    // A word matches only as a whole and in the same case. DOG is already marked in every case, so
    // the last entry tests a word found twice.
    const std::vector<Case> cases = {
        {"not in the list", "COW"}, {"other case", "cat"}, {"a prefix", "CA"}, {"already found", "DOG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        std::shared_ptr<LevelData> level = LoadedLevel(1, {"CAT", "DOG"});
        // Set directly on the record, the mark is neither stored nor counted, which is why
        // WordsCompleted stays at 0 below although one record is completed.
        level->wordsInLevel[1]->completed = true;
        level->FoundWord(c.word);
        EXPECT_FALSE(Prefs::HasKey("LevelData_1"));
        EXPECT_EQ(Completed(*level), (std::vector<bool>{false, true}));
        EXPECT_EQ(level->WordsCompleted(), 0);
    }
}

TEST_F(LevelDataTest, FoundWordMarksEveryRecordOfThatWord) {
    std::shared_ptr<LevelData> level = LoadedLevel(2, {"CAT", "DOG", "CAT"});
    level->FoundWord("CAT");
    EXPECT_EQ(Completed(*level), (std::vector<bool>{true, false, true}));
    // The stored list holds CAT twice, and each stored entry goes to one of the two records, so
    // both come back found and the count after loading is 2.
    std::shared_ptr<LevelData> reloaded = MakeLevel(2, {"CAT", "DOG", "CAT"});
    reloaded->SetUp();
    reloaded->LoadFoundWord();
    EXPECT_EQ(Completed(*reloaded), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(reloaded->WordsCompleted(), 2);
}

// The first level a player plays is the one at play position 1, whatever its id: with the default
// level order, id 1402 at position 1 counts and reports; id 1, played at position 1402, does not.
TEST_F(LevelDataTest, OnlyTheFirstLevelPlayedCountsAndReportsFoundWordsAsTheyAreFound) {
    struct Case {
        int id;
        int playPosition;
        int countAfterTwoWords;
        std::vector<std::string> reports;
    };
    // In the first case CAT makes the count 1 and OWL makes it 2, with one report each; the
    // repeated OWL adds nothing. The level number in the reports is 1 although the id is 1402.
    const std::vector<Case> cases = {
        {1402, 1, 2, {"action_level_1_word_complete_1", "action_level_1_word_complete_2"}},
        {1, 1402, 0, {}},
        {2, 2, 0, {}},
        {11, 11, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        analytics_test::AnalyticsRecorder analytics;
        std::shared_ptr<LevelData> level = LoadedLevel(c.id, {"CAT", "DOG", "OWL"});
        // Set after loading and before the first word, because FoundWord decides by this position
        // whether to count and report.
        level->playPosition = c.playPosition;
        level->FoundWord("CAT");
        level->FoundWord("OWL");
        level->FoundWord("OWL");
        EXPECT_EQ(level->WordsCompleted(), c.countAfterTwoWords);
        EXPECT_EQ(analytics.Names(), c.reports);
    }
}

TEST_F(LevelDataTest, SharedRecordsSeeTheWordFound) {
    std::shared_ptr<LevelData> level = LoadedLevel(6, {"CAT", "DOG"});
    // FoundWord changes the record in place, so a holder of the pointer sees the mark.
    // LoadFoundWord makes new records instead, so pointers have to be taken after the load.
    const std::shared_ptr<WordData> heldByABoardLayer = level->wordsInLevel[1];
    level->FoundWord("DOG");
    EXPECT_TRUE(heldByABoardLayer->completed);
}

// A mark that is no integer is logged with its key and kind, once however often it is read.
TEST_F(LevelDataTest, CompletionMarkOfAnyKindOrValueMeansWon) {
    struct Case {
        const char* what;
        std::function<void()> store;
        bool completed;
        // The warning; none when empty.
        std::string logged;
    };
    const std::string oddText = "LevelData: 'LevelCompleted_8' is stored as text, not an integer; the level counts as won";
    // It is the presence of the key that counts, not its value: even 0 and -1 mean won. A text
    // also counts as won but brings the warning, while integers pass silently.
    const std::vector<Case> cases = {
        {"missing", [] {}, false, ""},
        {"0", [] { Prefs::SetInt("LevelCompleted_8", 0); }, true, ""},
        {"1", [] { Prefs::SetInt("LevelCompleted_8", 1); }, true, ""},
        {"-1", [] { Prefs::SetInt("LevelCompleted_8", -1); }, true, ""},
        {"a text", [] { Prefs::SetString("LevelCompleted_8", "1"); }, true, oddText},
        {"an empty text", [] { Prefs::SetString("LevelCompleted_8", ""); }, true, oddText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        c.store();
        // Cleared after storing, so that the lines compared below come from reading the mark
        // alone.
        host.ClearLog();
        LevelData level;
        level.ID = 8;
        EXPECT_EQ(level.IsLevelCompleted(), c.completed);
        // Asked a second time because the answer must stay the same while the warning is not
        // repeated. Both text cases expect it, so having logged it for one level object must not
        // silence the next.
        EXPECT_EQ(level.IsLevelCompleted(), c.completed);
        EXPECT_EQ(host.Lines(), c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
    }
}

TEST_F(LevelDataTest, SaveMarksTheLevelWon) {
    LevelData level;
    level.ID = 9;
    level.Save();
    EXPECT_TRUE(level.levelCompleted);
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(Prefs::GetInt("LevelCompleted_9", -1), 1);
    EXPECT_TRUE(level.IsLevelCompleted());
}

TEST_F(LevelDataTest, DuringADailyChallengeWordsAreStoredButTheWinIsNot) {
    auto* session = engine::GameObject::Create("Session")->AddComponent<GameManager>();
    // The mode is switched on before the level loads, since it decides which key progress is read
    // from and written to.
    session->SetDailyChallengeMode(true);
    std::shared_ptr<LevelData> level = LoadedLevel(12, {"CAT"});
    level->FoundWord("CAT");
    level->Save();
    EXPECT_TRUE(Prefs::HasKey("LevelData_Daily_12"));
    EXPECT_FALSE(Prefs::HasKey("LevelData_12")) << "the level's own progress is left as it was";
    EXPECT_FALSE(Prefs::HasKey("LevelCompleted_12"));
    EXPECT_FALSE(level->levelCompleted);
    EXPECT_FALSE(level->IsLevelCompleted());
}

// A layer's layout is stored with the words, in one value, and read back at the next load; a
// layer never shuffled plays its first.
TEST_F(LevelDataTest, ALayersLayoutIsStoredWithTheWordsAndReadBack) {
    std::shared_ptr<LevelData> level = LoadedLevel(5, {"CAT", "DOG"});
    EXPECT_EQ(level->LayerVariant(0), 0);
    // Layer 3 lies past the level's one layer and is answered with the first layout.
    EXPECT_EQ(level->LayerVariant(3), 0);
    // Saving a layout writes at once and takes the words along; the FoundWord that follows must in
    // turn carry the 6 over, since both share one stored value.
    level->SaveLayerVariant(0, 6);
    EXPECT_EQ(Prefs::GetString("LevelData_5"),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":false}],)"
              R"("layerVariants":[6]})");
    level->FoundWord("DOG");
    EXPECT_EQ(Prefs::GetString("LevelData_5"),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":true}],)"
              R"("layerVariants":[6]})");
    std::shared_ptr<LevelData> again = LoadedLevel(5, {"CAT", "DOG"});
    EXPECT_EQ(again->LayerVariant(0), 6);
    EXPECT_EQ(Completed(*again), (std::vector<bool>{false, true}));
}

// The daily challenge keeps its layouts where it keeps its words, apart from the level's own.
TEST_F(LevelDataTest, DuringADailyChallengeTheLayoutsAreStoredApartLikeTheWords) {
    auto* session = engine::GameObject::Create("Session")->AddComponent<GameManager>();
    std::shared_ptr<LevelData> level = LoadedLevel(12, {"CAT"});
    level->SaveLayerVariant(0, 2);
    session->SetDailyChallengeMode(true);
    // The same level object still holds layout 2 in memory. Loading again after the mode changes
    // makes it read the challenge's key, where nothing is stored yet, so it falls back to 0.
    level->LoadFoundWord();
    EXPECT_EQ(level->LayerVariant(0), 0) << "the challenge starts from the first layout";
    level->SaveLayerVariant(0, 7);
    EXPECT_NE(Prefs::GetString("LevelData_Daily_12").find(R"("layerVariants":[7])"), std::string::npos);
    EXPECT_NE(Prefs::GetString("LevelData_12").find(R"("layerVariants":[2])"), std::string::npos);
    // Going back needs another load too; it finds the 2 stored before the challenge, untouched by
    // the 7.
    session->SetDailyChallengeMode(false);
    level->LoadFoundWord();
    EXPECT_EQ(level->LayerVariant(0), 2);
}

TEST_F(LevelDataTest, ClearingResetsEveryWordAndLayoutAndStoresTheReset) {
    struct Case {
        const char* what;
        // A pointer to the member function, so both ways of clearing run through the same steps
        // and differ only in the count they leave.
        void (LevelData::*clear)();
        int countAfter;
    };
    const std::vector<Case> cases = {{"ClearData keeps the count", &LevelData::ClearData, 1},
                                     {"ClearDataWhenReplay restarts it", &LevelData::ClearDataWhenReplay, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        std::shared_ptr<LevelData> level = LoadedLevel(1, {"CAT", "DOG"});
        // Without position 1 the word found below would not be counted, and both clears would end
        // at 0 with nothing to tell them apart.
        level->playPosition = 1;
        level->FoundWord("CAT");
        level->wordsInLevel[1]->hintShow = 2;
        // This save also stores the found CAT and DOG's hint of 2, so the clear has words, hints
        // and a layout to reset in the store as well as in memory.
        level->SaveLayerVariant(0, 3);
        (level.get()->*c.clear)();
        EXPECT_EQ(level->LayerVariant(0), 0) << "the first layout again";
        EXPECT_EQ(Completed(*level), (std::vector<bool>{false, false}));
        EXPECT_EQ(level->wordsInLevel[1]->hintShow, 0);
        EXPECT_EQ(level->WordsCompleted(), c.countAfter);
        // With each layout back at the first, "layerVariants" disappears from the stored text
        // instead of being written as zeros.
        EXPECT_EQ(Prefs::GetString("LevelData_1"),
                  R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":false}]})");
    }
}

}  // namespace
