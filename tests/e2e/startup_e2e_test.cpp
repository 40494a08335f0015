// The real app binary on a fresh data folder: it comes up through the splash, the bot plays the
// first level from the menu, and the stored records and the analytics file are read from outside.
#include <sqlite3.h>
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "unit/engine/io/IoTestSupport.h"

namespace {

using Json = nlohmann::ordered_json;

// The whole number stored under key in the app's preference store, read with SQLite itself.
std::optional<long long> StoredInt(const std::string& database, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<long long> value;
    // Read-only mode does not create a missing store: the open fails, value stays empty, and a
    // caller's comparison with 1 fails too.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // A missing key leaves value empty, while a row whose int_value is NULL reads as 0,
            // because SQLite converts NULL to 0 here.
            if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
        }
        sqlite3_finalize(select);
    }
    // SQLite usually hands out a handle even when the open fails, so the close stands outside the
    // if; closing null does nothing.
    sqlite3_close(db);
    return value;
}

// A line that does not parse stays in the list as a discarded value instead of throwing, so the
// caller's is_object check catches it. A missing file gives an empty list.
std::vector<Json> Lines(const std::string& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) lines.push_back(Json::parse(text, nullptr, false));
    return lines;
}

// The names come in the order they have in the file, because Json is ordered_json; the plain json
// type would sort them and hide a change of order.
std::vector<std::string> Members(const Json& line) {
    std::vector<std::string> members;
    for (const auto& [name, value] : line.items()) members.push_back(name);
    return members;
}

// Runs the app headless on the data folder with the options; its exit code, and its output in out.
int RunApp(const io_test::TempDir& data, const std::string& options, std::string& out) {
    const std::string file = data / "out.txt";
    // The quotes keep a path with spaces in one piece. The > empties the file on each run, so out
    // holds the latest run alone, with stderr joined to stdout.
    const std::string command =
        std::string(LEXICOMB_APP) + " --headless --data-dir '" + data.Path().string() + "' " + options + " > '" + file + "' 2>&1";
    const int status = std::system(command.c_str());
    out = io_test::ReadFile(file);
    // system gives a wait status, not the exit code: on Linux an exit with 3 arrives as 768. A
    // shell that did not exit normally gives -1, which never passes for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(StartUpE2E, AFreshInstallComesUpThroughTheSplashPlaysTheFirstLevelAndReportsIt) {
    io_test::TempDir data;
    std::string out;
    ASSERT_EQ(RunApp(data, "--autoplay 1", out), 0) << out;

    const std::string store = data / "prefs.sqlite";
    EXPECT_EQ(StoredInt(store, "sessions_count"), 1);
    EXPECT_EQ(StoredInt(store, "LevelCompleted_1402"), 1) << "the level order plays id 1402 first";

    const std::regex time("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}");
    std::vector<std::string> primary;
    for (const Json& line : Lines(data / "analytics.jsonl")) {
        ASSERT_TRUE(line.is_object()) << "one JSON object per line";
        ASSERT_TRUE(std::regex_match(line.value("time", ""), time)) << line.dump();
        const std::string service = line.value("service", "");
        ASSERT_TRUE(service == "primary" || service == "secondary") << line.dump();
        // Lines without an event are held to the time and service checks alone.
        if (!line.contains("event")) continue;
        EXPECT_EQ(Members(line), (std::vector<std::string>{"time", "service", "event", "params"})) << line.dump();
        if (service == "primary") primary.push_back(line["event"].get<std::string>() + " " + line["params"].dump());
    }
    const std::vector<std::string> expected{
        "scr_splash {}",
        "scr_home {}",
        R"(scr_gameplay {"level":"1"})",
        R"(action_level_passed {"level":"1"})",
    };
    // Other events are skipped, but repeats and order are kept: a second scr_home would make seen
    // five entries long and fail the comparison.
    std::vector<std::string> seen;
    for (const std::string& event : primary) {
        if (std::find(expected.begin(), expected.end(), event) != expected.end()) seen.push_back(event);
    }
    EXPECT_EQ(seen, expected) << "each once, in this order";
}

TEST(StartUpE2E, OfflineTheMenuStillComesAndTheRunIsNotCounted) {
    io_test::TempDir data;
    std::string out;
    ASSERT_EQ(RunApp(data, "--exit-when menu", out), 0) << out;
    // The same data folder is used again, so the count of 1 left by the first run would become 2
    // if the offline run were counted.
    ASSERT_EQ(RunApp(data, "--services-offline --exit-when menu", out), 0) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("(^|\n)menu: [0-9]+ ms\n"))) << out;
    EXPECT_EQ(StoredInt(data / "prefs.sqlite", "sessions_count"), 1);
}

}  // namespace
