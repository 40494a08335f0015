// The house banner on the real game scene of a notched phone: five seconds after the menu first
// shows, the strip fills the band below the menu's safe area, above the screen's unsafe bottom,
// and it goes with the menu when a level starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/services/AdsShower.h"
#include "game/services/HouseAdBanner.h"
#include "game/services/UserDataStorage.h"
#include "scene/HouseAdNetwork.h"
#include "support/TestHost.h"

namespace {

struct Span {
    float bottom = 0.0f;
    float top = 0.0f;
};

// The object's world extent from bottom to top.
Span VerticalSpan(const engine::GameObject& object) {
    // Assumes GetWorldCorners fills all four corners. Taking the minimum and maximum over them
    // leaves the result independent of their order.
    engine::Vector2 corners[4];
    object.transform->GetWorldCorners(corners);
    // Both ends start from a real corner, not from zero; otherwise an object wholly above or below
    // y = 0 would get a span stretched to the origin.
    Span span{corners[0].y, corners[0].y};
    for (const engine::Vector2& corner : corners) {
        span.bottom = std::min(span.bottom, corner.y);
        span.top = std::max(span.top, corner.y);
    }
    return span;
}

class HouseAdBannerScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        house_ad_test::UseHouseAdNetwork();
    }
    void TearDown() override {
        engine::Prefs::DeleteAll();
        house_ad_test::ForgetHouseAdNetwork();
    }

    static engine::EngineConfig Config() {
        engine::EngineConfig config = testing_support::TestHost::DefaultConfig();
        config.device = *engine::DeviceProfile::Find("phone-notch");
        config.render = false;
        return config;
    }

    // The host is built with the fixture, before SetUp runs, so its device is already the notched
    // phone when the scene computes its layout.
    testing_support::TestHost host{Config()};
};

TEST_F(HouseAdBannerScene, TheStripFillsTheMenusBannerBandAndGoesWithTheMenu) {
    DataModel::UserDataStorage::SetIsAchievementsAvailable(true);
    DataModel::UserDataStorage::SetIsChaptersAvailable(true);
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    engine::GameObject::Create("AdsShower")->AddComponent<AdsShower>();
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));
    const HouseAdBanner* banner = engine::FindObjectOfType<HouseAdBanner>();
    ASSERT_NE(banner, nullptr);
    // The two advances straddle the wait of 5 s: 4.0 s is still short of it, and 4.0 + 1.5 = 5.5 s
    // is past it.
    host.Advance(4.0);
    EXPECT_FALSE(banner->strip->ActiveInHierarchy()) << "the banner waits 5 s";
    host.Advance(1.5);
    ASSERT_TRUE(banner->strip->ActiveInHierarchy());

    const Span strip = VerticalSpan(*banner->gameObject);
    const Span safeArea = VerticalSpan(*AutoPlayer::Menu()->gameObject->Parent());
    // Screen::safeArea is in screen units while the spans are in world units, so its lower edge
    // goes through the camera before the two are compared.
    const float unsafeBottom = engine::Camera::Main().ScreenToWorldPoint({0.0f, engine::Screen::safeArea.y, 0.0f}).y;
    constexpr float kSlack = 0.01f;
    // A collapsed strip could meet both bounds below, so its height is checked first.
    EXPECT_GT(strip.top - strip.bottom, 0.1f);
    EXPECT_LE(strip.top, safeArea.bottom + kSlack) << "below what the menu shows";
    EXPECT_GE(strip.bottom, unsafeBottom - kSlack) << "above the rounded corners";
    // The menu's buttons and captions, the packs', the achievements' and the daily challenge's among them, stay above it.
    int above = 0;
    // The true argument takes in inactive texts too, so that the banner's own captions, should
    // they turn up among the menu's, are skipped whatever their state.
    const std::vector<engine::Text*> bannerTexts = banner->gameObject->GetComponentsInChildren<engine::Text>(true);
    for (engine::Text* text : AutoPlayer::Menu()->gameObject->GetComponentsInChildren<engine::Text>()) {
        if (text->text.empty() || std::find(bannerTexts.begin(), bannerTexts.end(), text) != bannerTexts.end()) continue;
        EXPECT_GE(VerticalSpan(*text->gameObject).bottom, strip.top - kSlack) << text->gameObject->name << " '" << text->text << "'";
        ++above;
    }
    // Without a minimum count the loop would also pass on a menu that yielded no captions at all.
    EXPECT_GE(above, 6);

    AutoPlayer finger(host.GetEngine(), testing_support::TestHost::kDt);
    std::string message;
    ASSERT_TRUE(finger.EnterFromMenu(message)) << message;
    ASSERT_TRUE(host.StepUntil(&AutoPlayer::BoardOpen, 1200));
    // What counts here is that touches get through to the board, so the check is on raycasts and
    // not on whether the strip is still active.
    EXPECT_FALSE(engine::CanvasGroup::BlocksRaycasts(*banner->strip)) << "the game screen's boosters stay clear";
}

}  // namespace
