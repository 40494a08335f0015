/*
 * Runs the start-up of the cloud services against a folder of its own and checks which remote
 * values end up in the store. InitializeCloudServices() stores the missing defaults and queues the
 * rest; each frame then does one stage: the dependency check, the defaults, the fetch and the
 * activation. A failure in between leaves the values already stored in force, and a Restart() on
 * the same folder stands for the next launch. The later tests take the served level order and
 * check that it pairs positions with levels one to one, at the end over the full catalogue.
 */
#include "game/services/CloudServicesController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ActivationBatch.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCatalogue.h"
#include "game/services/GameConstants.h"
#include "game/services/LevelOrder.h"
#include "game/services/UserDataStorage.h"
#include "platform/AnalyticsLog.h"
#include "platform/CrashReporting.h"
#include "platform/PlatformConfig.h"
#include "platform/RemoteConfig.h"
#include "support/TestHost.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"
#include "unit/platform/PlatformTestSupport.h"

namespace {

using DataModel::UserDataStorage;
using engine::Prefs;
using platform_test::Frame;
using platform_test::Settle;
using Utility::GameConstants;

const engine::DateTime kNow{2024, 5, 14, 10, 0, 0};
// kNow in seconds since 1970-01-01, read as is.
constexpr const char* kNowSeconds = "1715680800";
// A single log message with a line break in it, so it compares as one entry.
constexpr const char* kFetchFailed = "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: Failure";
// Position to level id. Both start at 1, and positions beyond the ninth have no entry here.
const std::map<int, int> kDefaultOrder = {{1, 1402}, {2, 1403}, {3, 1404}, {4, 1405}, {5, 1406},
                                          {6, 1407}, {7, 1408}, {8, 1409}, {9, 1410}};

// The stored values that the remote configuration writes.
struct Stored {
    // The members stand in the order in which ReadStored() and the aggregate initialisers list
    // them, so a new one has to go in at the same place in each.
    bool slider, shop, chapters, achievements, oneWordHint, tutorial, wordsOnWin;
    int coins, adsAfter;
    // Compares member by member, which lets a test check the nine values with one expectation.
    bool operator==(const Stored&) const = default;
};

Stored ReadStored() {
    return {UserDataStorage::IsSliderCompletedPack(),   UserDataStorage::IsShopBtnOnScreenGetCoins(),
            UserDataStorage::IsChaptersAvailable(),     UserDataStorage::IsAchievementsAvailable(),
            UserDataStorage::IsBoosterHintOneWordAvailable(), UserDataStorage::IsTutorialEnabled(),
            UserDataStorage::IsWordsOnWinPageEnabled(), UserDataStorage::AmountCoinsProduct1(),
            UserDataStorage::ShowAdsAfterLevel()};
}

// Shop button and one-word hint on, the other switches off, 900 coins and adverts after level 3.
const Stored kDefaults{false, true, false, false, true, false, false, 900, 3};

// The start-up of the cloud services over a data folder of their own, the server values in a file
// of the test, the main-thread queue drained by hand.
class CloudServicesTest : public ::testing::Test {
protected:
    // The configuration has to be complete before Restart(), so that the services come up with
    // this folder and this server file.
    void SetUp() override {
        engine::Clock::Set(kNow);
        ASSERT_TRUE(Prefs::Open(data_.Path().string()));
        Prefs::DeleteAll();
        platform::PlatformConfig& config = platform::PlatformConfig::Current();
        config = platform::PlatformConfig{};
        config.dataDir = data_.Path().string();
        config.remoteConfigFile = data_ / "server.json";
        Restart();
    }
    void TearDown() override {
        // The default configuration comes first, so the services reset after it no longer point at
        // the test's folder. That folder is removed with the fixture, after TearDown().
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        Restart();
        Prefs::Close();
        engine::Clock::UseSystem();
    }

    // A new process on the same data folder.
    static void Restart() {
        // Only state in memory is dropped. The files in the folder and the stored preferences
        // stay, as they would between two launches.
        testing_support::ResetAllServices();
        CloudServicesController::ResetForTests();
        UserDataStorage::mapLevels.clear();
    }
    // Until this is called there is no server file, and a fetch fails.
    void Serve(const std::string& json) { io_test::WriteFile(data_ / "server.json", json); }
    // One run's start-up, to its end.
    static void Run() {
        // The call itself only queues the stages; Settle() runs frames until none is left and
        // returns how many it took.
        CloudServicesController::InitializeCloudServices();
        Settle();
    }
    static CloudServicesController& Controller() { return CloudServicesController::appController; }
    // A file that does not exist gives an empty list, so a test can ask for a log that was not
    // written.
    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream in(data_.Path() / file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<std::string> FirstLaunchLines() const {
        std::vector<std::string> found;
        for (const std::string& line : Lines(platform::AnalyticsLog::kFile)) {
            // Matches the property by its text, so other events in the same log are passed over.
            if (line.find("\"user_property\":\"first_launch\"") != std::string::npos) found.push_back(line);
        }
        return found;
    }

    io_test::TempDir data_;
};

// The log lines of one copy of the remote values into the store.
std::vector<std::string> Copy(const Stored& s, const std::string& order) {
    // Switches are logged as True and False with a capital, not as C++ would print them.
    const auto flag = [](const char* key, bool value) {
        return std::string("Getting remote value for '") + key + "': " + (value ? "True" : "False");
    };
    const auto number = [](const char* key, int value) {
        return std::string("Getting remote value for '") + key + "': " + std::to_string(value);
    };
    // The lines are compared as one ordered list, so their order here has to follow the order in
    // which the values are copied.
    return {flag("is_slider_completed_pack_enabled", s.slider),
            flag("is_btn_shop_on_scr_getcoins_enabled", s.shop),
            flag("is_chapters_available", s.chapters),
            flag("is_achievements_available", s.achievements),
            flag("is_boost_hint_one_word_available", s.oneWordHint),
            flag("is_tutorial_available", s.tutorial),
            flag("is_words_on_win_page_available", s.wordsOnWin),
            number("amount_coins_product1", s.coins),
            number("show_ads_after_level", s.adsAfter),
            "Getting remote value for 'levels_order': " + order};
}

TEST_F(CloudServicesTest, StartUpCopiesTheDefaultsThenTheServerValuesFrameByFrame) {
    Serve(R"({"is_tutorial_available": true, "amount_coins_product1": 1200, "levels_order": "4,5"})");
    io_test::LogRecorder log;
    CloudServicesController::InitializeCloudServices();
    // The session is counted in the first frame, after the dependency check, so a launch whose
    // check fails is not counted.
    EXPECT_FALSE(Prefs::HasKey(GameConstants::SESSIONS_COUNT)) << "only the missing defaults are stored inside the call";
    EXPECT_EQ(ReadStored(), kDefaults);
    EXPECT_EQ(UserDataStorage::mapLevels, kDefaultOrder);

    Frame();  // the dependency check
    EXPECT_TRUE(CloudServicesController::IsCloudServicesAvailable);
    EXPECT_NE(Controller().app, nullptr);
    EXPECT_EQ(GameConstants::SessionsCount(), 1);
    Frame();  // the defaults
    EXPECT_EQ(ReadStored(), kDefaults);
    EXPECT_EQ(UserDataStorage::mapLevels, kDefaultOrder);
    Frame();  // the fetch
    // Fetched values are not in force yet; the activation takes a frame of its own.
    EXPECT_FALSE(Controller().Initialized());
    Frame();  // the activation
    EXPECT_TRUE(Controller().Initialized());
    // Keys the server does not name keep their defaults, so two fields differ.
    Stored served = kDefaults;
    served.tutorial = true;
    served.coins = 1200;
    EXPECT_EQ(ReadStored(), served);
    // A served order replaces the default one as a whole: nine entries become two.
    EXPECT_EQ(UserDataStorage::mapLevels, (std::map<int, int>{{1, 4}, {2, 5}}));
    EXPECT_FALSE(engine::MainThreadQueue::HasPending());

    std::vector<std::string> expected = {"Perfomance InitializeCloudServices", "Perfomance Cloud app: default",
                                         "Perfomance CheckAndFixDependencies: Available", "Perfomance Remote config: start",
                                         "Perfomance IsCloudServicesAvailable: True"};
    for (const std::string& line : Copy(kDefaults, CloudServicesController::kDefaultLevelsOrder)) expected.push_back(line);
    expected.push_back("Perfomance Fetching data...");
    expected.push_back("Remote data loaded and ready for use. Last fetch time 2024-05-14T10:00:00.");
    expected.push_back("Perfomance Remote config: end");
    // The second copy logs the full set again, the unchanged values included.
    for (const std::string& line : Copy(served, "4,5")) expected.push_back(line);
    EXPECT_EQ(log.Of(engine::LogLevel::Info), expected);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(CloudServicesTest, AFailedFetchLeavesTheDefaultsInForceAndIsReported) {
    io_test::LogRecorder log;
    Run();
    EXPECT_TRUE(Controller().Initialized()) << "a fetch attempt has ended";
    EXPECT_EQ(ReadStored(), kDefaults);
    EXPECT_EQ(UserDataStorage::mapLevels, kDefaultOrder);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{kFetchFailed}));
    // The line break of the message is written as a backslash and an n, which keeps each report on
    // one line of the file.
    EXPECT_EQ(Lines(platform::CrashReporting::kFile),
              (std::vector<std::string>{"2024-05-14T10:00:00 log Perfomance FetchComplete was unsuccessful\\nLastFetchStatus: Failure"}));
}

TEST_F(CloudServicesTest, AFailedFetchKeepsTheValuesOfAnEarlierRun) {
    Serve(R"({"is_tutorial_available": true, "amount_coins_product1": 1200, "levels_order": "4,5"})");
    Run();
    // The first round serves JSON that breaks off, the second, with the empty text, no file at
    // all.
    for (const char* server : {"{\"amount_coins_product1\": ", ""}) {
        SCOPED_TRACE(server);
        std::filesystem::remove(data_ / "server.json");
        if (*server != '\0') Serve(server);
        // Within six hours the cache would answer and the fetch would not fail.
        engine::Clock::Advance(7 * 3600);  // past the cache
        Restart();
        io_test::LogRecorder log;
        Run();
        Stored earlier = kDefaults;
        earlier.tutorial = true;
        earlier.coins = 1200;
        EXPECT_EQ(ReadStored(), earlier);
        EXPECT_EQ(UserDataStorage::mapLevels, (std::map<int, int>{{1, 4}, {2, 5}}));
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{kFetchFailed}));
        EXPECT_TRUE(Controller().Initialized());
    }
    // One report for each failed round; the successful first run left none.
    EXPECT_EQ(Lines(platform::CrashReporting::kFile).size(), 2u);
}

// Offline by choice: a warning, and the game plays on the stored values, the missing ones taking
// their defaults.
TEST_F(CloudServicesTest, AFailedDependencyCheckStopsTheStartUpOnTheStoredValuesAndTheDefaults) {
    platform::PlatformConfig::Current().servicesOffline = true;
    Serve(R"({"is_tutorial_available": true})");
    // Two values differ from their defaults beforehand, to tell a kept value from one that was
    // filled in.
    UserDataStorage::SetIsChaptersAvailable(true);
    UserDataStorage::SetAmountCoinsProduct1(1200);
    io_test::LogRecorder log;
    CloudServicesController::InitializeCloudServices();
    // One frame, the dependency check; the defaults, the fetch and the activation are not queued
    // after it.
    EXPECT_EQ(Settle(), 1);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Could not resolve all cloud dependencies: UnavailableDisabled"}));
    EXPECT_FALSE(CloudServicesController::IsCloudServicesAvailable);
    EXPECT_EQ(Controller().app, nullptr);
    EXPECT_FALSE(Controller().Initialized());
    EXPECT_FALSE(Prefs::HasKey(GameConstants::SESSIONS_COUNT));
    // The served tutorial switch is missing here, because the file was not read.
    Stored stored = kDefaults;
    stored.chapters = true;
    stored.coins = 1200;
    EXPECT_EQ(ReadStored(), stored);
    EXPECT_EQ(UserDataStorage::mapLevels, kDefaultOrder);
    EXPECT_FALSE(std::filesystem::exists(data_ / platform::AnalyticsLog::kFile)) << "no first launch";
}

TEST_F(CloudServicesTest, OfflineTheLevelOrderOfTheLastActivationStaysInForce) {
    Serve(R"({"levels_order": "4,5"})");
    Run();
    platform::PlatformConfig::Current().servicesOffline = true;
    // Clears the order in memory, so the one found after the run must come from what the earlier
    // activation stored.
    Restart();
    Run();
    EXPECT_EQ(UserDataStorage::mapLevels, (std::map<int, int>{{1, 4}, {2, 5}}));
}

TEST_F(CloudServicesTest, TheFirstLaunchIsReportedOnlyOnTheFirstCountedRun) {
    const std::string reported = std::string(R"({"time":"2024-05-14T10:00:00","service":"primary","user_property":"first_launch","value":")") +
                                 kNowSeconds + "\"}";
    for (const bool firstReportFails : {false, true}) {
        SCOPED_TRACE(firstReportFails);
        std::filesystem::remove_all(data_ / platform::AnalyticsLog::kFile);
        std::filesystem::remove_all(data_ / platform::CrashReporting::kFile);
        // Removes the session count, so that the next run counts as the first again.
        Prefs::DeleteAll();
        Restart();
        // A folder in the way of the analytics file makes the report fail.
        if (firstReportFails) std::filesystem::create_directories(data_ / platform::AnalyticsLog::kFile);
        io_test::LogRecorder log;
        Run();
        EXPECT_EQ(GameConstants::SessionsCount(), 1);
        if (firstReportFails) {
            // The second error is the failed fetch, as this test serves no file.
            ASSERT_EQ(log.Errors().size(), 2u);
            // rfind with position 0 tests for a prefix; the rest of the message names a path that
            // changes from run to run.
            EXPECT_EQ(log.Errors()[0].rfind("First launch could not be reported: cannot write ", 0), 0u) << log.Errors()[0];
            const std::vector<std::string> crashes = Lines(platform::CrashReporting::kFile);
            ASSERT_FALSE(crashes.empty());
            EXPECT_EQ(crashes[0].rfind("2024-05-14T10:00:00 exception cannot write ", 0), 0u) << crashes[0];
            // With the folder gone the next run could write its report, so an empty log afterwards
            // shows that it did not try.
            std::filesystem::remove_all(data_ / platform::AnalyticsLog::kFile);
        } else {
            EXPECT_EQ(FirstLaunchLines(), (std::vector<std::string>{reported}));
        }

        // An hour later a second report would carry another time and value, and could not pass for
        // the first.
        engine::Clock::Advance(3600);
        Restart();
        Run();
        // Back to the start time, because the second round expects kNow in its reports.
        engine::Clock::Set(kNow);
        EXPECT_EQ(GameConstants::SessionsCount(), 2);
        // A report that failed is not made up for later: the session count decides, and it stands
        // at 2 by now.
        EXPECT_EQ(FirstLaunchLines(), firstReportFails ? std::vector<std::string>{} : std::vector<std::string>{reported})
            << "the second run reports nothing";
    }
}

TEST_F(CloudServicesTest, TheFetchWithinSixHoursOfTheLastIsServedFromTheCache) {
    struct Case {
        long long secondsLater;
        int coins;
    };
    // One second short of 21600 the cache still answers with 1200; at exactly 21600 the file is
    // read again and gives 1300.
    for (const Case c : {Case{6 * 3600 - 1, 1200}, Case{6 * 3600, 1300}}) {
        SCOPED_TRACE(c.secondsLater);
        // Without a cache the round's first run has to fetch, whatever the round before left
        // behind.
        std::filesystem::remove(data_ / platform::RemoteConfig::kCacheFile);
        engine::Clock::Set(kNow);
        Restart();
        Serve(R"({"amount_coins_product1": 1200})");
        Run();
        Serve(R"({"amount_coins_product1": 1300})");
        engine::Clock::Advance(c.secondsLater);
        Restart();
        Run();
        EXPECT_EQ(UserDataStorage::AmountCoinsProduct1(), c.coins);
    }
}

TEST_F(CloudServicesTest, OverridesAreServedOnTopOfTheServerValues) {
    Serve(R"({"amount_coins_product1": 1200, "show_ads_after_level": 5})");
    // The first override hides the file's 5 behind 8, the second sets a key the file does not
    // have.
    platform::PlatformConfig::Current().remoteOverrides = {{"show_ads_after_level", "8"}, {"is_chapters_available", "true"}};
    Run();
    EXPECT_EQ(UserDataStorage::AmountCoinsProduct1(), 1200);
    EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), 8);
    EXPECT_TRUE(UserDataStorage::IsChaptersAvailable());

    // The next run, within the cache and without overrides, serves the file's values.
    platform::PlatformConfig::Current().remoteOverrides.clear();
    Restart();
    Run();
    // The 5 comes from the cache, so the cache holds the server's values without the overrides
    // laid over them.
    EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), 5);
    EXPECT_FALSE(UserDataStorage::IsChaptersAvailable());
}

TEST_F(CloudServicesTest, AnIntegerThatIsNotAWholeNumberInRangeIsAWarningAndKeepsTheDefault) {
    struct Case {
        const char* served;  // JSON
        const char* text;    // as served
        bool valid;
    };
    // Cut to 32 bits, 4294967299 would become 3, which is also the default of
    // show_ads_after_level. The coins, with a default of 900, and the warnings tell a refused
    // value from a cut one.
    const Case cases[] = {
        {"1200", "1200", true},
        {"0", "0", true},
        {"2147483647", "2147483647", true},
        {"4294967299", "4294967299", false},  // 2^32 + 3
        {"2147483648", "2147483648", false},
        {"-5", "-5", false},
        {"99999999999999999999", "1e+20", false},  // past 64 bits, read as a JSON double
        {"\"abc\"", "abc", false},
        {"12.5", "12.5", false},
        {"true", "true", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        // The clock stands still in this loop, so the cache would otherwise serve the value of the
        // round before.
        std::filesystem::remove(data_ / platform::RemoteConfig::kCacheFile);
        Restart();
        // The value goes in unquoted, as JSON of its own kind; the case for abc brings its own
        // quotes.
        Serve(std::string(R"({"amount_coins_product1": )") + c.served + R"(, "show_ads_after_level": )" + c.served + "}");
        io_test::LogRecorder log;
        Run();
        // std::stoi runs for valid texts alone, since it throws on abc and on numbers past the int
        // range.
        const int coins = c.valid ? std::stoi(c.text) : CloudServicesController::kDefaultAmountCoinsProduct1;
        EXPECT_EQ(UserDataStorage::AmountCoinsProduct1(), coins);
        EXPECT_EQ(UserDataStorage::ShowAdsAfterLevel(), c.valid ? std::stoi(c.text) : CloudServicesController::kDefaultShowAdsAfterLevel);
        const std::vector<std::string> infos = log.Of(engine::LogLevel::Info);
        // The copy's line shows the number in use, so a refused value is logged as 900 and not as
        // served.
        EXPECT_NE(std::find(infos.begin(), infos.end(), "Getting remote value for 'amount_coins_product1': " + std::to_string(coins)),
                  infos.end());
        if (c.valid) {
            EXPECT_TRUE(log.Warnings().empty());
        } else {
            EXPECT_EQ(log.Warnings(),
                      (std::vector<std::string>{
                          std::string("Remote value for 'amount_coins_product1' is not a whole number from 0 to 2147483647 ('") + c.text +
                              "'); 900 is used",
                          std::string("Remote value for 'show_ads_after_level' is not a whole number from 0 to 2147483647 ('") + c.text +
                              "'); 3 is used"}));
        }
    }
}

// The stored order and the pairing it gives over a catalogue of ten levels.
TEST_F(CloudServicesTest, TheLevelOrderMapsItsPositionsAndLeavesTheCatalogueOneToOne) {
    constexpr int kLevels = 10;
    struct Case {
        const char* order;
        std::map<int, int> stored;
        size_t errors;
        std::vector<int> idAtPosition;  // positions 1 to 10
    };
    // An unusable entry still takes up its position: in "5, x, 7" the 7 belongs to position 3.
    // Positions that lost their own level get the levels left over, both in rising order. For
    // "12,9,4" position 1 keeps level 1, positions 4 and 9 have lost theirs, and levels 2 and 3
    // are left, so 4 plays 2 and 9 plays 3.
    const Case cases[] = {
        {"5, x, 7", {{1, 5}, {3, 7}}, 1, {5, 2, 7, 4, 1, 6, 3, 8, 9, 10}},
        {"2, 1", {{1, 2}, {2, 1}}, 1, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"", {}, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {" \t ", {}, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Position 3, whose level 3 is played first, plays the level that position 2 gave up.
        {"3,1", {{1, 3}, {2, 1}}, 1, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"5,5", {{1, 5}}, 1, {5, 2, 3, 4, 1, 6, 7, 8, 9, 10}},
        {",4", {{2, 4}}, 1, {1, 4, 3, 2, 5, 6, 7, 8, 9, 10}},
        {"0,-2,2", {{3, 2}}, 2, {1, 3, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"99999999999,6", {{2, 6}}, 1, {1, 6, 3, 4, 5, 2, 7, 8, 9, 10}},
        // A level past the catalogue is left out of the pairing.
        {"12,9,4", {{1, 12}, {2, 9}, {3, 4}}, 0, {1, 9, 4, 2, 5, 6, 7, 8, 3, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // The previous order would come from the cache, as no time passes between the rounds.
        std::filesystem::remove(data_ / platform::RemoteConfig::kCacheFile);
        Restart();
        // Built through the JSON library, which escapes the tab in one of the orders.
        Serve(engine::JsonRecord::Json{{"levels_order", c.order}}.dump());
        io_test::LogRecorder log;
        Run();
        // The stored order is the list as parsed, so level 12 is still in it; the size of the
        // catalogue comes in when a position is looked up.
        EXPECT_EQ(UserDataStorage::mapLevels, c.stored);
        EXPECT_EQ(log.Errors().size(), c.errors);
        std::vector<int> ids;
        for (int position = 1; position <= kLevels; ++position) {
            const int id = LevelOrder::IdAtPosition(UserDataStorage::mapLevels, position, kLevels);
            ids.push_back(id);
            // The way back has to give the same position; two positions with the same level would
            // break this for one of them.
            EXPECT_EQ(LevelOrder::PositionOfId(UserDataStorage::mapLevels, id, kLevels), position) << "and back";
        }
        EXPECT_EQ(ids, c.idAtPosition);
    }
}

// An order that leaves levels at their own positions, and names levels the catalogue does not hold.
TEST_F(CloudServicesTest, AnEntryAtItsOwnPositionIsNoErrorAndEntriesPastTheCatalogueAreOneWarning) {
    Serve(R"({"levels_order": "1,2,3,11,12"})");
    io_test::LogRecorder log;
    Run();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(UserDataStorage::mapLevels, (std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 11}, {5, 12}}));
    EXPECT_TRUE(log.Warnings().empty()) << "the catalogue is not known yet";
    // Ten lookups and one warning in total: it is given once for the order and not per lookup.
    for (int position = 1; position <= 10; ++position) LevelOrder::IdAtPosition(UserDataStorage::mapLevels, position, 10);
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "Levels order: the entries past the catalogue's 10 levels are left out: level 11 at 4, level 12 at 5"}));
}

TEST_F(CloudServicesTest, AnUnparsableEntryIsNamedInItsErrorLine) {
    Serve(R"({"levels_order": "5, x, 7,5"})");
    io_test::LogRecorder log;
    Run();
    // The entry is quoted with its leading blank, as served. The blank before 7 does no harm, and
    // the repeated 5 keeps its first position.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Levels order: entry 2 ' x' is not a whole number",
                                                      "Levels order: entry 4 '5' names level 5, already played at position 1"}));
}

// The build's catalogue with the default order: play position 1 opens level 1402, the header of
// level 1402 shows position 1, and every level is played at exactly one position.
TEST_F(CloudServicesTest, WithTheDefaultOrderPlayPositionOneOpensLevel1402OfTheCatalogue) {
    // No server file is configured, so the default order stays in force after the run.
    platform::PlatformConfig::Current().remoteConfigFile.clear();
    platform::PlatformConfig::Current().assetsDir = LEXICOMB_ASSETS_DIR;
    Run();
    ASSERT_EQ(UserDataStorage::mapLevels, kDefaultOrder);

    testing_support::TestHost host;
    const std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue);
    DataInGame player;
    player.lastLevel = 1;
    player.dayGift = kNow.day;
    player.monthGift = kNow.month;
    player.yearGift = kNow.year;
    // The player's record is stored before the GameManager is created, so it is there when the
    // manager starts.
    Prefs::SetString("Data", engine::JsonRecord::ToString(player));
    GameManager* session = nullptr;
    {
        // The batch holds back the start of the new component until the block ends, when its level
        // list is filled in.
        engine::ActivationBatch batch;
        session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        session->allLevel = catalogue->allLevel;
    }
    const int levels = static_cast<int>(session->allLevel.size());
    // SetCurrentLevelData takes an index from 0 while ids start at 1, so level 1402 is index 1401.
    session->SetCurrentLevelData(session->GetLevelIdFromConfigByIndex(1) - 1);
    ASSERT_NE(session->GetCurrentLevelData(), nullptr);
    EXPECT_EQ(session->GetCurrentLevelData()->ID, 1402);
    EXPECT_FALSE(session->GetCurrentLevelData()->wordsInLevel.empty());
    EXPECT_EQ(session->GetLevelPositionFromConfigById(1402), 1);
    EXPECT_EQ(session->GetLevelIdFromConfigByIndex(1402), 1) << "the position freed by level 1402 plays level 1";

    // As many different ids as positions, each from 1 to the number of levels, means that no level
    // is left out or played twice.
    std::set<int> played;
    for (int position = 1; position <= levels; ++position) {
        const int id = session->GetLevelIdFromConfigByIndex(position);
        ASSERT_GE(id, 1);
        ASSERT_LE(id, levels);
        played.insert(id);
        ASSERT_EQ(session->GetLevelPositionFromConfigById(id), position);
    }
    EXPECT_EQ(played.size(), static_cast<size_t>(levels));
}

}  // namespace
