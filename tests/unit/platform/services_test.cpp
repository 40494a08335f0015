/*
 * Checks the smaller platform services: both analytics services, the crash log, the dependency
 * check and the social SDK. The logging services are tested through the lines they leave in the
 * data folder, which are read back right after the calls, so a line has to be in its file when the
 * call returns. The asynchronous services are tested through the main-thread queue, with frames
 * drained by hand to show on which one a callback runs. The last test holds them, and remote
 * configuration, to one rule: a callback comes on a later frame, never inside the call that was
 * given it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FileRotation.h"
#include "platform/AnalyticsLog.h"
#include "platform/CloudApp.h"
#include "platform/CrashReporting.h"
#include "platform/PrimaryAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/SecondaryAnalytics.h"
#include "platform/SocialSdk.h"
#include "unit/platform/PlatformTestSupport.h"

namespace {

using platform::DependencyStatus;
using platform::PrimaryAnalytics;
using platform::SecondaryAnalytics;
using platform_test::Frame;
using platform_test::Settle;

// A well-formed key: 32 hexadecimal digits in lower case.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

using ServicesTest = platform_test::PlatformTest;

TEST_F(ServicesTest, AnalyticsLinesHaveTheirMembersInOrder) {
    PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    PrimaryAnalytics::LogEvent("scr_home");
    PrimaryAnalytics::LogEvent("btn_choose_level", {{"level", "12"}, {"from", "list"}});
    PrimaryAnalytics::SetUserProperty("first_launch", "1715680800");
    ASSERT_TRUE(SecondaryAnalytics::Init(kKey, nullptr));
    SecondaryAnalytics::LogEvent("scr_win", {});
    // "z" comes before "a" to show that parameters keep the caller's order and are not sorted; the
    // quotes show the escaping.
    SecondaryAnalytics::LogEvent("level", {{"z", "1"}, {"a", "\"quoted\""}});
    EXPECT_EQ(FileLines(platform::AnalyticsLog::kFile),
              (std::vector<std::string>{
                  R"({"time":"2024-05-14T10:00:00","service":"primary","event":"scr_home","params":{}})",
                  R"({"time":"2024-05-14T10:00:00","service":"primary","event":"btn_choose_level","params":{"level":"12","from":"list"}})",
                  R"({"time":"2024-05-14T10:00:00","service":"primary","user_property":"first_launch","value":"1715680800"})",
                  R"({"time":"2024-05-14T10:00:00","service":"secondary","event":"scr_win","params":{}})",
                  R"({"time":"2024-05-14T10:00:00","service":"secondary","event":"level","params":{"z":"1","a":"\"quoted\""}})",
              }));
}

TEST_F(ServicesTest, AFullAnalyticsFileMovesToTheOldOneAndTheOlderIsDropped) {
    PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    const std::string file = (data_.Path() / platform::AnalyticsLog::kFile).string();
    const std::string old = engine::FileRotation::OldFile(file).string();
    // Long lines bring the rotation about after fewer events.
    const std::string padding(1000, 'p');
    // The events written until the file has rotated twice.
    std::vector<std::string> numbers;
    int rotations = 0;
    while (rotations < 2) {
        // The events are numbered from 0, so a lost, repeated or misplaced line shows up in the
        // comparison below.
        numbers.push_back(std::to_string(numbers.size()));
        PrimaryAnalytics::LogEvent("level", {{"n", numbers.back()}, {"padding", padding}});
        // The new file starts with the next line.
        if (std::filesystem::exists(file)) continue;
        ++rotations;
        // The file moves once a line has taken it to the limit, so it is never smaller than the
        // limit and exceeds it by less than one line. Two paddings, 2000 bytes, leave room for a
        // line's 1000 bytes of padding and the members around it.
        EXPECT_GE(std::filesystem::file_size(old), engine::FileRotation::kRotateBytes);
        EXPECT_LT(std::filesystem::file_size(old), engine::FileRotation::kRotateBytes + 2 * padding.size());
    }
    // The loop ends just after a rotation, when there is no current file. This event starts a new
    // one, which therefore holds exactly one line.
    PrimaryAnalytics::LogEvent("level", {{"n", "last"}, {"padding", padding}});
    numbers.push_back("last");
    // The old file and the current one hold the latest lines without a gap, whole.
    std::vector<std::string> kept = FileLines(engine::FileRotation::OldFile(platform::AnalyticsLog::kFile).string());
    const std::vector<std::string> current = FileLines(platform::AnalyticsLog::kFile);
    EXPECT_EQ(current.size(), 1u);
    kept.insert(kept.end(), current.begin(), current.end());
    // The second rotation replaced the old file of the first, so fewer lines are left than were
    // written.
    ASSERT_LT(kept.size(), numbers.size()) << "the first file's lines are gone";
    for (size_t i = 0; i < kept.size(); ++i) {
        // Lines are matched from the end, since the oldest are gone: with 11 events written and 6
        // lines kept, the first kept line must carry numbers[5].
        const std::string& number = numbers[numbers.size() - kept.size() + i];
        EXPECT_EQ(kept[i], R"({"time":"2024-05-14T10:00:00","service":"primary","event":"level","params":{"n":")" + number +
                               R"(","padding":")" + padding + "\"}}");
    }
    // A set, as a directory is listed in no particular order.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data_.Path())) {
        if (entry.path().filename().string().starts_with("analytics")) files.insert(entry.path().filename().string());
    }
    EXPECT_EQ(files, (std::set<std::string>{"analytics.jsonl", "analytics.jsonl.1"})) << "one old file kept";
}

TEST_F(ServicesTest, EventsBeforeTheServiceIsOnAreDropped) {
    // Neither service is on yet: collection has not been enabled for the primary one, and the
    // secondary one has no key.
    PrimaryAnalytics::LogEvent("early");
    SecondaryAnalytics::LogEvent("early", {});
    PrimaryAnalytics::SetUserProperty("kept", "1");
    EXPECT_EQ(FileLines(platform::AnalyticsLog::kFile),
              (std::vector<std::string>{R"({"time":"2024-05-14T10:00:00","service":"primary","user_property":"kept","value":"1"})"}))
        << "user properties are kept while event collection is off";
    PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    PrimaryAnalytics::SetAnalyticsCollectionEnabled(false);
    PrimaryAnalytics::LogEvent("off again");
    // Still the one line of the user property. Enabling collection did not bring back "early", so
    // such events are dropped and not queued, and disabling it again stops new ones.
    EXPECT_EQ(FileLines(platform::AnalyticsLog::kFile).size(), 1u);
}

TEST_F(ServicesTest, SecondaryAnalyticsTakesOnlyAWellFormedKey) {
    struct Case {
        const char* key;
        bool ok;
    };
    // Each refused key breaks the form in one way: upper-case digits, too few digits, a last
    // character that is no hexadecimal digit, and no text at all.
    for (const Case c : {Case{kKey, true}, Case{"0123456789ABCDEF0123456789abcdef", false}, Case{"0123", false},
                         Case{"0123456789abcdef0123456789abcdeg", false}, Case{"", false}}) {
        // Without the restart, the service initialised by the first case would still be up in the
        // others.
        Restart();
        std::string error;
        EXPECT_EQ(SecondaryAnalytics::Init(c.key, &error), c.ok) << c.key;
        EXPECT_EQ(SecondaryAnalytics::IsInitialized(), c.ok) << c.key;
        // The error is filled in exactly when the key is refused.
        EXPECT_EQ(error.empty(), c.ok) << c.key;
    }
}

TEST_F(ServicesTest, AFailedWriteIsReportedToTheCaller) {
    // A directory in the file's place makes the write fail whatever rights the test runs with.
    std::filesystem::create_directories(data_.Path() / platform::AnalyticsLog::kFile);
    std::string error;
    EXPECT_FALSE(PrimaryAnalytics::TrySetUserProperty("first_launch", "1", &error));
    EXPECT_NE(error.find(platform::AnalyticsLog::kFile), std::string::npos) << error;
}

TEST_F(ServicesTest, WithoutADataFolderNoFileIsWritten) {
    // No restart follows: the services have to see the changed folder at their next write.
    Config().dataDir.clear();
    PrimaryAnalytics::SetAnalyticsCollectionEnabled(true);
    PrimaryAnalytics::LogEvent("event");
    // Having nowhere to write is not a failure, so the call still reports success; the caller may
    // also pass no error string.
    EXPECT_TRUE(PrimaryAnalytics::TrySetUserProperty("property", "1", nullptr));
    platform::CrashReporting::Log("entry");
    EXPECT_TRUE(std::filesystem::is_empty(data_.Path()));
}

TEST_F(ServicesTest, CrashLogHasOneLinePerEntryWithTimeAndKind) {
    platform::CrashReporting::Log("FetchComplete was unsuccessful\nLastFetchStatus: Failure");
    engine::Clock::Advance(65);
    // A line break is written as a backslash and an n, so an entry stays on one line. A backslash
    // is doubled, so that one in the message cannot be mistaken for the start of such an escape.
    platform::CrashReporting::RecordException("cannot write C:\\data");
    EXPECT_EQ(FileLines(platform::CrashReporting::kFile),
              (std::vector<std::string>{"2024-05-14T10:00:00 log FetchComplete was unsuccessful\\nLastFetchStatus: Failure",
                                        "2024-05-14T10:01:05 exception cannot write C:\\\\data"}));
}

TEST_F(ServicesTest, TheDependencyCheckFailsOnlyWhenTheServicesAreOffline) {
    for (const bool offline : {false, true}) {
        Config().servicesOffline = offline;
        // Stays empty if the callback never runs, which then matches neither expected status.
        std::optional<DependencyStatus> status;
        platform::CloudApp::CheckAndFixDependenciesAsync([&](DependencyStatus result) { status = result; });
        Settle();
        EXPECT_EQ(status, offline ? DependencyStatus::UnavailableDisabled : DependencyStatus::Available);
    }
    EXPECT_EQ(platform::ToString(DependencyStatus::Available), "Available");
    EXPECT_EQ(platform::ToString(DependencyStatus::UnavailableDisabled), "UnavailableDisabled");
}

TEST_F(ServicesTest, SocialSdkIsInitialisedOnALaterFrameAndThenTakesTheAppActivation) {
    io_test::LogRecorder log;
    // The early activation is dropped and not kept for later: it leaves only a warning.
    platform::SocialSdk::ActivateApp();
    EXPECT_EQ(log.Warnings().size(), 1u) << "an activation before the SDK is up is ignored";
    int initialised = 0;
    // The second callback fails the test if it is called at all.
    platform::SocialSdk::Init([&] { ++initialised; }, [](bool) { ADD_FAILURE() << "no overlay"; });
    EXPECT_FALSE(platform::SocialSdk::IsInitialized());
    Frame();
    EXPECT_TRUE(platform::SocialSdk::IsInitialized());
    EXPECT_EQ(initialised, 1);
    // Drops what was logged so far, so that the activation's line must be the only one of its
    // level.
    log.Clear();
    platform::SocialSdk::ActivateApp();
    EXPECT_EQ(log.Of(engine::LogLevel::Info), (std::vector<std::string>{"SocialSdk: app activation logged"}));
}

// Each asynchronous call, started inside a frame's drain as a continuation would start it.
TEST_F(ServicesTest, AContinuationNeverRunsInsideTheCallThatStartedIt) {
    platform::RemoteConfig& remote = platform::RemoteConfig::DefaultInstance();
    // An empty object is a valid server file, so the fetch has something to read.
    io_test::WriteFile(data_ / platform::RemoteConfig::kServerFile, "{}");
    struct Case {
        const char* call;
        std::function<void(std::function<void()>)> start;
    };
    // Each entry adapts one service's callback to a plain done(), whatever arguments the service
    // passes, so that one loop can check them all.
    const std::vector<Case> cases = {
        {"dependency check", [](auto done) { platform::CloudApp::CheckAndFixDependenciesAsync([done](DependencyStatus) { done(); }); }},
        {"defaults", [&](auto done) { remote.SetDefaultsAsync({{"a", "1"}}, [done](bool, const std::string&) { done(); }); }},
        {"fetch", [&](auto done) { remote.FetchAsync(0.0, done); }},
        {"activation", [&](auto done) { remote.ActivateAsync([done](bool) { done(); }); }},
        {"social SDK", [](auto done) { platform::SocialSdk::Init(done, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Turns true only after the call has returned, so a callback run inside the call finds it
        // false and fails the check.
        bool returned = false;
        int ended = 0;
        c.start([&] {
            EXPECT_TRUE(returned) << "ended inside the call";
            ++ended;
        });
        returned = true;
        EXPECT_EQ(ended, 0);
        Frame();
        EXPECT_EQ(ended, 1) << "ends on the next frame";

        // Started by a continuation: ends on the frame after that continuation's.
        ended = 0;
        returned = false;
        // Here the call is made while the queue is being drained. The first frame must run only
        // what was queued when it began; if it also took the work added on the way, the callback
        // would already have run when that frame ended.
        engine::MainThreadQueue::Post([&] {
            c.start([&] { ++ended; });
            returned = true;
        });
        Frame();
        EXPECT_TRUE(returned);
        // The call has been made and has returned, but its callback is still waiting for the
        // second frame.
        EXPECT_EQ(ended, 0);
        Frame();
        EXPECT_EQ(ended, 1);
    }
}

}  // namespace
