// The bot run as a process with the house adverts: past ShowAdsAfterLevel a win's next-level
// button brings an interstitial card, which the bot closes by touch; --ads can take it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

using testing_support::AppProcess;

struct Case {
    std::vector<std::string> ads;
    bool interstitial;
};

TEST(AppAdverts, PastTheFirstPackAWinBringsAnInterstitialThatTheBotCloses) {
    const std::vector<Case> cases = {
        {{}, true},
        {{"--ads", "fill.interstitial=0"}, false},
        {{"--ads", "cap.WinGameInterstitial=0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads.empty() ? "shipped settings" : c.ads[1]);
        io_test::TempDir dir;
        std::vector<std::string> args = {"--headless", "--data-dir", dir / "data", "--autoplay", "11"};
        args.insert(args.end(), c.ads.begin(), c.ads.end());
        const AppProcess run = AppProcess::Run(LEXICOMB_APP, args, dir.Path());
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string analytics = io_test::ReadFile(dir.Path() / "data/analytics.jsonl");
        EXPECT_EQ(analytics.find("\"action_is_inter_show\"") != std::string::npos, c.interstitial) << "closed by the bot";
        EXPECT_NE(analytics.find("\"ad_impression\""), std::string::npos) << "the menu's banner at least";
    }
}

}  // namespace
