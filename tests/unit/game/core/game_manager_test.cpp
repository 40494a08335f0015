/*
 * Checks how the session loads, repairs and stores the player record, and how it handles the daily
 * gift, level progress, level order and bonus words. Most tests put values into the preferences,
 * build a scene whose session reads them on waking, and then compare the record in memory, the
 * stored text and the logged lines. The preferences must therefore be filled before the session
 * starts. Tests about durability open a store on disk and read it through a second SQLite
 * connection, which sees committed data only.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/services/UserDataStorage.h"
#include "unit/game/core/BonusTestSupport.h"
#include "unit/game/core/RecordsTestSupport.h"
#include "unit/game/framework/NavigationTestScene.h"
#include "unit/game/screens/AchievementLadder.h"

namespace {

using engine::DateTime;
using engine::Prefs;
using records_test::RecordsTest;

// A stored player record with the gift date given and every other member at a value of its own.
std::string StoredRecord(int progressEarnReward, int year, int month, int day) {
    // Members stand in the order and form in which the session writes them, so a record that loads
    // without a change can be compared with the stored text character by character. The gift date
    // is passed as year, month, day but stored day first.
    return "{\"gold\":100,\"lastLevel\":4,\"currentTheme\":2,\"boosterShuffle\":3,\"boosterWordHintTile\":4,"
           "\"boosterShowFullWord\":5,\"levelDaily\":6,\"muteSound\":true,\"muteMusic\":false,\"dayGift\":" +
           std::to_string(day) + ",\"monthGift\":" + std::to_string(month) + ",\"yearGift\":" + std::to_string(year) +
           ",\"dayChallenge\":7,\"monthChallenge\":8,\"yearChallenge\":2023,\"totalDay\":9,\"newLevelDailyChallenge\":true,"
           "\"ProgressEarnReward\":" +
           std::to_string(progressEarnReward) + ",\"wordHintTileShowPosition\":12,\"bonusJar\":3}";
}

// The text committed under key in the store of folder, read by a connection of its own, as a
// kill at that moment would leave it; empty when there is none.
std::string OnDisk(const io_test::TempDir& folder, const std::string& key) {
    sqlite3* db = nullptr;
    // A separate read-only connection does not see what the game's own connection has not yet
    // committed.
    EXPECT_EQ(sqlite3_open_v2((folder.Path() / "prefs.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string text;
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT text_value FROM prefs WHERE key = ?", -1, &row, nullptr);
    sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // The column may hold SQL NULL, for which SQLite returns a null pointer; a std::string must
    // not be built from that.
    if (sqlite3_step(row) == SQLITE_ROW && sqlite3_column_text(row, 0) != nullptr) {
        // Copied at once, because the pointer belongs to the statement and ends with
        // sqlite3_finalize.
        text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    }
    // The statement goes before the connection: sqlite3_close refuses to close while one is still
    // open.
    sqlite3_finalize(row);
    sqlite3_close(db);
    return text;
}

// The session in a scene whose popup manager knows the popup "gift".
class GameManagerTest : public RecordsTest {
protected:
    // Builds a fresh scene; author sets the session's fields before it wakes.
    GameManager* StartSession(const std::function<void(GameManager&)>& author = {}) {
        // Lets a test start one session after another: the former scene is destroyed and the host
        // stepped before the next is built.
        if (root_ != nullptr) {
            engine::Destroy(root_);
            host.Step();
        }
        // Cleared after the old scene has gone, so that the first line in the log belongs to the
        // new session's start.
        host.ClearLog();
        // Holds back waking until this method returns. The session reads its fields and the stored
        // record when it wakes, so author can still change them below.
        engine::ActivationBatch batch;
        root_ = navigation_test::MakeCanvas();
        // Replaced with each scene; a pointer to the popup of an earlier session must not be kept.
        gift = navigation_test::AddPopup(root_, Popup::AnimType::Fade, 0.3f, true);
        navigation_test::AddPopupManager(root_, {{"gift", gift}});
        auto* session = engine::GameObject::Create("Session", root_)->AddComponent<GameManager>();
        if (author) author(*session);
        return session;
    }

    // The store holds only the marks of levels 3 and 2 won, which the level order plays at
    // positions 1 and 2; the catalogue has five levels.
    void WinLevelsThreeAndTwo() {
        // Also removes "Data" and the copies set aside by earlier cases, so numbering begins at
        // "Data.damaged-1" again. Callers must store their own "Data" after this call.
        Prefs::DeleteAll();
        Prefs::SetInt("LevelCompleted_3", 1);
        Prefs::SetInt("LevelCompleted_2", 1);
        // Maps positions to level IDs: position 1 plays level 3 and position 3 plays level 1.
        // Position 2 has no entry and plays level 2. With positions 1 and 2 won, the furthest
        // level is 3.
        DataModel::UserDataStorage::mapLevels = {{1, 3}, {3, 1}};
    }
    GameManager* StartSessionWithFiveLevels(int startingGold = 0) {
        return StartSession([this, startingGold](GameManager& s) {
            // Level 1 is the starting value, so a furthest level of 3 in a test can only come from
            // the completion marks or the stored record.
            s.dataDefaultFirstPlayGame->lastLevel = 1;
            s.dataDefaultFirstPlayGame->gold = startingGold;
            for (int id = 1; id <= 5; ++id) s.allLevel.push_back(MakeLevel(id, {"CAT"}));
        });
    }

    navigation_test::RecordingPopup* gift = nullptr;

private:
    engine::GameObject* root_ = nullptr;
};

TEST_F(GameManagerTest, FirstStartInstallsTheStartingRecordWritesItAndOpensTheGift) {
    GameManager* session = StartSession([](GameManager& s) {
        DataInGame& start = *s.dataDefaultFirstPlayGame;
        // The gift date of 2000-1-1 and the set challenge flag differ from the expected text, so
        // their replacement shows. The progress of 11 is written as it is, whereas a stored record
        // would have it held to the step of 10.
        start = DataInGame{100, 1, 2, 3, 4, 5, 6, true, false, 1, 1, 2000, 7, 8, 2023, 9, true, 11, 12};
    });
    EXPECT_EQ(session->GetDataInGame(), session->dataDefaultFirstPlayGame) << "the same object, not a copy";
    // The whole text is compared, which fixes the names and order of the members as well as their
    // values.
    EXPECT_EQ(Prefs::GetString("Data"),
              "{\"gold\":100,\"lastLevel\":1,\"currentTheme\":2,\"boosterShuffle\":3,\"boosterWordHintTile\":4,"
              "\"boosterShowFullWord\":5,\"levelDaily\":6,\"muteSound\":true,\"muteMusic\":false,\"dayGift\":15,"
              "\"monthGift\":3,\"yearGift\":2024,\"dayChallenge\":7,\"monthChallenge\":8,\"yearChallenge\":2023,"
              "\"totalDay\":9,\"newLevelDailyChallenge\":false,\"ProgressEarnReward\":11,\"wordHintTileShowPosition\":12,\"bonusJar\":0}")
        << "gift date today, no new challenge level, no bonus subtraction";
    EXPECT_TRUE(nlohmann::json::accept(Prefs::GetString("Data")));
    EXPECT_TRUE(gift->IsShowing());
    EXPECT_TRUE(host.Logged("DailyChallengeMode False"));
}

TEST_F(GameManagerTest, StoredRecordIsReadIntoANewRecordAndWrittenBackUnchanged) {
    // The gift date is today's and the progress lies below the bonus step, so loading has nothing
    // to change.
    const std::string stored = StoredRecord(5, 2024, 3, 15);
    Prefs::SetString("Data", stored);
    GameManager* session = StartSession();
    const DataInGame& record = *session->GetDataInGame();
    // A stored record is read into an object of its own, which leaves the starting record
    // untouched.
    EXPECT_NE(session->GetDataInGame(), session->dataDefaultFirstPlayGame);
    EXPECT_EQ(record.gold, 100);
    EXPECT_EQ(record.lastLevel, 4);
    EXPECT_TRUE(record.muteSound);
    EXPECT_TRUE(record.newLevelDailyChallenge);
    EXPECT_EQ(record.wordHintTileShowPosition, 12);
    EXPECT_EQ(Prefs::GetString("Data"), stored);
    EXPECT_FALSE(gift->IsShowing());
}

TEST_F(GameManagerTest, StoredRecordIsReadTolerantly) {
    // The gift date follows the faulty gold in the text. The gift staying closed shows that
    // members after a bad one are still read.
    Prefs::SetString("Data", R"({"lastLevel":7,"unknown":{"a":1},"gold":"many","dayGift":15,"monthGift":3,"yearGift":2024})");
    GameManager* session = StartSession();
    EXPECT_EQ(session->GetDataInGame()->lastLevel, 7);
    EXPECT_EQ(session->GetDataInGame()->gold, 0) << "a member of the wrong type keeps the zero value";
    EXPECT_FALSE(gift->IsShowing());
}

// Members out of range, of the wrong type or missing are replaced, each logged with the key and
// the member, the rest of the record is kept, and the repaired record is stored at once. A furthest
// level that cannot be read is rebuilt from the completion marks through the level order.
TEST_F(GameManagerTest, DamagedMembersAreReplacedLoggedAndStoredAndTheRestKept) {
    struct Case {
        std::string member;
        std::string stored;  // JSON; empty for a missing member
        int loaded;
        std::string logged;
    };
    // Numbers outside a member's range move to the nearest bound: 2147483647 gold becomes the
    // maximum, -40 becomes 0. Gold of the wrong type becomes 0, while missing gold takes the 40 of
    // the starting record. The furthest level is not clamped but rebuilt as 3, since positions 1
    // and 2 carry marks.
    const std::vector<Case> cases = {
        {"lastLevel", "\"6\"", 3, "'Data' member 'lastLevel' is \"6\"; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "6.5", 3, "'Data' member 'lastLevel' is 6.5; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "1099511627776", 3, "'Data' member 'lastLevel' is 1099511627776; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "-5", 3, "'Data' member 'lastLevel' is -5; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "0", 3, "'Data' member 'lastLevel' is 0; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "", 3, "'Data' member 'lastLevel' is missing; read as 3, rebuilt from the completion marks"},
        {"lastLevel", "2147483647", 3, "'Data' member 'lastLevel' is 2147483647; read as 3, rebuilt from the completion marks"},
        {"gold", "2147483647", DataInGame::kMaxGold, "'Data' member 'gold' is 2147483647; read as 999999999"},
        {"gold", "-40", 0, "'Data' member 'gold' is -40; read as 0"},
        {"gold", "\"many\"", 0, "'Data' member 'gold' is \"many\"; read as 0"},
        {"ProgressEarnReward", "25", 10, "'Data' member 'ProgressEarnReward' is 25; read as 10"},
        {"ProgressEarnReward", "11", 10, "'Data' member 'ProgressEarnReward' is 11; read as 10"},
        {"ProgressEarnReward", "-3", 0, "'Data' member 'ProgressEarnReward' is -3; read as 0"},
        {"boosterShuffle", "-2", 0, "'Data' member 'boosterShuffle' is -2; read as 0"},
        // A member every record holds, missing: the new player's value.
        {"gold", "", 40, "'Data' member 'gold' is missing; read as 40"},
        {"boosterShowFullWord", "", 0, "'Data' member 'boosterShowFullWord' is missing; read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member + " stored as " + (c.stored.empty() ? "nothing" : c.stored));
        // An ordered document keeps the members in the record's order while one of them is changed
        // or removed.
        nlohmann::ordered_json stored = nlohmann::ordered_json::parse(StoredRecord(5, 2024, 3, 15));
        if (c.stored.empty()) {
            stored.erase(c.member);
        } else {
            stored[c.member] = nlohmann::ordered_json::parse(c.stored);
        }
        // Comes before "Data" is stored, because it empties the preferences.
        WinLevelsThreeAndTwo();
        Prefs::SetString("Data", stored.dump());
        GameManager* session = StartSessionWithFiveLevels(40);

        // Built from the complete record, so a member that was erased from the stored text is
        // expected back at its usual place. Comparing ordered documents compares the order of
        // members too.
        nlohmann::ordered_json expected = nlohmann::ordered_json::parse(StoredRecord(5, 2024, 3, 15));
        expected[c.member] = c.loaded;
        EXPECT_EQ(nlohmann::ordered_json::parse(engine::JsonRecord::ToString(*session->GetDataInGame())), expected);
        EXPECT_EQ(nlohmann::ordered_json::parse(Prefs::GetString("Data")), expected) << "stored at once";
        // The repair is the first thing logged, ahead of the line about the challenge mode.
        EXPECT_EQ(host.Lines().front(), "GameManager: " + c.logged);
        // The copy holds the damaged text exactly, taken before the repaired record overwrites
        // "Data".
        EXPECT_EQ(Prefs::GetString("Data.damaged-1"), stored.dump()) << "the record as stored is kept aside";
        EXPECT_TRUE(host.Logged("GameManager: 'Data' as stored is kept as 'Data.damaged-1'"));
        EXPECT_FALSE(gift->IsShowing());
    }
}

// The bonus progress lies within 0 … the step: one owed bonus beyond it stays due, and a stored
// value within it is read as it is.
TEST_F(GameManagerTest, CompletionProgressIsHeldToTheBonusStep) {
    struct Case {
        int step;
        int stored;
        int loaded;
    };
    // With a step of 10, a stored 25 becomes 10, 9 stays 9 and -3 becomes 0. The cases with a step
    // of 5 show that the limit follows the session's field: 12 becomes 5.
    const std::vector<Case> cases = {{10, 25, 10}, {10, 10, 10}, {10, 11, 10}, {10, 9, 9}, {10, 0, 0}, {10, -3, 0}, {5, 12, 5}, {5, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << " with a step of " << c.step);
        // The gift date is today's, so the progress is the one member that loading may change.
        Prefs::SetString("Data", StoredRecord(c.stored, 2024, 3, 15));
        GameManager* session = StartSession([&c](GameManager& s) { s.COMPLETED_STAGES_EARN_GOLD = c.step; });
        EXPECT_EQ(session->GetDataInGame()->ProgressEarnReward, c.loaded);
        EXPECT_EQ(Prefs::GetString("Data"), StoredRecord(c.loaded, 2024, 3, 15)) << "written at once";
        // A value already within the range must be accepted without a log line.
        EXPECT_EQ(host.Logged("member 'ProgressEarnReward'"), c.stored != c.loaded);
    }
}

TEST_F(GameManagerTest, GiftOpensOnceTheCalendarDayHasChanged) {
    struct Case {
        const char* what;
        DateTime now;
        int year, month, day;
        bool opens;
    };
    // The calendar date decides, not the hours passed: yesterday's date opens the gift at
    // midnight, while today's keeps it shut until 23:59:59. Dates that do not exist, such as
    // 2023-2-29 or month 13, count as due and cannot block the gift.
    const std::vector<Case> cases = {
        {"today, morning", {2024, 3, 15, 0, 0, 0}, 2024, 3, 15, false},
        {"today, late", {2024, 3, 15, 23, 59, 59}, 2024, 3, 15, false},
        {"yesterday, just after midnight", {2024, 3, 15, 0, 0, 0}, 2024, 3, 14, true},
        {"yesterday, late today", {2024, 3, 15, 23, 59, 59}, 2024, 3, 14, true},
        {"across a month and a leap day", {2024, 3, 1, 0, 0, 1}, 2024, 2, 29, true},
        {"across a year", {2024, 1, 1, 8, 0, 0}, 2023, 12, 31, true},
        {"a year ago", {2024, 3, 15, 12, 0, 0}, 2023, 3, 15, true},
        {"a date still to come", {2024, 3, 15, 12, 0, 0}, 2024, 3, 16, false},
        {"all zeros", {2024, 3, 15, 12, 0, 0}, 0, 0, 0, true},
        {"no such day", {2024, 3, 15, 12, 0, 0}, 2023, 2, 29, true},
        {"month 13", {2024, 3, 15, 12, 0, 0}, 2024, 13, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the session starts, because the decision about the gift is made as it wakes.
        engine::Clock::Set(c.now);
        Prefs::SetString("Data", StoredRecord(0, c.year, c.month, c.day));
        StartSession();
        EXPECT_EQ(gift->IsShowing(), c.opens);
    }
}

// A gift date stored with the clock set ahead does not hold the gift back past a day of skew.
TEST_F(GameManagerTest, AGiftDateLaterThanNowIsLoggedAndTheGiftIsDue) {
    engine::Clock::Set({2024, 3, 15, 12, 0, 0});
    // The start of 16 March is twelve hours after the clock's noon, within the allowed day; the
    // gift waits and nothing is logged.
    Prefs::SetString("Data", StoredRecord(0, 2024, 3, 16));
    StartSession();
    EXPECT_FALSE(gift->IsShowing()) << "within a day of skew";
    EXPECT_FALSE(host.Logged("later than now"));
    // More than nine months ahead. Without the limit the player would get no gift until that date
    // had passed.
    Prefs::SetString("Data", StoredRecord(0, 2025, 1, 1));
    StartSession();
    EXPECT_TRUE(gift->IsShowing());
    EXPECT_TRUE(host.Logged("GameManager: 'Data' gift date 2025-1-1 is later than now; the gift is due"));
}

// A stored value that is no player record at all is kept aside under the first free
// "Data.damaged-N", with both keys logged; the player goes on from the starting record at the
// furthest level the completion marks give through the level order, and the rebuild is logged too.
TEST_F(GameManagerTest, AnUnreadableRecordIsKeptAsideAndTheFurthestLevelRebuilt) {
    struct Case {
        std::string what;
        std::optional<std::string> text;  // stored as a text, or else the integer
        int integer;
        std::string reason;
    };
    // The value must be a JSON object: arrays, numbers and null parse without error but are
    // refused by kind. The integer 0 is refused like 17, so it is the presence of the key that
    // counts and not its value.
    const std::vector<Case> cases = {
        {"malformed JSON", "{\"gold\":", 0, "malformed JSON"},
        {"no JSON", "gold=5", 0, "malformed JSON"},
        {"an array", "[]", 0, "a JSON array, not an object"},
        {"a number in a text", "17", 0, "a JSON number, not an object"},
        {"a JSON null", "null", 0, "a JSON null, not an object"},
        {"an empty text", "", 0, "an empty text"},
        {"an integer", std::nullopt, 17, "the integer 17, not a record"},
        {"the integer 0", std::nullopt, 0, "the integer 0, not a record"},
    };
    // The fallbacks, "not a text" and -1, equal none of the stored values, so a missing copy
    // cannot pass for a good one. Reading by the original type also checks that a text stays a
    // text and an integer an integer.
    const auto expectCopy = [](const Case& c, const std::string& key) {
        if (c.text) {
            EXPECT_EQ(Prefs::GetString(key, "not a text"), *c.text) << key;
        } else {
            EXPECT_EQ(Prefs::GetInt(key, -1), c.integer) << key;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinLevelsThreeAndTwo();
        // The first start repairs "Data", so the second pass damages it again. "Data.damaged-1" is
        // then taken, and the new copy must go to "Data.damaged-2".
        for (const std::string aside : {"Data.damaged-1", "Data.damaged-2"}) {
            if (c.text) {
                Prefs::SetString("Data", *c.text);
            } else {
                Prefs::SetInt("Data", c.integer);
            }
            GameManager* session = StartSessionWithFiveLevels(40);
            expectCopy(c, aside);
            // The order of the lines is fixed: first what was unreadable and where it went, then
            // what was rebuilt.
            EXPECT_EQ(host.Lines().at(0), "GameManager: 'Data' is unreadable (" + c.reason + "); kept as '" + aside + "'");
            EXPECT_EQ(host.Lines().at(1),
                      "GameManager: 'Data' rebuilt from the completion marks: lastLevel 3; the rest of the record starts anew");
            // Nothing of the unreadable value is used, so the session works on the starting record
            // itself, with only its furthest level changed.
            EXPECT_EQ(session->GetDataInGame(), session->dataDefaultFirstPlayGame);
            EXPECT_EQ(session->GetDataInGame()->lastLevel, 3);
            EXPECT_EQ(Prefs::GetString("Data"), engine::JsonRecord::ToString(*session->dataDefaultFirstPlayGame)) << "stored at once";
            // Gold cannot be derived from the marks and falls back to the starting 40.
            EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["gold"], 40);
            EXPECT_TRUE(gift->IsShowing());
        }
        // Setting the second value aside must not have touched the first copy.
        expectCopy(c, "Data.damaged-1");
    }
}

// A "Data" row of a kind the store does not know (written by something else) is as unreadable as
// a damaged record: it stays in the file as it was, under "Data.damaged-1", and the furthest level
// is rebuilt from the completion marks.
TEST_F(GameManagerTest, ARecordRowOfAnUnknownKindIsKeptAsideAsItIsAndTheFurthestLevelRebuilt) {
    struct Case {
        const char* what;
        const char* values;  // kind, int_value, text_value as SQL
        const char* kept;    // the row kept aside, as SQL would quote it
    };
    const std::vector<Case> cases = {
        {"kind 2", "2, NULL, '{\"gold\":500}'", "2|NULL|'{\"gold\":500}'"},
        {"a text kind", "'text', 7, 'x'", "'text'|7|'x'"},
        {"a real kind", "0.5, 3, NULL", "0.5|3|NULL"},
    };
    io_test::TempDir folder;
    const std::string file = (folder.Path() / "prefs.sqlite").string();
    // Declared after the folder and therefore destroyed before it, so the store closes while its
    // directory still exists. The destructor also runs when a failed ASSERT leaves the test early.
    struct CloseStore {
        ~CloseStore() { Prefs::Close(); }
    } closeStore;
    const auto sql = [&file](const std::string& statement) { io_test::ExecSql(file, statement); };
    const auto row = [&file](const std::string& key) { return io_test::QuotedRow(file, key); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is opened once so that it creates its table and the marks, and closed again
        // before the row is inserted by SQL. The insert meets no older "Data" row, as
        // WinLevelsThreeAndTwo has emptied the preferences.
        ASSERT_TRUE(Prefs::Open(folder.Path().string()));
        WinLevelsThreeAndTwo();
        Prefs::Close();
        sql(std::string("INSERT INTO prefs(key, kind, int_value, text_value) VALUES('Data', ") + c.values + ")");
        // Reopened so that the session meets the foreign row as it would at a normal start.
        ASSERT_TRUE(Prefs::Open(folder.Path().string()));
        host.ClearLog();
        GameManager* session = StartSessionWithFiveLevels(40);
        EXPECT_EQ(host.Lines().at(0), "GameManager: 'Data' is unreadable (a value of an unknown kind); kept as 'Data.damaged-1'");
        EXPECT_EQ(host.Lines().at(1), "GameManager: 'Data' rebuilt from the completion marks: lastLevel 3; the rest of the record starts anew");
        EXPECT_EQ(session->GetDataInGame()->lastLevel, 3);
        EXPECT_TRUE(gift->IsShowing());
        // Closed before the rows are read from the file directly.
        Prefs::Close();
        // The comparison covers kind, integer and text as SQL literals, so a copy converted to a
        // known kind would fail.
        EXPECT_EQ(row("Data.damaged-1"), c.kept);
        // Only the beginning of the row is compared: a text record with the starting gold of 40
        // and the rebuilt level 3.
        EXPECT_EQ(row("Data").rfind("1|NULL|'{\"gold\":40,\"lastLevel\":3,", 0), 0u) << "written anew as a record: " << row("Data");
    }
}

// With the record gone, the completion marks still hold the furthest level; a mark of any kind
// or value is a won level.
TEST_F(GameManagerTest, ALostRecordIsRebuiltFromCompletionMarksOfAnyKind) {
    // Even the integer 0 and an empty text mark a won level: what counts is that the key exists.
    const std::vector<std::function<void()>> marks = {
        [] { Prefs::SetInt("LevelCompleted_2", 1); },
        [] { Prefs::SetString("LevelCompleted_2", "1"); },
        [] { Prefs::SetString("LevelCompleted_2", ""); },
        [] { Prefs::SetInt("LevelCompleted_2", 0); },
    };
    for (size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        // Empties the preferences, the record written by the previous pass included, so each pass
        // starts without "Data". The mark of level 3 stays a plain integer, and just that of level
        // 2 varies.
        WinLevelsThreeAndTwo();
        Prefs::DeleteKey("LevelCompleted_2");
        marks[i]();
        GameManager* session = StartSessionWithFiveLevels(40);
        EXPECT_EQ(session->GetDataInGame()->lastLevel, 3);
        // Index 1 holds the level with ID 2, whose mark is the varied one.
        EXPECT_TRUE(session->allLevel[1]->IsLevelCompleted());
        EXPECT_TRUE(host.Logged("GameManager: 'Data' rebuilt from the completion marks: lastLevel 3; the rest of the record starts anew"));
        EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["lastLevel"], 3) << "stored at once";
    }
}

// SQLite's NULL under "Data", as a damaged or hand-edited store may hold it, is unreadable too.
TEST_F(GameManagerTest, ANullStoredUnderTheRecordIsKeptAsideAsWell) {
    io_test::TempDir folder;
    struct CloseStore {
        ~CloseStore() { Prefs::Close(); }
    } closeStore;
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));
    // A proper record is stored first, so that the row has the kind of a text; the update below
    // then takes away the text alone.
    Prefs::SetString("Data", StoredRecord(0, 2024, 3, 15));
    // The game's connection is closed while the file is edited from outside and opened again
    // afterwards.
    Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET text_value = NULL WHERE key = 'Data'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));

    GameManager* session = StartSession();
    // NULL in a text row is reported in the same words as an empty text.
    EXPECT_TRUE(host.Logged("GameManager: 'Data' is unreadable (an empty text); kept as 'Data.damaged-1'"));
    EXPECT_TRUE(Prefs::HasKey("Data.damaged-1"));
    EXPECT_EQ(session->GetDataInGame(), session->dataDefaultFirstPlayGame);
    EXPECT_TRUE(nlohmann::json::accept(Prefs::GetString("Data")));
}

TEST_F(GameManagerTest, LayoutAuthoringIgnoresTheStoredRecordAndOpensNoGift) {
    // In normal play this record would be loaded and its gift date of 2020 would open the gift, so
    // both checks below depend on the authoring flag.
    Prefs::SetString("Data", StoredRecord(0, 2020, 1, 1));
    GameManager* session = StartSession([](GameManager& s) { s.makeLevelPosition = true; });
    EXPECT_EQ(session->GetDataInGame(), session->dataDefaultFirstPlayGame);
    // The starting record still gets today's gift date, although the gift is not opened.
    EXPECT_EQ(session->GetDataInGame()->yearGift, 2024);
    EXPECT_FALSE(gift->IsShowing());
}

TEST_F(GameManagerTest, GoldChangesAreStoredAtOnce) {
    GameManager* session = StartSession([](GameManager& s) { s.dataDefaultFirstPlayGame->gold = 50; });
    // The amount is signed: 50 + 25 - 60 leaves 15, in memory as well as in the stored record.
    session->UpdateGold(25, true);
    session->UpdateGold(-60, false);
    EXPECT_EQ(session->GetDataInGame()->gold, 15);
    EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["gold"], 15);
}

// What a kill would leave on disk at the moment the "Earn coins" count changes: never coins
// counted that the gold does not hold.
TEST_F(GameManagerTest, EarnedGoldAndItsAchievementCountLandInOneWrite) {
    io_test::TempDir folder;
    // The achievements flag is static and is switched off again together with closing the store,
    // also when the test ends early.
    struct CloseStore {
        ~CloseStore() {
            DataModel::UserDataStorage::SetIsAchievementsAvailable(false);
            Prefs::Close();
        }
    } closeStore;
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    GameManager* session = StartSession([](GameManager& s) { s.dataDefaultFirstPlayGame->gold = 50; });
    engine::GameObject* canvas = nullptr;
    {
        // Keeps the achievement screen from waking before its groups are assigned.
        engine::ActivationBatch batch;
        canvas = navigation_test::MakeCanvas();
        auto* screen = engine::GameObject::Create("Achievements", canvas)->AddComponent<AchievementScreenObj>();
        // The one target of 1000 stays out of reach of the 25 coins earned here.
        screen->achievementGroups = {achievement_test::Ladder(AchievementsType::EARN_COIN, {1000})};
    }
    host.Step();

    // The gold and the coins counted as committed in the file, read by a connection of its own.
    const auto onDisk = [&folder] {
        const std::string data = OnDisk(folder, "Data");
        const std::string achievement = OnDisk(folder, "achievement");
        const int gold = nlohmann::json::parse(data)["gold"];
        // Before the first count is stored there is no "achievement" text, which reads as zero
        // coins counted.
        const int counted = achievement.empty() ? 0 : int(nlohmann::json::parse(achievement)["private_ad"][0]["achievementObject"]["numCurrentAchievement"]);
        return std::pair{gold, counted};
    };
    std::vector<std::pair<int, int>> seen;
    // The callback runs in the middle of UpdateGold and reads the file at that moment, so it sees
    // the state that a kill right then would leave.
    const uint64_t watch = AchievementScreenObj::OnAchievementsChanged.Add([&] { seen.push_back(onDisk()); });
    session->UpdateGold(25, false);
    // The event is static while the callback refers to locals of this test, so it has to be
    // removed before they go.
    AchievementScreenObj::OnAchievementsChanged.Remove(watch);
    engine::Destroy(canvas);

    ASSERT_FALSE(seen.empty());
    // The gold started at 50, so gold - 50 is what the file shows as earned. A count of 25 beside
    // a gold of 50 would fail, since 25 is more than 0.
    for (const auto& [gold, counted] : seen) EXPECT_LE(counted, gold - 50) << "coins counted that the gold does not hold";
    EXPECT_EQ(onDisk(), (std::pair{75, 25}));
}

TEST_F(GameManagerTest, DailyChallengeModeStoresThePlayerRecordAtOnceButNeitherTheWinNorTheLevelsOwnWords) {
    GameManager* session = StartSession();
    session->allLevel.push_back(MakeLevel(1, {"CAT", "DOG"}));
    // The mode is set before the level is chosen, so that both loading and saving use the
    // challenge's own key.
    session->SetDailyChallengeMode(true);
    session->SetCurrentLevelData(0);
    session->UpdateGold(30, false);
    session->GetCurrentLevelData()->FoundWord("CAT");
    session->GetCurrentLevelData()->Save();
    EXPECT_TRUE(host.Logged("DailyChallengeMode True"));
    EXPECT_EQ(nlohmann::json::parse(Prefs::GetString("Data"))["gold"], 30) << "stored at once, as in every mode";
    EXPECT_FALSE(Prefs::HasKey("LevelCompleted_1"));
    EXPECT_TRUE(Prefs::HasKey("LevelData_Daily_1")) << "the challenge's words are stored apart";
    EXPECT_FALSE(Prefs::HasKey("LevelData_1"));
}

TEST_F(GameManagerTest, SaveDataLogsTheModeEachTime) {
    GameManager* session = StartSession();
    // Drops the mode line logged at the start, which leaves the two lines caused by the calls
    // below.
    host.ClearLog();
    session->SaveData();
    session->SetDailyChallengeMode(true);
    session->SaveData();
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"DailyChallengeMode False", "DailyChallengeMode True"}));
}

TEST_F(GameManagerTest, CurrentLevelLoadsItsProgressOrStaysForAPositionOutsideTheCatalogue) {
    GameManager* session = StartSession();
    session->allLevel = {MakeLevel(1, {"CAT", "DOG"}), MakeLevel(2, {"OWL", "BAT"})};
    EXPECT_EQ(session->GetCurrentLevelData(), nullptr);
    // The catalogue has indices 0 and 1, so 2 lies just past its end. With no level chosen before,
    // the current level stays null.
    session->SetCurrentLevelData(2);
    session->SetCurrentLevelData(-1);
    EXPECT_EQ(session->GetCurrentLevelData(), nullptr);

    // The key carries the level's ID, 2, while the level is chosen by its index, 1.
    Prefs::SetString("LevelData_2", R"({"private_ad":[{"word":"OWL","hintShow":2,"completed":false},{"word":"BAT","hintShow":0,"completed":true}]})");
    session->SetCurrentLevelData(1);
    EXPECT_EQ(session->GetCurrentLevelData(), session->allLevel[1]);
    EXPECT_EQ(Completed(*session->GetCurrentLevelData()), (std::vector<bool>{false, true}));
    EXPECT_EQ(session->GetCurrentLevelData()->wordsInLevel[0]->hintShow, 2);

    session->SetCurrentLevelData(0);
    EXPECT_EQ(Words(*session->GetCurrentLevelData()), (std::vector<std::string>{"CAT", "DOG"}));
    EXPECT_FALSE(Prefs::HasKey("LevelData_1")) << "nothing is written until a word is found";
    // An index out of range leaves the level chosen last in place instead of clearing it.
    session->SetCurrentLevelData(5);
    EXPECT_EQ(session->GetCurrentLevelData(), session->allLevel[0]);
}

TEST_F(GameManagerTest, ReplayOfAWonLevelStartsAfreshAndStaysWon) {
    GameManager* session = StartSession();
    session->allLevel = {MakeLevel(1, {"CAT", "DOG"})};
    // The mark together with complete progress is what makes choosing the level a replay.
    Prefs::SetInt("LevelCompleted_1", 1);
    Prefs::SetString("LevelData_1", R"({"private_ad":[{"word":"CAT","hintShow":3,"completed":true},{"word":"DOG","hintShow":0,"completed":true}]})");
    session->allLevel[0]->SetUp();
    session->allLevel[0]->LoadFoundWord();
    // Makes sure that the stored progress really loads as two found words; otherwise the empty
    // state below would prove nothing about the reset.
    ASSERT_EQ(session->allLevel[0]->WordsCompleted(), 2);

    session->SetCurrentLevelData(0);
    const LevelData& level = *session->GetCurrentLevelData();
    EXPECT_EQ(Completed(level), (std::vector<bool>{false, false}));
    EXPECT_EQ(level.wordsInLevel[0]->hintShow, 0);
    EXPECT_EQ(level.WordsCompleted(), 0);
    // The reset is written at once, for words and hints alike, while the completion mark below
    // stays.
    EXPECT_EQ(Prefs::GetString("LevelData_1"),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":0,"completed":false}]})");
    EXPECT_EQ(Prefs::GetInt("LevelCompleted_1"), 1);
}

TEST_F(GameManagerTest, LevelOrderMapsBothWaysAndLeavesOtherNumbersAlone) {
    GameManager* session = StartSession();
    for (int id = 1; id <= 5; ++id) session->allLevel.push_back(MakeLevel(id, {"CAT"}));
    EXPECT_EQ(session->GetLevelIdFromConfigByIndex(4), 4) << "an empty order maps every number to itself";
    // The order swaps 1 with 3 and 2 with 5. Number 4 has no entry, and 0 and 6 lie outside the
    // catalogue; these map to themselves in both directions.
    DataModel::UserDataStorage::mapLevels = {{1, 3}, {3, 1}, {2, 5}, {5, 2}};
    struct Case {
        int position, id;
    };
    for (const Case c : {Case{1, 3}, Case{3, 1}, Case{2, 5}, Case{5, 2}, Case{4, 4}, Case{0, 0}, Case{6, 6}}) {
        EXPECT_EQ(session->GetLevelIdFromConfigByIndex(c.position), c.id) << c.position;
        EXPECT_EQ(session->GetLevelPositionFromConfigById(c.id), c.position) << c.id;
    }
}

TEST_F(GameManagerTest, AnyButtonEventIsNeverEmptyAndReachesItsSubscribers) {
    GameManager* session = StartSession();
    // Checked before the test subscribes, so the event must already be filled by the session.
    EXPECT_FALSE(session->OnAnyButtonClick.Empty());
    int clicks = 0;
    session->OnAnyButtonClick.Add([&clicks] { ++clicks; });
    session->AnyButtonClicked();
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameManagerTest, SessionIsReachedThroughTheSingletonSearch) {
    GameManager* session = StartSession();
    EXPECT_EQ(GameManager::Instance(), session);
    // The search logs under this prefix, so its absence means that the lookup raised no message.
    EXPECT_FALSE(host.Logged("[SingletonComponent]"));
}

// The bonus dictionary is the shipped one, read before the fixture points the resources elsewhere.
class BonusWordTest : public GameManagerTest {
protected:
    static void SetUpTestSuite() { bonus_test::ReadShippedDictionary(); }

    // Level 1 (CAT, DOG, ACT) is being played; the starting record has gold and jar given.
    GameManager* StartLevel(int gold, int jar) {
        // The values go into the starting record and take effect only while no "Data" is stored. A
        // later call in the same test continues from the stored record instead.
        GameManager* session = StartSession([this, gold, jar](GameManager& s) {
            s.dataDefaultFirstPlayGame->lastLevel = 1;
            s.dataDefaultFirstPlayGame->gold = gold;
            s.dataDefaultFirstPlayGame->bonusJar = jar;
            s.allLevel.push_back(MakeLevel(1, {"CAT", "DOG", "ACT"}));
        });
        // Comes after the start, because the catalogue is filled there and a released word is
        // judged against the current level.
        session->SetCurrentLevelData(0);
        return session;
    }
    // Plays a release without touches: the selection is set by hand and passed to the method for
    // words that are not on the board, which also clears it.
    static void Release(GameManager& session, const std::string& word) {
        session.selectedWord = word;
        session.SelectedWrongWord();
    }
    static int StoredJar() { return nlohmann::json::parse(Prefs::GetString("Data"))["bonusJar"]; }
    static nlohmann::json StoredBonusWords() {
        // A level without a stored record, or with one that has no bonus words yet, yields an
        // empty array, so callers need no special case.
        const nlohmann::json stored = nlohmann::json::parse(Prefs::GetString("LevelData_1", "{}"));
        return stored.value("bonusWords", nlohmann::json::array());
    }
};

TEST_F(BonusWordTest, OnlyACommonWordOffTheListFoundOnceGoesToTheJar) {
    GameManager* session = StartLevel(0, 0);
    struct Case {
        const char* what;
        const char* release;
        bool bonus;
    };
    // The order matters: TEA appears twice, and the second time it must be refused because the
    // first release has stored it. ACT is refused as a word of the level although the dictionary
    // holds it.
    const Case cases[] = {
        {"a word of the layer", "ACT", false},    {"a bonus word", "TEA", true},      {"the same bonus word again", "TEA", false},
        {"a two-letter word", "GO", false},        {"a block-listed word", "DAMN", false}, {"no word", "TCA", false},
        {"a rare word", "ABACUS", false},          {"another bonus word", "STONE", true},
    };
    int inJar = 0;
    std::vector<std::string> found;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->selectedWord = c.release;
        // Asked before the release, which records the word; afterwards the same question would be
        // answered with false.
        EXPECT_EQ(session->IsBonusWord(), c.bonus);
        Release(*session, c.release);
        if (c.bonus) {
            ++inJar;
            found.push_back(c.release);
        }
        EXPECT_EQ(session->GetCurrentLevelData()->bonusWords, found);
        // An empty list turns into an empty JSON array, which matches what is read before the
        // first bonus word.
        EXPECT_EQ(StoredBonusWords(), nlohmann::json(found)) << "stored with the level at once";
        EXPECT_EQ(StoredJar(), inJar) << "and in the jar of the player record";
        EXPECT_TRUE(session->selectedWord.empty());
    }
    EXPECT_EQ(session->GetCurrentLevelData()->WordsCompleted(), 0) << "no word of the level found";
}

// The durability points of the jar: every moment something is written, what a kill would leave on
// disk has each stored bonus word in the jar, and the gold of every jar that filled.
TEST_F(BonusWordTest, TheJarPaysAtItsStepWithTheWordAndItsCountInOneWrite) {
    io_test::TempDir folder;
    struct CloseStore {
        ~CloseStore() { Prefs::Close(); }
    } closeStore;
    ASSERT_TRUE(Prefs::Open(folder.Path().string()));
    constexpr int kGold = 50;
    // Two words short of full: with a jar of 10 it starts at 8, TEA makes 9, STONE fills it and
    // pays, and RIVER starts the next one at 1.
    constexpr int kJar = DataInGame::kBonusJarWords - 2;
    GameManager* session = StartLevel(kGold, kJar);

    struct Seen {
        int words;
        int jar;
        int gold;
    };
    std::vector<Seen> seen;
    const auto look = [&] {
        const std::string level = OnDisk(folder, "LevelData_1");
        const nlohmann::json record = nlohmann::json::parse(OnDisk(folder, "Data"));
        // Until the first bonus word is stored there is no level record, which counts as zero
        // words.
        const nlohmann::json stored = level.empty() ? nlohmann::json::object() : nlohmann::json::parse(level);
        const int words = static_cast<int>(stored.value("bonusWords", nlohmann::json::array()).size());
        seen.push_back({words, record["bonusJar"], record["gold"]});
    };
    // Every logged line triggers a look at the file, which also catches states in the middle of a
    // release and not just before and after it.
    const int listener = engine::Log::AddListener([&](engine::LogLevel, const std::string&) { look(); });
    for (const char* word : {"TEA", "STONE", "RIVER"}) {
        look();
        Release(*session, word);
        look();
    }
    // The listener refers to locals of this test and must not outlive them.
    engine::Log::RemoveListener(listener);

    ASSERT_FALSE(seen.empty());
    for (const Seen& s : seen) {
        SCOPED_TRACE("words " + std::to_string(s.words) + ", jar " + std::to_string(s.jar) + ", gold " + std::to_string(s.gold));
        // Jar and gold must follow from the number of stored words at each moment. With one word,
        // (8 + 1) / 10 gives no payment and the jar holds 9; with two, 10 / 10 gives one payment
        // and the jar holds 0.
        const int filled = (kJar + s.words) / DataInGame::kBonusJarWords;
        EXPECT_EQ(s.jar, (kJar + s.words) % DataInGame::kBonusJarWords);
        EXPECT_EQ(s.gold, kGold + filled * DataInGame::kBonusJarGold);
    }
    EXPECT_EQ(seen.back().words, 3);
    EXPECT_EQ(seen.back().jar, 1) << "paid on its tenth word and started again";
    EXPECT_EQ(seen.back().gold, kGold + DataInGame::kBonusJarGold);
    EXPECT_EQ(session->GetDataInGame()->gold, kGold + DataInGame::kBonusJarGold);
}

// A won level played again starts with no word found, but its bonus words stay found, also
// after a restart: they do not go to the jar again.
TEST_F(BonusWordTest, AReplayDoesNotCountABonusWordAgain) {
    StartLevel(0, 0);
    Release(*GameManager::Instance(), "TEA");
    // Marks the level as won, so that the next start treats choosing it as a replay.
    Prefs::SetInt("LevelCompleted_1", 1);
    // The zeros have no effect this time: the record stored by the first session is loaded, with
    // one word already in the jar.
    GameManager* session = StartLevel(0, 0);
    EXPECT_EQ(session->GetCurrentLevelData()->bonusWords, (std::vector<std::string>{"TEA"}));
    EXPECT_EQ(StoredBonusWords(), nlohmann::json({"TEA"})) << "kept by the replay's reset";
    Release(*session, "TEA");
    // Still the one word from before the restart; the repeated TEA has added nothing.
    EXPECT_EQ(StoredJar(), 1);
    Release(*session, "STONE");
    EXPECT_EQ(StoredJar(), 2);
    EXPECT_EQ(StoredBonusWords(), nlohmann::json({"TEA", "STONE"}));
}

// Has no popup manager in the scene, unlike GameManagerTest.
class GameManagerWithoutPopupsTest : public RecordsTest {};

TEST_F(GameManagerWithoutPopupsTest, FirstStartGoesOnQuietly) {
    host.ClearLog();
    // Created without an activation batch, so the session wakes inside AddComponent; the log is
    // therefore cleared before this line.
    auto* session = engine::GameObject::Create("Session")->AddComponent<GameManager>();
    // A first start would open the gift. Without a popup manager it must neither fail nor log
    // anything beyond the line about the mode.
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"DailyChallengeMode False"}));
    EXPECT_EQ(session->GetDataInGame(), session->dataDefaultFirstPlayGame);
    EXPECT_TRUE(Prefs::HasKey("Data"));
}

}  // namespace
