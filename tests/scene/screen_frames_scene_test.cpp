// The screens' safe-area frames on every device profile: each edge of the long side clears its
// own unsafe inset and no more (the menu's bottom also the banner advert's band).
#include <gtest/gtest.h>

#include <string>

#include "content/GameScene.h"
#include "drive/AutoPlayer.h"
#include "engine/core/DeviceProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/services/SafeAreaAdjuster.h"
#include "support/TestHost.h"

namespace {

// Measures three named safe-area frames once per device profile. Each run builds its own host for
// the profile, loads the scene and waits for the menu; EdgesOf then turns a frame's world corners
// into screen pixels, the unit Screen::safeArea uses, so the two can be compared directly.
struct FrameEdges {
    float top = 0.0f, bottom = 0.0f;  // pixels from the screen's bottom
};

// Corner 0 is taken as the bottom left and corner 2 as the top right, and the pair is returned in
// FrameEdges' order, top first.
FrameEdges EdgesOf(const engine::GameObject& frame) {
    engine::Vector2 corners[4];
    frame.transform->GetWorldCorners(corners);
    const engine::Camera& camera = engine::Camera::Main();
    return {camera.WorldToScreenPoint({corners[2].x, corners[2].y, 0.0f}).y, camera.WorldToScreenPoint({corners[0].x, corners[0].y, 0.0f}).y};
}

class ScreenFramesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { engine::Prefs::DeleteAll(); }
    void TearDown() override { engine::Prefs::DeleteAll(); }
};

TEST_P(ScreenFramesTest, EachEdgeClearsItsOwnInset) {
    testing_support::TestHost host(testing_support::TestHost::DeviceConfig(GetParam()));
    GameScene::Register();
    engine::SceneManager::LoadSceneNow(GameScene::kPath);
    ASSERT_TRUE(host.StepUntil([] { return AutoPlayer::ScreenShown(AutoPlayer::Menu()); }));

    const engine::Rect safe = engine::Screen::safeArea;
    // bannerHeight is in canvas units: on a screen 1920 high with a reference height of, say, 960,
    // a banner of 50 units would take 100 pixels.
    const float pixelsPerUnit = static_cast<float>(engine::Screen::height) / engine::Canvas::kReferenceSize.y;
    constexpr float kSlack = 0.5f;
    for (const char* name : {"MenuSafeArea", "LevelsSafeArea", "AchievementsSafeArea"}) {
        SCOPED_TRACE(name);
        const SafeAreaAdjuster* adjuster = nullptr;
        // Passing true also finds inactive objects, which the frames of the screens not shown may
        // be.
        for (const SafeAreaAdjuster* each : engine::FindObjectsOfType<SafeAreaAdjuster>(true)) {
            if (each->gameObject->name == name) adjuster = each;
        }
        ASSERT_NE(adjuster, nullptr);
        const FrameEdges edges = EdgesOf(*adjuster->gameObject);
        EXPECT_NEAR(edges.top, safe.y + safe.height, kSlack) << "the top clears the top inset only";
        EXPECT_NEAR(edges.bottom, safe.y + adjuster->bannerHeight * pixelsPerUnit, kSlack) << "the bottom clears the bottom inset (and the banner)";
    }
    EXPECT_TRUE(host.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenFramesTest, ::testing::Values("phone-notch", "phone", "tablet"),
                         [](const ::testing::TestParamInfo<const char*>& c) {
                             std::string name = c.param;
                             // Test names may hold only letters, digits and underscores, so
                             // phone-notch becomes phonenotch.
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
