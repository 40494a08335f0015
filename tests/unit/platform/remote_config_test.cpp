/*
 * Checks how remote configuration values travel from a JSON server file through a fetch and an
 * activation to the reads, with defaults beneath them and overrides on top. The fixture writes the
 * server file into the test's own data folder, starts the asynchronous calls and drains the
 * main-thread queue until they have ended, so the tests read as straight-line code. Restart plays
 * a new process: values that outlive it come from the files in the folder. The clock stands still
 * unless a test moves it to age a cached fetch. The last test needs no services and checks the
 * conversions of a value's text.
 */
#include "platform/RemoteConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "unit/platform/PlatformTestSupport.h"

namespace {

using platform::LastFetchStatus;
using platform::RemoteConfig;
using Source = RemoteConfig::ValueSource;
using platform_test::Frame;
using platform_test::kNow;
using platform_test::Settle;

// In seconds, 21600: the default expiration of the fetches here and the boundary that the
// expiration test probes from both sides.
constexpr double kSixHours = 6.0 * 60.0 * 60.0;

class RemoteConfigTest : public platform_test::PlatformTest {
protected:
    static RemoteConfig& Remote() { return RemoteConfig::DefaultInstance(); }

    // The server file in the data folder.
    void Serve(const std::string& json) { io_test::WriteFile(data_ / RemoteConfig::kServerFile, json); }

    // The callback writes to locals by reference, so the queue has to be drained before this
    // returns. A callback that never ran counts as a refusal.
    static bool SetDefaults(RemoteConfig::Entries defaults, std::string* error = nullptr) {
        std::optional<bool> ok;
        Remote().SetDefaultsAsync(std::move(defaults), [&](bool result, const std::string& message) {
            ok = result;
            if (error != nullptr) *error = message;
        });
        Settle();
        return ok.value_or(false);
    }
    // A fetch, then an activation when it succeeded; the fetch's status.
    static LastFetchStatus FetchAndActivate(double expiration = kSixHours) {
        // No callback is needed: once the queue is drained, the outcome is read from the last
        // fetch status.
        Remote().FetchAsync(expiration, {});
        Settle();
        // After a failed fetch nothing is activated, so a test that expects Failure sees the
        // values that were in force before.
        if (Remote().GetLastFetchStatus() == LastFetchStatus::Success) {
            Remote().ActivateAsync({});
            Settle();
        }
        return Remote().GetLastFetchStatus();
    }
    // An unknown key gives an empty text too; a test that must tell the two apart looks at the
    // value's source.
    static std::string Text(const std::string& key) { return Remote().GetValue(key).text; }
};

TEST_F(RemoteConfigTest, DefaultsServeUntilFetchedValuesAreActivated) {
    EXPECT_EQ(Remote().GetLastFetchStatus(), LastFetchStatus::Pending) << "no fetch yet";
    EXPECT_EQ(Remote().FetchTime(), "");
    ASSERT_TRUE(SetDefaults({{"coins", "900"}, {"flag", "false"}}));
    EXPECT_EQ(Remote().GetValue("coins").text, "900");
    EXPECT_EQ(Remote().GetValue("coins").source, Source::Default);
    // An unknown key is no error: it reads as an empty text whose source is Static.
    EXPECT_EQ(Remote().GetValue("unknown").text, "");
    EXPECT_EQ(Remote().GetValue("unknown").source, Source::Static);

    // One value of each served type. They are read back as text: the number 1200 as "1200", true
    // as "true", 0.5 as "0.5", and the string without its quotes.
    Serve(R"({"coins": 1200, "flag": true, "name": "abc", "ratio": 0.5})");
    Remote().FetchAsync(kSixHours, {});
    Settle();
    EXPECT_EQ(Remote().GetLastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(Remote().FetchTime(), "2024-05-14T10:00:00");
    EXPECT_EQ(Text("coins"), "900") << "fetched values wait for the activation";

    // Optional, so that a callback that never ran differs from one that reported false. Before the
    // second activation it still holds true, so a missing callback fails that check as well.
    std::optional<bool> changed;
    Remote().ActivateAsync([&](bool result) { changed = result; });
    Settle();
    EXPECT_EQ(changed, true);
    struct Case {
        const char* key;
        const char* text;
    };
    for (const Case c : {Case{"coins", "1200"}, Case{"flag", "true"}, Case{"name", "abc"}, Case{"ratio", "0.5"}}) {
        EXPECT_EQ(Text(c.key), c.text) << c.key;
        EXPECT_EQ(Remote().GetValue(c.key).source, Source::Remote) << c.key;
    }

    Remote().ActivateAsync([&](bool result) { changed = result; });
    Settle();
    EXPECT_EQ(changed, false) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, DefaultsWithAnEmptyOrRepeatedKeyAreRefusedWhole) {
    // The first set repeats a key and the second has an empty one. In the first, even the valid
    // leading pair must not be registered, which the Static source of "a" shows.
    for (const RemoteConfig::Entries& defaults : {RemoteConfig::Entries{{"a", "1"}, {"a", "2"}}, RemoteConfig::Entries{{"", "1"}}}) {
        Restart();
        std::string error;
        EXPECT_FALSE(SetDefaults(defaults, &error));
        EXPECT_NE(error, "");
        EXPECT_EQ(Remote().GetValue("a").source, Source::Static) << "nothing registered";
    }
}

TEST_F(RemoteConfigTest, AMissingOrMalformedServerFileFailsTheFetchAndKeepsTheValuesInForce) {
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nullopt: no file
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"not JSON", "{\"coins\": 5"},
        {"not an object", "[1, 2]"},
        {"a value of no served type", R"({"coins": [5]})"},
        {"a null value", R"({"coins": null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is emptied before the restart, so that no cache of the previous case is
        // loaded, and created again because the server file is written into it next.
        std::filesystem::remove_all(data_.Path());
        std::filesystem::create_directories(data_.Path());
        Restart();
        Serve(R"({"coins": 1200})");
        ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
        std::filesystem::remove(data_ / RemoteConfig::kServerFile);
        if (c.file) Serve(*c.file);

        // An expiration of zero makes the cached fetch stale at once although the clock has not
        // moved. With the default six hours the cache would answer and the broken file would go
        // unnoticed.
        EXPECT_EQ(FetchAndActivate(0.0), LastFetchStatus::Failure);
        EXPECT_EQ(Text("coins"), "1200") << "the earlier values stay";
        EXPECT_EQ(Remote().FetchTime(), "2024-05-14T10:00:00") << "the last successful fetch";
    }
}

TEST_F(RemoteConfigTest, AFetchWithinTheExpirationOfTheCachedOneIsServedFromTheCache) {
    struct Case {
        long long secondsLater;
        const char* served;
    };
    // The expiration is exclusive: a fetch 21599 seconds old is still served from the cache, one
    // 21600 seconds old is not. With the clock set back an hour the cached fetch lies in the
    // future, and it is fetched anew too.
    const Case cases[] = {{0, "old"}, {6 * 3600 - 1, "old"}, {6 * 3600, "new"}, {7 * 3600, "new"}, {-3600, "new"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLater);
        // Without a cache and with the clock back at the start, the first fetch of each case has
        // to read "old" from the file.
        std::filesystem::remove(data_ / RemoteConfig::kCacheFile);
        engine::Clock::Set(kNow);
        Restart();
        Serve(R"({"word": "old"})");
        ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
        // The file changes while the cache keeps "old", so the word tells which of the two
        // answered the second fetch.
        Serve(R"({"word": "new"})");
        engine::Clock::Advance(c.secondsLater);
        Restart();
        EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
        EXPECT_EQ(Text("word"), c.served);
        // A fetch served from the cache keeps the time of the original one, 10:00:00. A new one
        // carries the moved clock: 17:00:00 after seven hours, 09:00:00 after the step back.
        const engine::DateTime fetched = std::string(c.served) == "old" ? kNow : engine::Clock::Now();
        EXPECT_EQ(Remote().FetchTime(), fetched.ToIso8601());
    }
}

TEST_F(RemoteConfigTest, TheCacheServesOnlyTheFileItWasFetchedFrom) {
    Serve(R"({"word": "data folder"})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    io_test::WriteFile(data_ / "other.json", R"({"word": "other"})");
    // The clock has not moved, so by age alone the cache would still serve "data folder"; the
    // changed path is what sets it aside.
    Config().remoteConfigFile = data_ / "other.json";
    Restart();
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "other");
}

TEST_F(RemoteConfigTest, WithinTheCacheAMissingFileStillServesTheCachedValues) {
    Serve(R"({"word": "cached"})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    std::filesystem::remove(data_ / RemoteConfig::kServerFile);
    // With the file gone, the search for a server file could move on to the shipped assets, and
    // the cache serves only the file it came from. Clearing the assets folder and naming the same
    // path keeps the source unchanged.
    Config().assetsDir.clear();
    Config().remoteConfigFile = data_ / RemoteConfig::kServerFile;
    Restart();
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "cached");
}

TEST_F(RemoteConfigTest, OverridesApplyOnTopOfEveryFetchAndNeverEnterTheCache) {
    Serve(R"({"word": "file", "number": 1})");
    // One override replaces a value of the file and the other adds a key that the file lacks;
    // "number" passes through untouched.
    Config().remoteOverrides = {{"word", "override"}, {"extra", "x"}};
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "override");
    EXPECT_EQ(Text("extra"), "x");
    EXPECT_EQ(Text("number"), "1");

    // A later run within the cache, with other overrides, then with none.
    Config().remoteOverrides = {{"number", "2"}};
    Restart();
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    // This run is served from the cache, so the file's word shows that the first run's override
    // was applied after caching and not stored.
    EXPECT_EQ(Text("word"), "file");
    EXPECT_EQ(Text("number"), "2");
    EXPECT_EQ(Text("extra"), "");

    Config().remoteOverrides.clear();
    Restart();
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    // The override of the second run has left no trace in the cache either.
    EXPECT_EQ(Text("number"), "1");
}

TEST_F(RemoteConfigTest, OverridesBelongToTheirRunAndALaterFailedFetchServesTheFilesValues) {
    Serve(R"({"word": "file"})");
    Config().remoteOverrides = {{"word", "override"}, {"extra", "x"}};
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "override");
    // The raw text is searched, so neither the overriding value nor the added key may stand
    // anywhere in the cache, whether among fetched or active values.
    EXPECT_EQ(io_test::ReadFile(data_ / RemoteConfig::kCacheFile).find("override"), std::string::npos);
    EXPECT_EQ(io_test::ReadFile(data_ / RemoteConfig::kCacheFile).find("extra"), std::string::npos);

    Config().remoteOverrides.clear();
    std::filesystem::remove(data_ / RemoteConfig::kServerFile);
    Restart();
    // The stale cache and the missing file make the fetch fail, so nothing is activated in this
    // run. What is read next are the values activated in the earlier run, without its overrides.
    EXPECT_EQ(FetchAndActivate(0.0), LastFetchStatus::Failure);
    EXPECT_EQ(Text("word"), "file");
    EXPECT_EQ(Remote().GetValue("extra").source, Source::Static);
}

TEST_F(RemoteConfigTest, ActivatedValuesSurviveARestart) {
    ASSERT_TRUE(SetDefaults({{"coins", "900"}}));
    Serve(R"({"coins": 1200})");
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    Restart();
    // Registered after the restart, the default of 900 still ranks below the activated 1200.
    ASSERT_TRUE(SetDefaults({{"coins", "900"}}));
    EXPECT_EQ(Text("coins"), "1200") << "before any fetch of this run";
    // The activated values carry over to the next run; the fetch status does not.
    EXPECT_EQ(Remote().GetLastFetchStatus(), LastFetchStatus::Pending);
}

TEST_F(RemoteConfigTest, AnUnreadableCacheIsIgnoredWithAWarning) {
    // The text is cut short and does not parse. It is written after the reset in SetUp and with no
    // restart, so the test relies on the cache being read at first use.
    io_test::WriteFile(data_ / RemoteConfig::kCacheFile, "{\"active\": 3");
    Serve(R"({"word": "file"})");
    io_test::LogRecorder log;
    EXPECT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "file");
    // One warning for the whole run, not one for each call that needs the cache.
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(RemoteConfigTest, ServerFileComesFromTheConfigurationThenTheDataFolderThenTheShippedAssets) {
    io_test::TempDir assets;
    io_test::WriteFile(assets / "remote/remote_config.json", R"({"word": "shipped"})");
    io_test::WriteFile(data_ / "chosen.json", R"({"word": "chosen"})");
    struct Case {
        bool chosen;
        bool inDataFolder;
        const char* served;
    };
    // Each case takes away the source that won the one before. The shipped file is there in all
    // three, so it is served only when nothing ranks above it.
    for (const Case c : {Case{true, true, "chosen"}, Case{false, true, "data folder"}, Case{false, false, "shipped"}}) {
        SCOPED_TRACE(c.served);
        // No case may be answered from the cache of the one before.
        std::filesystem::remove(data_ / RemoteConfig::kCacheFile);
        std::filesystem::remove(data_ / RemoteConfig::kServerFile);
        if (c.inDataFolder) Serve(R"({"word": "data folder"})");
        Config().assetsDir = assets.Path().string();
        // An empty path means that no file is configured.
        Config().remoteConfigFile = c.chosen ? data_ / "chosen.json" : "";
        Restart();
        ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
        EXPECT_EQ(Text("word"), c.served);
    }
}

TEST_F(RemoteConfigTest, TheShippedServerValuesTurnOnEveryBuiltFeature) {
    // Reads the real assets, not a text of the test's own, so an edit of the shipped file can fail
    // this test.
    Config().assetsDir = LEXICOMB_ASSETS_DIR;
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    for (const char* key : {"is_tutorial_available", "is_chapters_available", "is_words_on_win_page_available",
                            "is_slider_completed_pack_enabled"}) {
        EXPECT_TRUE(Remote().GetValue(key).ToBool()) << key;
    }
}

TEST_F(RemoteConfigTest, WithoutADataFolderNothingIsWritten) {
    Config().dataDir.clear();
    // With no data folder to search, the server file is named outright. The temporary folder
    // itself still exists, so the test can look for a cache file in it.
    Config().remoteConfigFile = data_ / "server.json";
    io_test::WriteFile(data_ / "server.json", R"({"word": "file"})");
    Restart();
    ASSERT_EQ(FetchAndActivate(), LastFetchStatus::Success);
    EXPECT_EQ(Text("word"), "file");
    EXPECT_FALSE(std::filesystem::exists(data_ / RemoteConfig::kCacheFile));
}

TEST(RemoteConfigValueTest, TextReadsAsBooleanAndAs64BitInteger) {
    struct Case {
        const char* text;
        bool boolean;
        std::optional<int64_t> integer;
    };
    // A boolean is true for "true" in either case or "1", with spaces around it ignored; other
    // texts, "900" included, are false. An integer must use up the whole text, so "12abc" and
    // "0.5" give none. 4294968196 is 2^32 + 900 and would read as 900 if cut to 32 bits. One above
    // the 64-bit maximum gives no value instead of wrapping.
    const Case cases[] = {
        {"true", true, std::nullopt},
        {" TRUE ", true, std::nullopt},
        {"1", true, 1},
        {"false", false, std::nullopt},
        {"yes", false, std::nullopt},
        {"", false, std::nullopt},
        {"900", false, 900},
        {" -42 ", false, -42},
        {"+7", false, 7},
        {"4294968196", false, 4294968196LL},
        {"9223372036854775807", false, INT64_MAX},
        {"9223372036854775808", false, std::nullopt},
        {"12abc", false, std::nullopt},
        {"0.5", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const RemoteConfig::Value value{c.text, RemoteConfig::ValueSource::Remote};
        EXPECT_EQ(value.ToBool(), c.boolean) << c.text;
        EXPECT_EQ(value.ToInt64(), c.integer) << c.text;
    }
}

}  // namespace
