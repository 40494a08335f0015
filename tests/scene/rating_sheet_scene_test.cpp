// The review prompt in the real game scene on a phone: a win of level 5 asks the review service,
// whose rating sheet comes up over the win popup 3 s later and goes by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "content/RatingSheetBuilder.h"
#include "drive/AutoPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/framework/PopupManager.h"
#include "game/screens/WinPopup.h"
#include "game/services/ReviewController.h"
#include "game/services/UserDataStorage.h"
#include "platform/PlatformConfig.h"
#include "platform/ReviewService.h"
#include "platform/overlays/RatingSheet.h"
#include "scene/BoardScene.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"
#include "support/platform/ServiceReset.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

// Drives the real game scene with the engine's clock pinned to one instant, so a time stored by
// the review code can be compared exactly. SetUp stores a returning player at level 5; Boot then
// loads the scene, adds the sheet and walks by touch to the open board, and has to run before the
// helpers that read the sheet. The first three tests win through GameManager and work the sheet
// themselves, while the last leaves both to AutoPlayer.
const engine::DateTime kNow{2024, 5, 14, 10, 0, 0};
constexpr int kLevel = 5;

class RatingSheetScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffset(0);
        engine::Clock::SetUtc(kNow);
        engine::Prefs::DeleteAll();
        // Defaults first, then the folder: the other way round, this assignment would wipe
        // dataDir.
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        platform::PlatformConfig::Current().dataDir = data_.Path().string();
        testing_support::ResetAllServices();
        board_scene::StoreReturningPlayer(kLevel, kNow);
        DataModel::UserDataStorage::SetIsTutorialComplete(true);
    }
    // TearDown runs before the fixture's members are destroyed, so the host and the temporary
    // folder still exist while the global state is put back.
    void TearDown() override {
        engine::Prefs::DeleteAll();
        platform::PlatformConfig::Current() = platform::PlatformConfig{};
        testing_support::ResetAllServices();
        engine::Clock::UseSystem();
    }
    static engine::EngineConfig Phone() {
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.device = *engine::DeviceProfile::Find("phone");
        config.render = false;
        return config;
    }
    // The game scene with the sheet over it, level 5's board open.
    void Boot() {
        GameScene::Register();
        engine::SceneManager::LoadSceneNow(GameScene::kPath);
        RatingSheetBuilder::Add(*engine::GameObject::Create("Overlays"));
        std::string message;
        ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
        ASSERT_TRUE(host.StepUntil(&AutoPlayer::BoardOpen, 1200));
        ASSERT_EQ(GameManager::Instance()->dataInGame->lastLevel, kLevel);
    }
    static platform::RatingSheet& Sheet() { return *engine::FindObjectOfType<platform::RatingSheet>(); }
    static bool SheetUp() { return Sheet().sheet->ActiveInHierarchy(); }
    // Goes in as a touch at the object's centre, so whatever lies on top there may take it
    // instead; the first test relies on that.
    void TapOn(const engine::GameObject& object) { touch.Tap(object.transform->GetWorldCenter()); }
    static std::string FileTimeOfNow() { return std::to_string(kNow.ToFileTime()); }

    io_test::TempDir data_;
    // touch and finger are built from host, and members are built in order of declaration, so host
    // has to stay above them.
    testing_support::TestHost host{Phone()};
    testing_support::TouchDriver touch{host};
    AutoPlayer finger{host.GetEngine(), testing_support::TestHost::kDt};
};

TEST_F(RatingSheetScene, ComesUpThreeSecondsAfterTheWinOverThePopupAndNotNowTakesItAway) {
    Boot();
    GameManager::Instance()->WinGame();
    // The two advances straddle the delay: with 3 s, no sheet at 2.9 s and a sheet at 3.1 s.
    host.Advance(Review::ReviewController::kRequestDelay - 0.1);
    EXPECT_FALSE(SheetUp());
    EXPECT_TRUE(AutoPlayer::WinShowing());
    host.Advance(0.2);
    ASSERT_TRUE(SheetUp());
    // Equal to the start time although about 3 s of frames have run: the check counts on the
    // pinned clock standing still.
    EXPECT_EQ(DataModel::UserDataStorage::LastRateUsShowed(), FileTimeOfNow()) << "stored at the launch";

    // The win popup's button under the sheet takes no touch.
    const WinPopup* win = dynamic_cast<const WinPopup*>(PopupManager::instance->GetPopupById(WinPopup::kId));
    TapOn(*win->normalWinObj->Find("NextLevel"));
    host.Step(3);
    EXPECT_TRUE(AutoPlayer::WinShowing());
    EXPECT_EQ(GameManager::Instance()->dataInGame->lastLevel, kLevel + 1) << "the win is stored";

    TapOn(*Sheet().notNowButton);
    host.Step(2);
    EXPECT_FALSE(SheetUp());
    EXPECT_FALSE(platform::ReviewService::SheetShowing());
    EXPECT_EQ(platform::ReviewService::StoredRating(), std::nullopt);
    EXPECT_FALSE(engine::FindObjectOfType<Review::ReviewController>()->playReviewInfo.has_value());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(RatingSheetScene, TheBackKeyDismissesTheSheetAndLeavesTheWinPopupOpen) {
    Boot();
    GameManager::Instance()->WinGame();
    host.Advance(Review::ReviewController::kRequestDelay + 0.1);
    ASSERT_TRUE(SheetUp());
    engine::Input::InjectBackKey();
    host.Step(3);
    EXPECT_FALSE(SheetUp());
    EXPECT_FALSE(platform::ReviewService::SheetShowing());
    // One key press must close one layer: had it reached the popup as well, this would fail.
    EXPECT_TRUE(AutoPlayer::WinShowing());
    EXPECT_EQ(platform::ReviewService::StoredRating(), std::nullopt);
}

TEST_F(RatingSheetScene, ATappedStarLightsTheStarsUpToItKeepsTheRatingAndThanksThePlayer) {
    Boot();
    GameManager::Instance()->WinGame();
    ASSERT_TRUE(host.StepUntil(&SheetUp, 400));
    // Index 3 is the fourth star, so indexes 0 to 3 light up and the stored rating is 4.
    TapOn(*Sheet().stars[3]->gameObject);
    for (int i = 0; i < platform::ReviewService::kMaxStars; ++i) {
        EXPECT_EQ(Sheet().stars[i]->color, i < 4 ? Sheet().starOn : Sheet().starOff) << "star " << i + 1;
    }
    EXPECT_TRUE(Sheet().thanks->ActiveInHierarchy());
    EXPECT_FALSE(Sheet().notNowButton->ActiveInHierarchy());
    EXPECT_EQ(platform::ReviewService::StoredRating(), 4);
    // A second rating would store 2 and turn index 3 off; both checks show that the first one
    // stands.
    TapOn(*Sheet().stars[1]->gameObject);
    EXPECT_EQ(Sheet().stars[3]->color, Sheet().starOn) << "rated once";
    EXPECT_EQ(platform::ReviewService::StoredRating(), 4);
    // No tap closes the sheet this time: it goes by itself once thanksSeconds have passed.
    host.Advance(Sheet().thanksSeconds + 0.1);
    EXPECT_FALSE(SheetUp());
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(RatingSheetScene, TheBotGoesOnPastTheSheetByTappingNotNow) {
    Boot();
    std::vector<AutoPlayer::Moment> moments;
    // Set after Boot, so only moments from Play are recorded; the Rating one shows that the bot
    // did meet the sheet.
    finger.onMoment = [&moments](AutoPlayer::Moment moment) { moments.push_back(moment); };
    const AutoPlayer::Result played = finger.Play(2);
    ASSERT_TRUE(played.ok) << played.message;
    EXPECT_NE(std::find(moments.begin(), moments.end(), AutoPlayer::Moment::Rating), moments.end());
    EXPECT_FALSE(SheetUp());
    EXPECT_EQ(DataModel::UserDataStorage::LastRateUsShowed(), FileTimeOfNow());
    // No stored rating tells Not now apart from a star tap, which would also have made the sheet
    // go.
    EXPECT_EQ(platform::ReviewService::StoredRating(), std::nullopt);
    EXPECT_TRUE(host.Errors().empty());
}

}  // namespace
