// The bot run as a process: every error of the run counts, those logged while the store opens
// among them, a word list line of white space only does not stop it, and neither do the rating
// sheets of a phone, the services offline or an order that keeps levels at their positions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/AppProcess.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppProcess;

// The text stored under key in the store file, read with SQLite itself; empty when missing.
std::string StoredText(const fs::path& database, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT coalesce(text_value, int_value) FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

// The word list resource of the level with the id, from the built catalogue.
std::string WordListOf(int id) {
    const auto catalogue = nlohmann::json::parse(io_test::ReadFile(std::string(LEXICOMB_ASSETS_DIR) + "/Levels/catalogue.json"));
    for (const auto& level : catalogue["levels"]) {
        if (level["ID"] == id) return level["wordListAsset"].get<std::string>();
    }
    return {};
}

TEST(AppAutoplay, AnErrorWhileTheStoreOpensFailsTheRun) {
    io_test::TempDir dir;
    // A folder where the store's file should be: the store falls back to memory.
    fs::create_directories(dir.Path() / "data/prefs.sqlite");
    const AppProcess run =
        AppProcess::Run(LEXICOMB_APP, {"--headless", "--data-dir", dir / "data", "--autoplay", "1"}, dir.Path());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find("autoplay: 1 levels won, 1 errors logged"), std::string::npos) << run.out << run.err;
    EXPECT_NE(run.err.find("Prefs: cannot open the store"), std::string::npos) << run.err;
}

// A copy of the app beside assets of its own, links to the built ones but for the first level's
// word list, which holds a line of white space only.
TEST(AppAutoplay, AWordListLineOfWhiteSpaceOnlyIsPlayedThrough) {
    constexpr int kLevel = 2;
    const std::string wordList = WordListOf(kLevel) + ".txt";
    ASSERT_NE(wordList, ".txt");
    io_test::TempDir dir;
    const fs::path built = LEXICOMB_ASSETS_DIR;
    const fs::path assets = dir.Path() / "app/assets";
    const fs::path folder = fs::path(wordList).parent_path();
    fs::create_directories(assets / folder);
    fs::copy_file(LEXICOMB_APP, dir.Path() / "app/lexicomb");
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
        if (entry.path().filename() != folder) fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(built / folder)) {
        if (entry.path() != built / wordList) fs::create_symlink(entry.path(), assets / folder / entry.path().filename());
    }
    std::string words = io_test::ReadFile(built / wordList);
    const size_t secondLine = words.find('\n', words.find('\n') + 1);
    ASSERT_NE(secondLine, std::string::npos);
    words.insert(secondLine + 1, " \t \r\n");
    io_test::WriteFile(assets / wordList, words);

    const AppProcess run = AppProcess::Run(dir.Path() / "app/lexicomb",
                                           {"--headless", "--data-dir", dir / "data", "--autoplay", "1", "--remote",
                                            "levels_order=" + std::to_string(kLevel)},
                                           dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: 1 won\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("did not open"), std::string::npos) << run.err;
    // The level played is the one with the word without letters.
    const fs::path store = dir.Path() / "data/prefs.sqlite";
    EXPECT_EQ(StoredText(store, "LevelCompleted_" + std::to_string(kLevel)), "1");
    EXPECT_NE(StoredText(store, "LevelData_" + std::to_string(kLevel)).find(R"("word":"")"), std::string::npos);
}

// Offline by choice, a new player's first level is the default order's first; and an order that
// keeps levels at their own positions is no error.
TEST(AppAutoplay, TheBotPlaysOfflineAndOverAnOrderOfLevelsAtTheirOwnPositions) {
    struct Case {
        std::vector<std::string> options;
        const char* played;  // the completion mark of the first level played
    };
    const Case cases[] = {
        {{"--services-offline"}, "LevelCompleted_1402"},
        {{"--remote", "levels_order=1,2,3"}, "LevelCompleted_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front());
        io_test::TempDir dir;
        std::vector<std::string> args = {"--headless", "--data-dir", dir / "data", "--autoplay", "1"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, dir.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("autoplay: 1 levels won, 0 errors logged"), std::string::npos) << run.out << run.err;
        EXPECT_EQ(StoredText(dir.Path() / "data/prefs.sqlite", c.played), "1");
    }
}

// On a phone the review service's sheet comes up after levels 5, 10, ... 45 and after every level
// from 50, while the next level opens or is played; the bot goes on past each with "Not now".
TEST(AppAutoplay, OnAPhoneEveryRatingSheetIsDismissedAndPlayGoesOn) {
    io_test::TempDir dir;
    const AppProcess run = AppProcess::Run(
        LEXICOMB_APP, {"--headless", "--data-dir", dir / "data", "--device", "phone", "--autoplay", "56"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: 56 levels won, 0 errors logged"), std::string::npos) << run.out;
    const std::string log = io_test::ReadFile(dir.Path() / "data/lexicomb.log");
    int dismissed = 0;
    for (size_t at = log.find("rating sheet dismissed"); at != std::string::npos; at = log.find("rating sheet dismissed", at + 1)) ++dismissed;
    // Levels 5 to 45 by fives, then 50 to 55; level 56's sheet comes after the run.
    EXPECT_EQ(dismissed, 9 + 6);
    EXPECT_NE(StoredText(dir.Path() / "data/prefs.sqlite", "last_rate_us_time_showed"), "");
}

// The bot traces a bonus word where a board offers one: each is reported with the jar's count, the
// primary analytics' count of the last one is the stored jar, and a jar that filled paid.
TEST(AppAutoplay, TheBonusWordsReportedAddUpToTheStoredJar) {
    io_test::TempDir dir;
    const AppProcess run = AppProcess::Run(LEXICOMB_APP, {"--headless", "--data-dir", dir / "data", "--autoplay", "5"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("autoplay: 5 levels won, 0 errors logged"), std::string::npos) << run.out << run.err;
    int words = 0;
    int lastCount = 0;
    int paid = 0;
    const std::string analytics = io_test::ReadFile(dir.Path() / "data/analytics.jsonl");
    for (size_t start = 0, end; start < analytics.size(); start = end + 1) {
        end = std::min(analytics.find('\n', start), analytics.size());
        const auto line = nlohmann::json::parse(analytics.substr(start, end - start));
        if (line.value("service", "") != "primary") continue;
        if (line.value("event", "") == "action_bonus_word") {
            ++words;
            lastCount = std::stoi(line["params"]["jarCount"].get<std::string>());
            EXPECT_EQ(lastCount, (words - 1) % 10 + 1);
        }
        if (line.value("event", "") == "action_bonus_jar_paid") ++paid;
    }
    EXPECT_GT(words, 0) << "no board offered a bonus word";
    EXPECT_EQ(paid, words / 10);
    const auto record = nlohmann::json::parse(StoredText(dir.Path() / "data/prefs.sqlite", "Data"));
    EXPECT_EQ(record["bonusJar"], lastCount % 10);
}

}  // namespace
