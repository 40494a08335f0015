/*
 * Checks where layout groups and size fitters put their children. The plain tests build one group
 * at the canvas centre, call Arrange directly and compare rectangles in the parent's space. The
 * list tests nest rows inside a fitted content and go through LayoutSystem, either by a frame or
 * by a forced rebuild, then compare in canvas units. Rectangles are given as left, bottom, width
 * and height with y pointing up, so stacking from the top means subtracting heights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/TestHost.h"

using namespace engine;

namespace {

constexpr float kTolerance = 1e-3f;

// A rectangle as placed in its parent's local space.
Rect InParent(const RectTransform& rect) {
    // Shifting the local rectangle by the object's position gives a result independent of pivot
    // and anchors, so children with different ones can be compared with the same numbers.
    const Rect local = rect.GetRect();
    const Vector2 at = rect.GetLocalPosition().XY();
    return {local.x + at.x, local.y + at.y, local.width, local.height};
}

// A rectangle in the canvas's units, for checks across nested objects.
Rect OnCanvas(const RectTransform& rect, const RectTransform& canvas) {
    Vector2 corners[4];
    rect.GetWorldCorners(corners);
    const Affine toCanvas = canvas.WorldToLocal();
    // Corners 0 and 2 are opposite ones, lower left and upper right. Two corners are enough only
    // while nothing in the hierarchy is rotated.
    const Vector2 min = toCanvas.Apply(corners[0]);
    const Vector2 max = toCanvas.Apply(corners[2]);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, kTolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, kTolerance) << what;
}

class LayoutTest : public ::testing::Test {
protected:
    // The size is the final one only with anchors that do not stretch, as objects here have by
    // default.
    GameObject* Child(GameObject* parent, const std::string& name, Vector2 size) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform->sizeDelta = size;
        return o;
    }
    // A group object of the given size at the canvas centre (rect -w/2..w/2, -h/2..h/2).
    template <class Group>
    Group* MakeGroup(Vector2 size) {
        GameObject* o = Child(canvas_, "Group", size);
        return o->AddComponent<Group>();
    }

    testing_support::TestHost host_;
    // Declared after host_, so the engine exists before the canvas is created in it.
    GameObject* canvas_ = [] {
        GameObject* o = GameObject::Create("Canvas");
        o->AddComponent<Canvas>();
        return o;
    }();
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    auto* group = MakeGroup<VerticalLayoutGroup>({400, 600});
    // The order is left, right, top, bottom, as the sums for the preferred size below show.
    group->padding = {10, 20, 30, 40};
    group->spacing = 5;
    GameObject* a = Child(group->gameObject, "A", {80, 100});
    GameObject* b = Child(group->gameObject, "B", {60, 50});
    GameObject* c = Child(group->gameObject, "C", {70, 70});
    // Anchors and pivots of the children do not change where their rectangles land.
    b->transform->SetAnchor({0, 1}, {60, 50});
    b->transform->pivot = {0, 1};
    c->transform->SetAnchor({1, 0}, {70, 70});
    c->transform->pivot = {1, 0.5f};
    group->Arrange();

    // A's left is -200 + 10 and its top 300 - 30 = 270, so its bottom is 170. B follows 5 lower,
    // from 165 down to 115, and C from 110 down to 40.
    ExpectRect(InParent(*a->transform), {-190, 170, 80, 100}, "A");
    ExpectRect(InParent(*b->transform), {-190, 115, 60, 50}, "B");
    ExpectRect(InParent(*c->transform), {-190, 40, 70, 70}, "C");
    const Vector2 preferred = group->GetPreferredSize();
    // Across the stack only the widest child counts; along it, all heights and the two gaps add
    // up.
    EXPECT_FLOAT_EQ(preferred.x, 10 + 20 + 80);
    EXPECT_FLOAT_EQ(preferred.y, 30 + 40 + 100 + 50 + 70 + 2 * 5);
}

TEST_F(LayoutTest, GridFillsRowsOfEqualCellsFromTheTopLeft) {
    // Group rect: x -200..200, y -300..300; inner width 400 - 10 - 30 = 360, two columns 175 wide.
    auto* group = MakeGroup<GridLayoutGroup>({400, 600});
    group->padding = {10, 30, 20, 0};
    group->spacing = 10;
    group->columns = 2;
    group->cellHeight = 50;
    std::vector<GameObject*> cells;
    // The odd size of 999 x 1 should be replaced by the cell size, so a child that keeps its own
    // size is noticed.
    for (const char* name : {"A", "B", "C", "D", "E"}) cells.push_back(Child(group->gameObject, name, {999, 1}));
    cells[1]->transform->pivot = {0, 1};
    // A hidden child takes no cell.
    GameObject::Create("Hidden", group->gameObject)->SetActive(false);
    // D moves behind the hidden child. If that child took a cell, D would land in the second
    // column of the last row rather than the first.
    cells[3]->SetAsLastSibling();
    group->Arrange();

    // The second column starts at -190 + 175 + 10 = -5. The first row's top is 300 - 20 = 280, so
    // its bottom is 230, and every further row lies 60 lower.
    const Rect expected[] = {{-190, 230, 175, 50}, {-5, 230, 175, 50}, {-190, 170, 175, 50}, {-5, 170, 175, 50}, {-190, 110, 175, 50}};
    const char* order[] = {"A", "B", "C", "E", "D"};
    for (size_t i = 0; i < std::size(expected); ++i) {
        ExpectRect(InParent(*group->gameObject->Find(order[i])->transform), expected[i], order[i]);
    }
    const Vector2 preferred = group->GetPreferredSize();
    EXPECT_FLOAT_EQ(preferred.x, 400);
    // Five cells in two columns need three rows, the last one half empty, with two gaps between
    // them.
    EXPECT_FLOAT_EQ(preferred.y, 20 + 3 * 50 + 2 * 10);
}

TEST_F(LayoutTest, HorizontalGroupHonoursEveryAlignment) {
    struct Case {
        ChildAlignment alignment;
        float firstLeft;  // the two children span 90 of the 200 wide group
        float firstTop, secondTop;
    };
    // Group rect: x -100..100, y -50..50; children 50x40 and 30x60, spacing 10.
    const Case cases[] = {
        {ChildAlignment::UpperLeft, -100, 50, 50},     {ChildAlignment::UpperCenter, -45, 50, 50},
        {ChildAlignment::UpperRight, 10, 50, 50},      {ChildAlignment::MiddleLeft, -100, 20, 30},
        {ChildAlignment::MiddleCenter, -45, 20, 30},   {ChildAlignment::MiddleRight, 10, 20, 30},
        {ChildAlignment::LowerLeft, -100, -10, 10},    {ChildAlignment::LowerCenter, -45, -10, 10},
        {ChildAlignment::LowerRight, 10, -10, 10},
    };
    auto* group = MakeGroup<HorizontalLayoutGroup>({200, 100});
    group->spacing = 10;
    GameObject* first = Child(group->gameObject, "First", {50, 40});
    GameObject* second = Child(group->gameObject, "Second", {30, 60});
    // The same group is arranged again for each case, so a result must not depend on where the
    // previous one left the children.
    for (const Case& c : cases) {
        group->childAlignment = c.alignment;
        group->Arrange();
        const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
        ExpectRect(InParent(*first->transform), {c.firstLeft, c.firstTop - 40, 50, 40}, what + " first");
        // The second child starts 60 further right, past the first one's width of 50 and the gap
        // of 10.
        ExpectRect(InParent(*second->transform), {c.firstLeft + 60, c.secondTop - 60, 30, 60}, what + " second");
    }
}

TEST_F(LayoutTest, InactiveChildrenAreSkippedAndReverseArrangementFlipsTheOrder) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({300, 100});
    group->spacing = 10;
    GameObject* a = Child(group->gameObject, "A", {40, 20});
    GameObject* hidden = Child(group->gameObject, "Hidden", {500, 20});
    GameObject* b = Child(group->gameObject, "B", {60, 20});
    hidden->SetActive(false);
    hidden->transform->anchoredPosition = {123, 45};

    group->Arrange();
    EXPECT_NEAR(InParent(*a->transform).x, -150, kTolerance);
    // B starts at -150 + 40 + 10, so the hidden child costs neither its width nor a second gap.
    // Its own position stays untouched too.
    EXPECT_NEAR(InParent(*b->transform).x, -100, kTolerance);
    EXPECT_EQ(hidden->transform->anchoredPosition, Vector2(123, 45));
    EXPECT_FLOAT_EQ(group->GetPreferredSize().x, 40 + 10 + 60);

    group->reverseArrangement = true;
    group->Arrange();
    EXPECT_NEAR(InParent(*b->transform).x, -150, kTolerance);
    // Reversed, B comes first and A starts at -150 + 60 + 10 = -80. Only the order flips; the row
    // still begins at the left.
    EXPECT_NEAR(InParent(*a->transform).x, -80, kTolerance);
}

TEST_F(LayoutTest, ControlledChildrenStretchAcrossAndTakeTheirPreferredSizeAlong) {
    auto* group = MakeGroup<VerticalLayoutGroup>({400, 600});
    group->padding = {10, 30, 0, 0};
    group->childControlWidth = true;
    group->childControlHeight = true;
    // A row whose preferred height comes from its own group: 5 + 40 + 5.
    GameObject* row = Child(group->gameObject, "Row", {100, 999});
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->padding = {0, 0, 5, 5};
    Child(row, "Short", {20, 30});
    Child(row, "Tall", {20, 40});
    GameObject* plain = Child(group->gameObject, "Plain", {100, 70});

    group->Arrange();
    // Both children take the inner width, 400 - 10 - 30 = 360. The row is 50 high, from 300 down
    // to 250, and the plain child, which has no group of its own, keeps its 70 below that.
    ExpectRect(InParent(*row->transform), {-190, 250, 360, 50}, "row");
    ExpectRect(InParent(*plain->transform), {-190, 180, 360, 70}, "plain");
}

TEST_F(LayoutTest, ControlledTextTakesItsPreferredSize) {
    auto* group = MakeGroup<HorizontalLayoutGroup>({900, 300});
    group->childControlWidth = true;
    group->spacing = 10;
    GameObject* label = Child(group->gameObject, "Label", {900, 80});
    auto* text = label->AddComponent<Text>();
    text->text = "Play";
    text->wrap = false;
    GameObject* icon = Child(group->gameObject, "Icon", {50, 50});

    const Vector2 preferred = text->GetPreferredSize();
    // The range makes sure that the text's natural width is clearly different from the 900 its
    // object starts with, so that the size check below can tell them apart.
    ASSERT_GT(preferred.x, 40.0f);
    ASSERT_LT(preferred.x, 400.0f);
    group->Arrange();
    EXPECT_NEAR(label->transform->GetSize().x, preferred.x, kTolerance);
    EXPECT_NEAR(label->transform->GetSize().y, 80, kTolerance);  // height not controlled
    // The icon follows the label's new width: the group's left edge at -450, then the label, then
    // the gap.
    EXPECT_NEAR(InParent(*icon->transform).x, -450 + preferred.x + 10, kTolerance);
}

TEST_F(LayoutTest, DisabledGroupLeavesChildrenAlone) {
    auto* group = MakeGroup<VerticalLayoutGroup>({400, 600});
    GameObject* a = Child(group->gameObject, "A", {80, 100});
    a->transform->anchoredPosition = {7, 8};
    group->SetEnabled(false);
    // The whole layout pass runs here instead of Arrange, since it is the pass that must skip a
    // disabled group.
    LayoutSystem::Run();
    EXPECT_EQ(a->transform->anchoredPosition, Vector2(7, 8));
}

// A list like a scroll view's: a content with a vertical group and a fitter, holding rows that
// are horizontal groups fitted to their items.
class ListLayoutTest : public LayoutTest {
protected:
    void SetUp() override {
        content_ = Child(canvas_, "Content", {600, 100});
        // Anchor and pivot both sit at the top centre, so the content keeps its top edge and grows
        // downwards when the fitter changes its height from the initial 100.
        content_->transform->SetAnchor({0.5f, 1}, {600, 100});
        content_->transform->pivot = {0.5f, 1};
        list_ = content_->AddComponent<VerticalLayoutGroup>();
        list_->padding = {20, 20, 20, 20};
        list_->spacing = 10;
        list_->childAlignment = ChildAlignment::UpperCenter;
        content_->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
    // Rows keep the default centre anchors, so their places depend on the fitted content height;
    // centred rows depend on their fitted widths.
    GameObject* AddRow(int items) {
        // The width of 100 is only a start value that the row's fitter replaces; the height stays
        // as given.
        GameObject* row = Child(content_, "Row", {100, kRowHeight});
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 4;
        row->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < items; ++i) Child(row, "Item", {50, 30});
        return row;
    }
    // The rows must be the active ones in child order, at least one of them, and all their items
    // must be active, as ChildCount supplies the expected width.
    void ExpectList(const std::vector<GameObject*>& rows) {
        const RectTransform& canvas = *canvas_->transform;
        const float rowsHeight = static_cast<float>(rows.size()) * kRowHeight;
        // Padding above and below, the rows and the gaps between them: three rows make 40 + 180 +
        // 20 = 240.
        EXPECT_NEAR(content_->transform->GetSize().y, 20 + 20 + rowsHeight + 10 * static_cast<float>(rows.size() - 1),
                    kTolerance);
        for (size_t r = 0; r < rows.size(); ++r) {
            const float items = static_cast<float>(rows[r]->ChildCount());
            // Three items make 3 * 50 + 2 * 4 = 158, centred on the canvas, so the row runs from
            // -79 to 79.
            const float width = items * 50 + (items - 1) * 4;
            // The canvas reaches up to 960, half of its 1920 units. The first row starts below the
            // padding of 20 and each further one 70 lower.
            const float top = 960 - 20 - static_cast<float>(r) * (kRowHeight + 10);
            ExpectRect(OnCanvas(*rows[r]->transform, canvas), {-width / 2, top - kRowHeight, width, kRowHeight},
                       "row " + std::to_string(r));
            for (size_t i = 0; i < rows[r]->ChildCount(); ++i) {
                ExpectRect(OnCanvas(*rows[r]->GetChild(i)->transform, canvas),
                           {-width / 2 + static_cast<float>(i) * 54, top - 30, 50, 30}, "item " + std::to_string(i));
            }
        }
    }

    static constexpr float kRowHeight = 60;
    GameObject* content_ = nullptr;
    VerticalLayoutGroup* list_ = nullptr;
};

TEST_F(ListLayoutTest, NestedGroupsAndFittersAreRightAfterOneFrame) {
    const std::vector<GameObject*> rows = {AddRow(1), AddRow(3), AddRow(2)};
    // One frame has to settle the whole chain: items set the row widths, rows set the content
    // height, and that height in turn moves the centre-anchored rows.
    host_.Step(1);
    ExpectList(rows);
}

TEST_F(ListLayoutTest, ForceRebuildLayoutImmediatePlacesNewRowsWithoutAFrame) {
    std::vector<GameObject*> rows = {AddRow(2), AddRow(2)};
    LayoutSystem::ForceRebuildLayoutImmediate(*content_->transform);
    ExpectList(rows);

    rows.push_back(AddRow(4));
    // The first row is hidden but stays a child of the content. It is taken off the expected list
    // because it should no longer hold a place, and the second row moves up.
    rows.front()->SetActive(false);
    rows.erase(rows.begin());
    LayoutSystem::ForceRebuildLayoutImmediate(*content_->transform);
    ExpectList(rows);
}

TEST_F(ListLayoutTest, FitterFollowsRowCountAndPadding) {
    for (int rows = 0; rows <= 4; ++rows) {
        if (rows > 0) Child(content_, "Row", {100, kRowHeight});
        LayoutSystem::ForceRebuildLayoutImmediate(*content_->transform);
        // Each pass adds one row to those already there. An empty list keeps just its padding of
        // 40, and the max stops it from counting a negative gap; one row gives 100, four give 40 +
        // 240 + 30 = 310.
        const float expected = 40 + kRowHeight * static_cast<float>(rows) + 10 * static_cast<float>(std::max(rows - 1, 0));
        EXPECT_NEAR(content_->transform->GetSize().y, expected, kTolerance) << rows << " rows";
    }
}

}  // namespace
