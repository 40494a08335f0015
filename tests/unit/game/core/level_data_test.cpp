#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "unit/game/core/RecordsTestSupport.h"
#include "unit/game/services/AnalyticsRecorder.h"

namespace {

using engine::Prefs;
using records_test::RecordsTest;

class LevelDataTest : public RecordsTest {
protected:
    // A level with the id whose stored progress is already loaded (nothing stored: all unfound).
    std::shared_ptr<LevelData> LoadedLevel(int id, const std::vector<std::string>& words) {
        std::shared_ptr<LevelData> level = MakeLevel(id, words);
        level->SetUp();
        level->LoadFoundWord();
        return level;
    }
};

TEST_F(LevelDataTest, WordListIsCutAtLineFeedsAndWordsLoseEveryWhiteSpace) {
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"plain lines, trailing line feed", "Fruits\nAPPLE\n PEAR \n", "Fruits", {"APPLE", "PEAR"}},
        {"carriage returns stay in the name only", "Fruits\r\nAPPLE\r\nPEAR\r\n", "Fruits\r", {"APPLE", "PEAR"}},
        {"empty lines are skipped, last line without feed", "T\n\nCAT\n\n\nDOG", "T", {"CAT", "DOG"}},
        {"a white-space line gives an empty word", "T\n \t \nCAT", "T", {"", "CAT"}},
        {"a lone carriage return is not an empty line", "T\n\r\nCAT", "T", {"", "CAT"}},
        {"white space inside a word goes too", "T\nIC E\tCR\vEAM\f\n", "T", {"ICECREAM"}},
        {"case and order are kept", "T\ndog\nCat\ndog", "T", {"dog", "Cat", "dog"}},
        {"Unicode spaces go, other letters stay", "T\nCA\xC2\xA0T\xE3\x80\x80\nCAF\xC3\x89\xE2\x80\x83\n", "T",
         {"CAT", "CAF\xC3\x89"}},
        {"the name is verbatim", "  My Level \t\nA", "  My Level \t", {"A"}},
        {"name only", "Just a name", "Just a name", {}},
        {"empty text", "", "", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level;
        level.wordListAsset = WriteWordList("cut_" + std::to_string(++n), c.text);
        level.SetUp();
        EXPECT_EQ(level.levelName, c.name);
        EXPECT_EQ(Words(level), c.words);
        for (const auto& record : level.wordsInLevel) {
            EXPECT_EQ(record->hintShow, 0);
            EXPECT_FALSE(record->completed);
        }
    }
}

TEST_F(LevelDataTest, SetUpReadsTheTextOnceAndKeepsTheListAfterwards) {
    std::shared_ptr<LevelData> level = MakeLevel(4, {"CAT", "DOG"});
    level->SetUp();
    WriteWordList("level_4", "Other\nHORSE");
    level->wordsInLevel[0]->completed = true;
    level->SetUp();
    EXPECT_EQ(level->levelName, "Level 4");
    EXPECT_EQ(Words(*level), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_TRUE(level->wordsInLevel[0]->completed) << "the records in memory are untouched";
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
    level->wordsInLevel[0]->completed = true;
    level->wordsInLevel[1]->hintShow = 2;
    level->LoadFoundWord();
    EXPECT_EQ(Completed(*level), (std::vector<bool>{false, false}));
    EXPECT_EQ(level->wordsInLevel[1]->hintShow, 0);
    EXPECT_EQ(level->WordsCompleted(), 0);
    EXPECT_FALSE(Prefs::HasKey("LevelData_3"));
}

TEST_F(LevelDataTest, StoredProgressReplacesTheWordsReadFromTheText) {
    Prefs::SetString("LevelData_3",
                     R"({"private_ad":[{"completed":true,"word":"OWL","hintShow":1},{"word":"BAT","extra":5},)"
                     R"({"word":"EEL","hintShow":0,"completed":true}]})");
    std::shared_ptr<LevelData> level = MakeLevel(3, {"CAT", "DOG"});
    level->SetUp();
    const std::shared_ptr<WordData> before = level->wordsInLevel[0];
    level->LoadFoundWord();
    EXPECT_EQ(Words(*level), (std::vector<std::string>{"OWL", "BAT", "EEL"}));
    EXPECT_EQ(Completed(*level), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(level->wordsInLevel[0]->hintShow, 1);
    EXPECT_EQ(level->wordsInLevel[1]->hintShow, 0) << "a missing member reads as zero";
    EXPECT_EQ(level->WordsCompleted(), 2);
    EXPECT_NE(level->wordsInLevel[0], before) << "new records, not the old ones refilled";
}

TEST_F(LevelDataTest, MalformedStoredProgressIsLoggedAndReadAsNone) {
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

TEST_F(LevelDataTest, FoundWordStoresTheWholeListInOrder) {
    std::shared_ptr<LevelData> level = LoadedLevel(5, {"CAT", "DOG"});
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
    const std::vector<Case> cases = {
        {"not in the list", "COW"}, {"other case", "cat"}, {"a prefix", "CA"}, {"already found", "DOG"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        std::shared_ptr<LevelData> level = LoadedLevel(1, {"CAT", "DOG"});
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
    std::shared_ptr<LevelData> reloaded = MakeLevel(2, {});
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
    const std::shared_ptr<WordData> heldByABoardLayer = level->wordsInLevel[1];
    level->FoundWord("DOG");
    EXPECT_TRUE(heldByABoardLayer->completed);
}

TEST_F(LevelDataTest, CompletionMarkIsAnyNonZeroInteger) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool completed;
    };
    const std::vector<Case> cases = {{"missing", std::nullopt, false}, {"0", 0, false}, {"1", 1, true}, {"2", 2, true},
                                     {"-1", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("LevelCompleted_8", *c.stored);
        LevelData level;
        level.ID = 8;
        EXPECT_EQ(level.IsLevelCompleted(), c.completed);
    }
}

TEST_F(LevelDataTest, SaveMarksTheLevelWon) {
    LevelData level;
    level.ID = 9;
    level.Save();
    EXPECT_TRUE(level.levelCompleted);
    EXPECT_EQ(Prefs::GetInt("LevelCompleted_9", -1), 1);
    EXPECT_TRUE(level.IsLevelCompleted());
}

TEST_F(LevelDataTest, DuringADailyChallengeWordsAreStoredButTheWinIsNot) {
    auto* session = engine::GameObject::Create("Session")->AddComponent<GameManager>();
    session->SetDailyChallengeMode(true);
    std::shared_ptr<LevelData> level = LoadedLevel(12, {"CAT"});
    level->FoundWord("CAT");
    level->Save();
    EXPECT_TRUE(Prefs::HasKey("LevelData_12"));
    EXPECT_FALSE(Prefs::HasKey("LevelCompleted_12"));
    EXPECT_FALSE(level->levelCompleted);
    EXPECT_FALSE(level->IsLevelCompleted());
}

TEST_F(LevelDataTest, ClearingResetsEveryWordAndStoresTheReset) {
    struct Case {
        const char* what;
        void (LevelData::*clear)();
        int countAfter;
    };
    const std::vector<Case> cases = {{"ClearData keeps the count", &LevelData::ClearData, 1},
                                     {"ClearDataWhenReplay restarts it", &LevelData::ClearDataWhenReplay, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        std::shared_ptr<LevelData> level = LoadedLevel(1, {"CAT", "DOG"});
        level->playPosition = 1;
        level->FoundWord("CAT");
        level->wordsInLevel[1]->hintShow = 2;
        (level.get()->*c.clear)();
        EXPECT_EQ(Completed(*level), (std::vector<bool>{false, false}));
        EXPECT_EQ(level->wordsInLevel[1]->hintShow, 0);
        EXPECT_EQ(level->WordsCompleted(), c.countAfter);
        EXPECT_EQ(Prefs::GetString("LevelData_1"),
                  R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":false}]})");
    }
}

}  // namespace
