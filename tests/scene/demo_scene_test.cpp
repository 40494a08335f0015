/*
 * Drives the loaded demo scene with simulated touches and checks what its controller and scroll
 * list report. The fixture registers the scene, loads it by path and steps the host before the
 * test body runs, so both tests look their objects up in the live scene and build none themselves.
 */
#include <gtest/gtest.h>

#include "content/DemoController.h"
#include "content/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"

using namespace engine;

namespace {

class DemoSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        DemoScene::Register();
        SceneManager::LoadSceneNow(DemoScene::kPath);
        host.Step(2);
    }
    testing_support::TestHost host;
    // Built from host, so it must stay declared after it: members are constructed in declaration
    // order.
    testing_support::TouchDriver touch{host};
};

TEST_F(DemoSceneTest, TappingTheButtonCountsBouncesAndSparks) {
    auto* controller = FindObjectOfType<DemoController>();
    ASSERT_NE(controller, nullptr);
    GameObject* button = SceneManager::ActiveScene().Find("Canvas/TapButton");
    ASSERT_NE(button, nullptr);

    touch.Tap(button->transform->GetPosition().XY());
    EXPECT_EQ(controller->Taps(), 1);
    EXPECT_EQ(controller->counter->text, "Taps: 1");
    EXPECT_GT(controller->sparks->ParticleCount(), 0u);
    host.Step(10);
    // A bounce in progress can pass through many scales, so the check asks just for a value other
    // than 1.
    EXPECT_NE(controller->tiles.front()->localScale.x, 1.0f) << "the first tile is bouncing";
    host.Advance(1.0);
    EXPECT_EQ(controller->tiles.back()->localScale.x, 1.0f) << "every bounce settles";
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(DemoSceneTest, TheListScrollsByDragWithoutTappingTheButton) {
    auto* scroll = FindObjectOfType<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const float before = scroll->GetVerticalNormalizedPosition();
    const Vector2 centre = scroll->transform->GetPosition().XY();
    // The drag starts on the list and moves up 2 world units; the normalized position falls as the
    // list moves down.
    touch.Drag(centre, centre + Vector2{0, 2.0f}, 8);
    EXPECT_LT(scroll->GetVerticalNormalizedPosition(), before) << "dragging up scrolls down the list";
    EXPECT_EQ(FindObjectOfType<DemoController>()->Taps(), 0);
}

}  // namespace
