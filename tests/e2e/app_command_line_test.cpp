// The app's command line as a process sees it: a bad argument is refused with its reason and exit
// code 2 before anything starts; the rest is accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using testing_support::AppProcess;

// Runs the app as a child process once per table row and judges it by exit code, stdout and stderr
// alone. One table holds options that must be refused, the other options that must be accepted,
// and a row may give several option and value pairs. Both tests append --help to the row: after a
// refused option its usage text must not appear, and after accepted ones it must, which shows that
// the whole command line was read.
struct Refused {
    std::vector<std::string> args;
    const char* reason;  // a fragment of the message
};

// A refusal has three marks, checked together: exit code 2, the row's fragment on stderr and an
// empty stdout.
TEST(AppCommandLine, RefusesAnEmptyDataFolderPrefsOverTextRecordsAndMalformedOrUnknownSettings) {
    // Fragments that quote the key or repeat the whole KEY=VALUE prove that the message names the
    // offending argument. The row with TutorialComplete=1 before Data=7 shows that a good pair
    // does not hide a bad one after it. The value 4294967299 is 2^32 + 3, so a parse cut to 32
    // bits would take it for a harmless 3.
    const Refused cases[] = {
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--pref", "Data=1"}, "'Data'"},
        {{"--pref", "Data.damaged-1=0"}, "'Data.damaged-1'"},
        {{"--pref", "LevelData_3=0"}, "'LevelData_3'"},
        {{"--pref", "LevelData_1402=1"}, "'LevelData_1402'"},
        {{"--pref", "achievement=1"}, "'achievement'"},
        {{"--pref", "achievement.damaged-1=1"}, "'achievement.damaged-1'"},
        {{"--pref", "TimeGetReward=0"}, "'TimeGetReward'"},
        {{"--pref", "TimeNextDay=3"}, "'TimeNextDay'"},
        {{"--pref", "last_rate_us_time_showed=5"}, "'last_rate_us_time_showed'"},
        {{"--pref", "TutorialComplete=1", "--pref", "Data=7"}, "'Data'"},
        {{"--pref", "Data"}, "KEY=N"},
        {{"--pref", "coins=many"}, "KEY=N"},
        {{"--store", "init=maybe"}, "init=fail or purchase=decline"},
        {{"--store", "purchase"}, "init=fail or purchase=decline"},
        {{"--review", "request"}, "request=ok|fail"},
        {{"--review", "request=maybe"}, "request=ok|fail"},
        {{"--review", "store=fail"}, "request=ok|fail"},
        {{"--remote", "=true"}, "--remote needs KEY=VALUE"},
        {{"--ads", "fill.rewarded"}, "--ads needs KEY=VALUE"},
        {{"--remote", "is_chapters_available=maybe"}, "--remote is_chapters_available=maybe: needs true or false"},
        {{"--remote", "unknown.key=1"}, "--remote unknown.key=1: is not a remote setting of the game"},
        {{"--remote", "amount_coins_product1=4294967299"}, "amount_coins_product1=4294967299: needs a whole number from 0"},
        {{"--remote", "show_ads_after_level=-1"}, "show_ads_after_level=-1: needs a whole number from 0"},
        {{"--remote", "levels_order=1402,x"}, "levels_order=1402,x: needs a list of level ids"},
        {{"--ads", "fill.rewarded=2"}, "--ads fill.rewarded=2: needs a fill from 0 to 1"},
        {{"--ads", "cap.WinGameInterstitial=-1"}, "cap.WinGameInterstitial=-1: needs a whole number of shows"},
        {{"--ads", "load_frames=99999999999"}, "load_frames=99999999999: needs a whole number of frames"},
        {{"--ads", "unknown.key=1"}, "--ads unknown.key=1: is not a setting"},
        {{"--ads", "fill.video=1"}, "fill.video=1: is not a setting: fill has rewarded, interstitial and banner"},
        {{"--ads", "cap.Typo=1"}, "cap.Typo=1: is not a placement of the game"},
        {{"--ads", "revenue.banner=-0.5"}, "revenue.banner=-0.5: needs a revenue of 0 or more"},
    };
    io_test::TempDir scratch;
    for (const Refused& refused : cases) {
        // A copy, since the table is const and --help is added to it.
        std::vector<std::string> args = refused.args;
        args.push_back("--help");  // never reached
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, scratch.Path());
        // Reads args[1], so a row needs an option and its value. With several pairs the trace
        // names only the first.
        SCOPED_TRACE(args.front() + " " + args[1]);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(refused.reason), std::string::npos) << run.err;
        // The usage text goes to stdout, so an empty stdout shows that the --help at the end had
        // no effect.
        EXPECT_EQ(run.out, "");
    }
}

TEST(AppCommandLine, AcceptsPrefsOfNumbersADataFolderAndSettings) {
    // Many rows sit close to a refused one. DataSaver only begins like the refused key Data, and
    // LevelCompleted_3 differs from LevelData_3. The value -1 for show_ads_after_level passes as a
    // pref but is refused under --remote. An empty levels_order and a space after its comma are
    // fine, and an option may be repeated, even for the same key.
    const std::vector<std::vector<std::string>> cases = {
        {"--pref", "TutorialComplete=0"},
        {"--pref", "LevelCompleted_3=1"},
        {"--pref", "DataSaver=1"},
        {"--pref", "sessions_count=4", "--pref", "show_ads_after_level=-1"},
        {"--data-dir", "some folder"},
        {"--store", "init=fail", "--store", "purchase=decline"},
        {"--review", "request=fail", "--review", "launch=fail", "--review", "request=ok"},
        {"--remote", "is_chapters_available=true", "--ads", "fill.rewarded=0", "--remote", "levels_order="},
        {"--remote", "levels_order=1402, 1403", "--remote", "show_ads_after_level=0", "--remote", "is_tutorial_available=false"},
        {"--ads", "cap.DefaultRewardedVideo=0", "--ads", "revenue.banner=0.5", "--ads", "instance.interstitial=card", "--ads",
         "load_frames=1", "--ads", "cap.GamePlayBanner=3", "--ads", "fill.banner=0.25"},
    };
    io_test::TempDir scratch;
    // Taken by value, so that each round adds --help to its own copy.
    for (std::vector<std::string> args : cases) {
        args.push_back("--help");
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, scratch.Path());
        SCOPED_TRACE(args.front() + " " + args[1]);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("usage: lexicomb"), std::string::npos);
    }
}

}  // namespace
