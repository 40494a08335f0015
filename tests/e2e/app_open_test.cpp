// --open walks the running app by touch to a screen and says so once that screen takes touches;
// a screen it cannot reach fails the run with the reason, and a bad use is refused before start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using testing_support::AppProcess;

std::vector<std::string> Headless(const io_test::TempDir& data, std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", data.Path().string(), "--frames", "1"});
    return args;
}

TEST(AppOpen, ReachesEachScreenAndSaysSo) {
    // The level: the tutorial's hand would keep the board from waiting for a touch.
    const std::vector<std::vector<std::string>> cases = {
        {"--open", "menu"},
        {"--open", "levels", "--remote", "is_chapters_available=true"},
        {"--open", "level", "--remote", "is_tutorial_available=false"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[1]);
        io_test::TempDir data;
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, Headless(data, args), data.Path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("open: " + args[1] + "\n"), std::string::npos) << run.out;
    }
}

TEST(AppOpen, FailsWithTheReasonWhenThePackListIsSwitchedOff) {
    io_test::TempDir data;
    const AppProcess run =
        AppProcess::Run(LEXICOMB_APP, Headless(data, {"--open", "levels", "--remote", "is_chapters_available=false"}), data.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the pack list is switched off"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("open:"), std::string::npos) << run.out;
}

TEST(AppOpen, RefusesAnUnknownScreenAndAnotherWalk) {
    const std::vector<std::vector<std::string>> cases = {
        {"--open", "shop"},
        {"--open", "level", "--autoplay", "1"},
        {"--open", "menu", "--tour", "pictures"},
        {"--open", "menu", "--exit-when", "menu"},
        {"--open"},
    };
    io_test::TempDir scratch;
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.size() > 2 ? args[2] : args.back());
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, scratch.Path());
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find("--open"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
