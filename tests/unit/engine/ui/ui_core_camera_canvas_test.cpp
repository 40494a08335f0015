/*
 * Checks how pixels, world units and canvas units relate at several screen sizes. The tests
 * overwrite the static Screen size through a scope guard, then ask the camera or a freshly fitted
 * canvas for positions that can be worked out from width and height. The canvas tests also compare
 * the root's corners with the camera's view of the screen, so the two mappings have to agree. The
 * last test covers the drawing order of several canvases.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/TestHost.h"
#include "unit/engine/ui/UiCoreTestSupport.h"

using namespace engine;

namespace {

struct ScreenSize {
    int width;
    int height;
};

// Sets the screen size for one test and restores the host's afterwards.
class ScreenOverride {
public:
    // The initialiser list saves the current size before the body overwrites it. Instances must be
    // named locals, as a temporary would restore the size at the end of its statement.
    explicit ScreenOverride(ScreenSize size) : saved_{Screen::width, Screen::height} {
        Screen::width = size.width;
        Screen::height = size.height;
    }
    ~ScreenOverride() {
        Screen::width = saved_.width;
        Screen::height = saved_.height;
    }

private:
    ScreenSize saved_;
};

class CameraTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const ScreenOverride screen(GetParam());
    const Camera& camera = Camera::Main();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);

    // With ten units to the screen height, 960 pixels give 96 pixels per unit and 2560 give 256.
    EXPECT_FLOAT_EQ(camera.PixelsPerWorldUnit(), h / 10.0f);
    // The screen is ten world units high, centred on the origin, y up.
    const Vector3 center = camera.ScreenToWorldPoint({w / 2, h / 2, 0});
    EXPECT_NEAR(center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(center.y, 0.0f, 1e-5f);
    const Vector3 topRight = camera.ScreenToWorldPoint({w, h, 0});
    // Half the width in world units is 5 * w / h; both sizes are 9:16, so it is 2.8125 for each.
    EXPECT_NEAR(topRight.x, 5.0f * w / h, 1e-4f);
    EXPECT_NEAR(topRight.y, 5.0f, 1e-4f);
    const Vector3 bottomLeft = camera.ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(bottomLeft.y, -5.0f, 1e-4f);

    // The point with z = 3 shows that depth passes through both conversions unchanged.
    for (const Vector3 world : {Vector3{1.5f, -2.25f, 0}, Vector3{-2.0f, 4.75f, 3}, Vector3{0.01f, 0.02f, 0}}) {
        const Vector3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_FLOAT_EQ(back.z, world.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1440, 2560}));

struct FitCase {
    ScreenSize screen;
    float canvasWidth;
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    testing_support::TestHost host;
};

TEST_P(CanvasFitTest, RootCoversTheScreenAtTheReferenceHeight) {
    const FitCase& c = GetParam();
    const ScreenOverride screen(c.screen);
    GameObject* root = ui_core_test::MakeCanvas();
    // An offset that FitAll has to clear, as the anchored position is expected to be zero
    // afterwards.
    root->transform->anchoredPosition = {50, 50};
    Canvas::FitAll();

    const RectTransform& rt = *root->transform;
    EXPECT_NEAR(rt.GetSize().x, c.canvasWidth, 0.01f);
    EXPECT_FLOAT_EQ(rt.GetSize().y, 1920.0f);
    EXPECT_EQ(rt.anchoredPosition, Vector2{});
    EXPECT_FLOAT_EQ(rt.localScale.x, Canvas::kWorldUnitsPerCanvasUnit);
    EXPECT_FLOAT_EQ(Canvas::CanvasUnitsPerPixel(), 1920.0f / static_cast<float>(c.screen.height));

    // Its corners are the screen's corners in world units.
    Vector2 corners[4];
    rt.GetWorldCorners(corners);
    const Vector3 topRight = Camera::Main().ScreenToWorldPoint(
        {static_cast<float>(c.screen.width), static_cast<float>(c.screen.height), 0});
    // Corner 2 is the top right and corner 0 the bottom left. As the screen is centred on the
    // origin, one is the negative of the other.
    EXPECT_NEAR(corners[2].x, topRight.x, 1e-4f);
    EXPECT_NEAR(corners[2].y, topRight.y, 1e-4f);
    EXPECT_NEAR(corners[0].x, -topRight.x, 1e-4f);
    EXPECT_NEAR(corners[0].y, -topRight.y, 1e-4f);
}

// The height stays at 1920 and the width follows the aspect ratio, 1920 * w / h: 1080 for both
// portrait sizes and about 3413 for the landscape one.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(FitCase{{1080, 1920}, 1080.0f}, FitCase{{1440, 2560}, 1080.0f},
                                           FitCase{{1920, 1080}, 1920.0f * 1920.0f / 1080.0f}));

TEST(CanvasOrderTest, OutermostCanvasesDrawBySortingOrderThenSceneOrder) {
    testing_support::TestHost host;
    GameObject* a = ui_core_test::MakeCanvas("a");
    GameObject* b = ui_core_test::MakeCanvas("b");
    GameObject* c = ui_core_test::MakeCanvas("c");
    // Parented under c, this canvas is no longer outermost, so three entries are expected, not
    // four.
    ui_core_test::MakeCanvas("nested")->SetParent(c, false);
    // Moves a behind b and c in the list although it was created first. The other two are left
    // with equal orders and keep their scene order.
    a->GetComponent<Canvas>()->sortingOrder = 5;

    const std::vector<Canvas*> order = Canvas::InDrawOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->gameObject, b);
    EXPECT_EQ(order[1]->gameObject, c);
    EXPECT_EQ(order[2]->gameObject, a);
}

}  // namespace
