/*
 * Checks how anchors, pivot, offset and size turn into a rectangle, and how parent scale and
 * rotation carry it into world space and back. The tests place children under a 200 by 100 parent
 * and compare sizes, positions and corners with values worked out by hand. Results are computed
 * from the current fields, so the tests set fields directly and read at once, without running a
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

// Rotation and scaling round in float, so vectors are compared within this margin.
constexpr float kEps = 1e-4f;

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

class RectTransformTest : public ::testing::Test {
protected:
    testing_support::TestHost host;
    GameObject* parent = nullptr;
    void SetUp() override {
        parent = GameObject::Create("parent");
        // Centred on its pivot, the parent spans -100 to 100 across and -50 to 50 upwards; the
        // expected numbers below build on that.
        parent->transform->sizeDelta = {200, 100};
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRect) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 size, localPos;
    };
    const Case cases[] = {
        // centred, fixed size
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {20, 10}, {0, 0}},
        // top-left corner, pivot top-left
        {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}, {20, 10}, {-95, 45}},
        // stretched horizontally, inset 10 each side
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, 30}, {180, 30}, {0, 0}},
        // full stretch
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {0, 0}},
        // bottom-right anchor, pivot bottom-right
        {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 40}, {40, 40}, {100, -50}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("child", parent);
        RectTransform& t = *go->transform;
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchored;
        t.sizeDelta = c.sizeDelta;
        // Size is the parent's size times the anchor span, plus sizeDelta: stretched across, 200 *
        // 1 - 20 = 180. With both anchors on one point the span is 0 and sizeDelta is the size.
        ExpectNear(t.GetSize(), c.size);
        // The position is that of the pivot, measured from the parent's. For the top-left case the
        // anchor lies at (-100, 50), and the offset (5, -5) leads to (-95, 45).
        ExpectNear(t.GetLocalPosition().XY(), c.localPos);
    }
}

TEST_F(RectTransformTest, WorldPositionFollowsParentScaleAndRotation) {
    parent->transform->localScale = {2, 2};
    parent->transform->localRotationZ = 90;
    parent->transform->anchoredPosition = {10, 0};
    GameObject* go = GameObject::Create("child", parent);
    go->transform->anchoredPosition = {5, 0};
    // (5,0) scaled by 2 -> (10,0), rotated 90 -> (0,10), moved -> (10,10)
    ExpectNear(go->transform->GetPosition().XY(), {10, 10});
    // The way back: (0,0) minus the parent's (10,0) is (-10,0), turned by -90 degrees (0,10),
    // divided by 2 (0,5), which is the anchored position expected below.
    go->transform->SetPosition(Vector3{0, 0});
    ExpectNear(go->transform->GetPosition().XY(), {0, 0});
    ExpectNear(go->transform->anchoredPosition, {0, 5});
    ExpectNear(go->transform->GetLossyScale(), {2, 2});
}

TEST_F(RectTransformTest, SetParentKeepsWorldPlacementWhenAsked) {
    GameObject* other = GameObject::Create("other");
    other->transform->anchoredPosition = {50, 50};
    other->transform->localScale = {0.5f, 0.5f};
    GameObject* go = GameObject::Create("child", parent);
    go->transform->anchoredPosition = {10, 10};
    const Vector2 world = go->transform->GetPosition().XY();
    // Keeping the placement means adjusting the local values: the world scale was 1 and the new
    // parent has 0.5, so the local scale becomes 2.
    go->SetParent(other, true);
    ExpectNear(go->transform->GetPosition().XY(), world);
    ExpectNear(go->transform->localScale, {2, 2});
    // Without the flag the local values stay as they are, so the scale of 2 now also holds in the
    // world.
    go->SetParent(parent, false);
    ExpectNear(go->transform->localScale, {2, 2});
    EXPECT_EQ(go->Parent(), parent);
}

TEST_F(RectTransformTest, StretchInsetsHoldForAnyPivot) {
    for (Vector2 pivot : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 1}}) {
        GameObject* go = GameObject::Create("child", parent);
        go->transform->pivot = pivot;
        // The insets are left, right, bottom and top. Corner 0 is the bottom left at (-100 + 10,
        // -50 + 5), corner 2 the top right at (100 - 20, 50 - 15).
        go->transform->Stretch(10, 20, 5, 15);
        Vector2 corners[4];
        go->transform->GetWorldCorners(corners);
        ExpectNear(corners[0], {-90, -45});
        ExpectNear(corners[2], {80, 35});
        // The centre lies midway between those corners, (-90 + 80) / 2 = -5, whichever pivot is
        // set.
        ExpectNear(go->transform->GetWorldCenter(), {-5, -5});
    }
}

}  // namespace
