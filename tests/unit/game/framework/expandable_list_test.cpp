/*
 * Tests a scrolling list that keeps a placeholder for every record but real rows only where
 * placeholders meet the viewport. The fixture builds the viewport, the content and a list of equal
 * rows, then steps the test host so layout and scrolling take effect. Tests move the content by
 * position, drag or fling, or open and close rows, and afterwards compare rows with placeholders
 * in world space. Opening and closing are animated, so those tests run FinishAnimation before they
 * measure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/ExpandableListHandler.h"
#include "game/framework/ExpandableListItem.h"
#include "support/TestHost.h"

namespace {

constexpr float kRowHeight = 200.0f;
constexpr float kViewHeight = 600.0f;  // three closed rows
constexpr float kDuration = 0.3f;
constexpr int kRecords = 100;
// 100 * 200 - 600 = 19400. An open row makes the content taller and moves the real limit past
// this.
constexpr float kEnd = kRecords * kRowHeight - kViewHeight;  // the closed list's last scroll position
constexpr float kTolerance = 0.5f;                          // canvas units

// A row that records what the list asks of it.
class TestRow final : public ExpandableListItem<int> {
public:
    // The list should call this once per row object, while Setup runs again whenever the object is
    // bound to a record.
    void Initialize(const int& record) override {
        ++initializeCalls;
        initializedWith = record;
    }
    void Setup(const int& record, bool isExpanded) override {
        ++setupCalls;
        shown = record;
        setupExpanded = isExpanded;
    }
    void Collapsed() override { ++collapsedCalls; }
    void Removed() override { ++removedCalls; }

    int initializeCalls = 0;
    int initializedWith = -1;
    int setupCalls = 0;
    int shown = -1;
    bool setupExpanded = false;
    int collapsedCalls = 0;
    int removedCalls = 0;
};

// A canvas with a masked viewport of three rows over a content laid out top to bottom, and a list
// of kRecords records on it. The viewport sits at the screen's centre: 500 x 300 pixels.
class ExpandableListTest : public ::testing::Test {
protected:
    // The order matters: the list needs the content and scroll view to exist, and OnItemCreated
    // must be set before Setup creates the first rows.
    ExpandableListTest() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();

        engine::GameObject* view = engine::GameObject::Create("Viewport", canvas);
        view->transform->SetAnchor({0.5f, 0.5f}, {1000.0f, kViewHeight});
        view->AddComponent<engine::Image>();  // catches the drags
        view->AddComponent<engine::RectMask>();
        viewport = view->transform;

        engine::GameObject* box = engine::GameObject::Create("Content", view);
        // Anchored and pivoted at the viewport's top edge, so anchoredPosition.y is the distance
        // scrolled: 0 shows the first row, and larger values move the content up.
        box->transform->anchorMin = {0.0f, 1.0f};
        box->transform->anchorMax = {1.0f, 1.0f};
        box->transform->pivot = {0.5f, 1.0f};
        box->transform->sizeDelta = {0.0f, 0.0f};
        box->AddComponent<engine::VerticalLayoutGroup>()->childControlWidth = true;
        // Makes the content height follow the placeholders, so the scroll range grows and shrinks
        // with an open row.
        box->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        content = box->transform;

        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->viewport = viewport;

        const engine::Prefab rowTemplate("Row", [](engine::GameObject& root) {
            // The list takes its item size from this template, which
            // SetupLaysOutOnePlaceholderPerRecordAndFillsTheTop checks through ListItemSize.
            root.transform->sizeDelta = {1000.0f, kRowHeight};
            root.AddComponent<TestRow>();
        });
        std::vector<int> records(kRecords);
        std::iota(records.begin(), records.end(), 0);
        list = std::make_unique<ExpandableListHandler<int>>(records, rowTemplate, content, scroll, kDuration);
        list->OnItemCreated = [this](ExpandableListItem<int>* row) {
            ++created;
            // Creation is reported before the row gets its record, so the count must still be 0
            // here.
            EXPECT_EQ(dynamic_cast<TestRow*>(row)->initializeCalls, 0);  // before Initialize
        };
        list->Setup();
        host.Step();
    }

    // Null when the record has no row at the moment, which is normal for records out of view.
    // Check it before use after any scroll.
    TestRow* Row(int index) const { return dynamic_cast<TestRow*>(list->ItemAt(index)); }
    float ContentY() const { return content->anchoredPosition.y; }
    float ContentHeight() const { return content->GetRect().height; }

    std::vector<engine::RectTransform*> Placeholders() const {
        std::vector<engine::RectTransform*> out;
        for (const auto& child : content->gameObject->Children()) {
            // Placeholders are recognised by name and taken in child order, so position i in the
            // result stands for record i.
            if (child->name == "list_item") out.push_back(child->transform);
        }
        return out;
    }
    // Has no range check; the index must be below the number of placeholders.
    engine::RectTransform* Placeholder(int index) const { return Placeholders()[static_cast<size_t>(index)]; }

    // World y range of a rectangle: bottom, top.
    static std::pair<float, float> WorldYRange(const engine::RectTransform& rect) {
        engine::Vector2 corners[4];
        rect.GetWorldCorners(corners);
        // Corner 0 is bottom left and corner 1 top left, so their y values are the two ends of the
        // range.
        return {corners[0].y, corners[1].y};
    }
    static float CanvasUnits(float world) { return world / engine::Canvas::kWorldUnitsPerCanvasUnit; }

    // Where a placeholder's centre sits below the viewport's top, in canvas units.
    float CentreBelowViewTop(int index) const {
        const auto [bottom, top] = WorldYRange(*Placeholder(index));
        // World y grows upwards, so top minus centre is positive for a centre below the viewport's
        // top.
        return CanvasUnits(WorldYRange(*viewport).second - (bottom + top) / 2.0f);
    }

    // Rows sit exactly on the placeholders that overlap the viewport, each showing its own record.
    // Returns the number of rows.
    int ExpectRowsOnVisiblePlaceholdersOnly() const {
        const auto [viewBottom, viewTop] = WorldYRange(*viewport);
        const float epsilon = 1e-4f;
        const std::vector<engine::RectTransform*> placeholders = Placeholders();
        int live = 0;
        for (size_t i = 0; i < placeholders.size(); ++i) {
            const auto [bottom, top] = WorldYRange(*placeholders[i]);
            // A placeholder that only touches a viewport edge is neither visible nor clearly
            // hidden, and may have a row or not. At scroll 0, row 3 starts exactly at the lower
            // edge, so rounding cannot fail the check.
            const bool visible = bottom < viewTop - epsilon && top > viewBottom + epsilon;
            const bool clearlyHidden = bottom > viewTop + epsilon || top < viewBottom - epsilon;
            TestRow* row = Row(static_cast<int>(i));
            if (visible) {
                EXPECT_NE(row, nullptr) << "no row on visible placeholder " << i << " at " << ContentY();
                // Leaves this placeholder out of the count and avoids reading through null; the
                // failure is already recorded.
                if (row == nullptr) continue;
                EXPECT_EQ(row->Index, static_cast<int>(i));
                EXPECT_EQ(row->shown, static_cast<int>(i));
            }
            if (clearlyHidden) {
                EXPECT_EQ(row, nullptr) << "row left on hidden placeholder " << i << " at " << ContentY();
            }
            if (row != nullptr) ++live;
            // Catches a reused row that was put on a placeholder without the former one being
            // taken off.
            EXPECT_LE(placeholders[i]->gameObject->ChildCount(), 1u);
        }
        return live;
    }
    // With every row closed, three rows fill the view, four when it cuts two of them.
    void ExpectThreeOrFourRows() const {
        // 600 / 200 gives three rows when aligned. At scroll 73 the view spans 73 to 673 and
        // touches rows 0 to 3, which makes four.
        const int live = ExpectRowsOnVisiblePlaceholdersOnly();
        EXPECT_GE(live, 3);
        EXPECT_LE(live, 4);
    }

    // Steps until the open or close animation is over (and a few frames more), checking on every
    // frame that the content stays within its scroll limits.
    void FinishAnimation() {
        // An ASSERT here leaves only this helper, so the calling test still runs on after a
        // failure.
        ASSERT_TRUE(list->IsExpandingOrCollapsing());
        EXPECT_FALSE(scroll->IsEnabled());
        // The limit of 60 frames turns an animation that never ends into a failure instead of a
        // hang.
        for (int frame = 0; frame < 60 && list->IsExpandingOrCollapsing(); ++frame) {
            host.Step();
            EXPECT_GE(ContentY(), -kTolerance);
            // The limit is worked out anew each frame because the content height changes while a
            // row opens or closes.
            EXPECT_LE(ContentY(), ContentHeight() - kViewHeight + kTolerance);
        }
        ASSERT_FALSE(list->IsExpandingOrCollapsing());
        EXPECT_TRUE(scroll->IsEnabled());
        const float settled = ContentY();
        // With the scroll view enabled again, a final position outside its limits would drift back
        // during these frames.
        host.Step(5);
        EXPECT_NEAR(ContentY(), settled, kTolerance) << "the scroll view pulled the content back";
    }

    void ScrollTo(float y) {
        // Moves the content directly, without input or limits; the frame that follows lets the
        // list notice and rebind its rows.
        content->anchoredPosition.y = y;
        host.Step();
    }

    // Declared first so that it exists before any object is created and is destroyed last, after
    // the list.
    testing_support::TestHost host;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::unique_ptr<ExpandableListHandler<int>> list;
    int created = 0;
};

TEST_F(ExpandableListTest, SetupLaysOutOnePlaceholderPerRecordAndFillsTheTop) {
    EXPECT_EQ(list->ListItemSize(), (engine::Vector2{1000.0f, kRowHeight}));
    EXPECT_EQ(Placeholders().size(), static_cast<size_t>(kRecords));
    EXPECT_NEAR(ContentHeight(), kRecords * kRowHeight, kTolerance);
    EXPECT_EQ(list->TopItemIndex(), 0);
    EXPECT_EQ(list->BottomItemIndex(), 2);
    // Row 3 lies just below the view, so three rows are enough at the start.
    EXPECT_EQ(created, 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Row(i), nullptr);
        EXPECT_EQ(Row(i)->initializedWith, i);
        EXPECT_EQ(Row(i)->ExpandableListHandler, list.get());
        EXPECT_EQ(Row(i)->RectT()->anchorMin, (engine::Vector2{0.0f, 0.0f}));
        EXPECT_EQ(Row(i)->RectT()->anchorMax, (engine::Vector2{1.0f, 1.0f}));
        EXPECT_EQ(Row(i)->RectT()->sizeDelta, (engine::Vector2{0.0f, 0.0f}));
    }
    EXPECT_EQ(Row(3), nullptr);
    ExpectThreeOrFourRows();
}

TEST_F(ExpandableListTest, SteppedScrollingEndToEndKeepsThreeOrFourRows) {
    // 73 does not divide 200, so the steps meet the row edges at many offsets. They stop at 19345,
    // which is why the end is then visited explicitly; the way back stops at 17 for the same
    // reason.
    for (float y = 0.0f; y <= kEnd; y += 73.0f) {
        ScrollTo(y);
        ExpectThreeOrFourRows();
    }
    ScrollTo(kEnd);
    ExpectThreeOrFourRows();
    EXPECT_EQ(list->BottomItemIndex(), kRecords - 1);
    for (float y = kEnd; y >= 0.0f; y -= 91.0f) {
        ScrollTo(y);
        ExpectThreeOrFourRows();
    }
    ScrollTo(0.0f);
    EXPECT_EQ(list->TopItemIndex(), 0);
    // Four objects serve all 100 records, so rows must be reused and not created while scrolling.
    EXPECT_LE(created, 4);
    // Every row was made once and initialised once.
    for (int i = list->TopItemIndex(); i <= list->BottomItemIndex(); ++i) EXPECT_EQ(Row(i)->initializeCalls, 1);
}

TEST_F(ExpandableListTest, DraggingEndToEndKeepsThreeOrFourRows) {
    // Without inertia the content stays where the finger leaves it, so each drag moves a bounded
    // distance.
    scroll->inertia = false;
    // Finger drags up over the viewport (screen pixels, origin bottom-left; 2 canvas units a pixel).
    const float x = 270.0f;
    int drags = 0;
    // A drag covers 280 pixels, at most 560 canvas units, so 19400 units take about 35 drags. The
    // cap of 100 only stops a list that no longer moves.
    while (ContentY() < kEnd - kTolerance && drags < 100) {
        engine::Input::InjectPointerDown({x, 340.0f});
        host.Step();
        for (float y = 360.0f; y <= 620.0f; y += 20.0f) {
            engine::Input::InjectPointerMove({x, y});
            host.Step();
            ExpectThreeOrFourRows();
        }
        engine::Input::InjectPointerUp({x, 620.0f});
        host.Step();
        ++drags;
    }
    EXPECT_NEAR(ContentY(), kEnd, kTolerance);
    EXPECT_EQ(list->BottomItemIndex(), kRecords - 1);
    EXPECT_LE(created, 4);
}

TEST_F(ExpandableListTest, FlingPastEveryRowLeavesNoneBehind) {
    struct Case {
        const char* name;
        float startY;
        float velocity;  // canvas units per second; one frame covers well over the view
    };
    for (const Case& c : {Case{"down", 0.0f, 90000.0f}, Case{"up", 12000.0f, -90000.0f}}) {
        SCOPED_TRACE(c.name);
        ScrollTo(c.startY);
        ExpectThreeOrFourRows();
        const int topBefore = list->TopItemIndex();
        scroll->velocity = {0.0f, c.velocity};
        host.Step();
        // At most four rows are live, so a move of more than four indices means no old row is
        // still in view and every one must be taken off or rebound in a single frame.
        EXPECT_GT(std::fabs(static_cast<float>(list->TopItemIndex() - topBefore)), 4.0f);
        ExpectThreeOrFourRows();
        // Follows the fling as it slows down, checking each frame until the scroll view brings the
        // speed to zero.
        while (scroll->velocity.y != 0.0f) {
            host.Step();
            ExpectThreeOrFourRows();
        }
    }
    // A jump of the content straight to a far position does the same.
    ScrollTo(15000.0f);
    ExpectThreeOrFourRows();
    // 15000 / 200 = 75, exactly aligned, so rows 75 to 77 fill the view and no fourth one is cut.
    EXPECT_EQ(list->TopItemIndex(), 75);
    EXPECT_EQ(list->BottomItemIndex(), 77);
    EXPECT_LE(created, 4);
}

TEST_F(ExpandableListTest, OpeningARowScrollsItIntoTheMiddleWithinTheLimits) {
    struct Case {
        const char* name;
        float startY;
        int index;
        float extra;
        float expectedY;
    };
    // The target is the open row's centre minus half the view, kept within the scroll limits. Row
    // 2 starts at 400 and grows to 500: 400 + 250 - 300 = 350. Row 0 would give -50 and stops at
    // 0. The last row would give 19750 but the content ends at 19700. With 700 extra the row is
    // 900 tall, more than the view, so its top at 400 is used.
    const Case cases[] = {
        {"first row at the top stays at the top", 0.0f, 0, 300.0f, 0.0f},
        {"a middle row is centred", 0.0f, 2, 300.0f, 350.0f},
        {"a row taller than the view shows its top", 0.0f, 2, 700.0f, 400.0f},
        {"the last row stops at the end", kEnd, kRecords - 1, 300.0f, kEnd + 300.0f},
        {"the row before it is centred", kEnd, kRecords - 2, 300.0f, kEnd + 150.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the row left open by the case before, so each case starts from equal heights.
        list->Reset();
        ScrollTo(c.startY);
        ASSERT_NE(Row(c.index), nullptr);
        Row(c.index)->Expand(c.extra);
        EXPECT_EQ(list->ExpandedItemIndex(), c.index);
        EXPECT_TRUE(Row(c.index)->IsExpanded);
        FinishAnimation();
        EXPECT_NEAR(ContentY(), c.expectedY, kTolerance);
        EXPECT_NEAR(Placeholder(c.index)->sizeDelta.y, kRowHeight + c.extra, kTolerance);
        EXPECT_NEAR(ContentHeight(), kRecords * kRowHeight + c.extra, kTolerance);
        ExpectRowsOnVisiblePlaceholdersOnly();
    }
}

TEST_F(ExpandableListTest, OpeningAnotherRowClosesTheOpenOneAndCountsItsReturn) {
    Row(2)->Expand(300.0f);
    FinishAnimation();
    ASSERT_NEAR(ContentY(), 350.0f, kTolerance);
    ScrollTo(900.0f);  // rows 3 to 5 in view
    ASSERT_NE(Row(5), nullptr);

    // Row 2 is still open above, which puts row 5 at 1300. Centring it there would give 1250, but
    // row 2 gives back 300 as it closes, so the scroll must end at 950.
    Row(5)->Expand(300.0f);
    FinishAnimation();
    EXPECT_EQ(list->ExpandedItemIndex(), 5);
    EXPECT_NEAR(Placeholder(2)->sizeDelta.y, kRowHeight, kTolerance);
    EXPECT_NEAR(Placeholder(5)->sizeDelta.y, kRowHeight + 300.0f, kTolerance);
    // Row 5 (1000 to 1500 below the top once row 2 is closed) is centred in the view.
    EXPECT_NEAR(ContentY(), 950.0f, kTolerance);
    EXPECT_NEAR(CentreBelowViewTop(5), kViewHeight / 2.0f, kTolerance);
    EXPECT_TRUE(Row(5)->IsExpanded);
    // The view now spans 950 to 1550, and the closed row 2 ends at 600.
    EXPECT_EQ(Row(2), nullptr);
    ExpectRowsOnVisiblePlaceholdersOnly();
}

TEST_F(ExpandableListTest, ClosingTheOpenRowScrollsBackAndReportsIt) {
    Row(2)->Expand(300.0f);
    FinishAnimation();
    TestRow* row = Row(2);
    row->Collapse();
    // The list forgets the open row as soon as closing starts, while Collapsed is reported only
    // when the animation is over.
    EXPECT_EQ(list->ExpandedItemIndex(), -1);
    EXPECT_FALSE(row->IsExpanded);
    EXPECT_EQ(row->collapsedCalls, 0);
    FinishAnimation();
    EXPECT_EQ(row->collapsedCalls, 1);
    EXPECT_NEAR(Placeholder(2)->sizeDelta.y, kRowHeight, kTolerance);
    // The closed row spans 400 to 600, so 500 - 300 = 200.
    EXPECT_NEAR(ContentY(), 200.0f, kTolerance);  // row 2 centred at its closed height
    EXPECT_NEAR(ContentHeight(), kRecords * kRowHeight, kTolerance);
    ExpectRowsOnVisiblePlaceholdersOnly();
}

TEST_F(ExpandableListTest, RequestsDuringAnAnimationAreIgnored) {
    Row(2)->Expand(300.0f);
    // Three frames put the list inside the 0.3 second animation, as the next line confirms.
    host.Step(3);
    ASSERT_TRUE(list->IsExpandingOrCollapsing());
    Row(1)->Expand(300.0f);
    Row(2)->Collapse();
    // Neither opening row 1 nor closing row 2 took hold, and neither may be queued for later,
    // which the checks after the animation show.
    EXPECT_EQ(list->ExpandedItemIndex(), 2);
    FinishAnimation();
    EXPECT_EQ(list->ExpandedItemIndex(), 2);
    EXPECT_NEAR(Placeholder(1)->sizeDelta.y, kRowHeight, kTolerance);
    EXPECT_NEAR(Placeholder(2)->sizeDelta.y, kRowHeight + 300.0f, kTolerance);
    EXPECT_NEAR(ContentY(), 350.0f, kTolerance);
    // A request for a row that is not open closes nothing.
    list->CollapseListItem(4, false);
    EXPECT_FALSE(list->IsExpandingOrCollapsing());
}

TEST_F(ExpandableListTest, AScrolledOutOpenRowComesBackOpen) {
    Row(2)->Expand(300.0f);
    FinishAnimation();
    // Far enough that row 2 loses its row object, so the open state has to live in the list and
    // not in the row.
    ScrollTo(5000.0f);
    ExpectRowsOnVisiblePlaceholdersOnly();
    ScrollTo(0.0f);
    ExpectRowsOnVisiblePlaceholdersOnly();
    ASSERT_NE(Row(2), nullptr);
    EXPECT_TRUE(Row(2)->IsExpanded);
    EXPECT_TRUE(Row(2)->setupExpanded);
    // Row objects are reused, so one that showed an open record must be told that its new record
    // is closed.
    EXPECT_FALSE(Row(1)->setupExpanded);
}

TEST_F(ExpandableListTest, ResetReturnsToTheTopWithEveryRowClosed) {
    Row(2)->Expand(300.0f);
    FinishAnimation();
    ScrollTo(8000.0f);
    std::vector<TestRow*> away;
    // Collected before Reset, because ItemAt no longer leads to these objects afterwards.
    for (int i = list->TopItemIndex(); i <= list->BottomItemIndex(); ++i) away.push_back(Row(i));
    list->Reset();
    EXPECT_EQ(ContentY(), 0.0f);
    EXPECT_EQ(list->ExpandedItemIndex(), -1);
    EXPECT_NEAR(Placeholder(2)->sizeDelta.y, kRowHeight, kTolerance);
    // At least one, since the same objects may already have been taken off records during earlier
    // scrolling.
    for (TestRow* row : away) EXPECT_GE(row->removedCalls, 1);
    // Content height is measured after a frame, once layout has seen the closed row.
    host.Step();
    EXPECT_NEAR(ContentHeight(), kRecords * kRowHeight, kTolerance);
    EXPECT_FALSE(Row(2)->setupExpanded);
    ExpectThreeOrFourRows();
}

TEST_F(ExpandableListTest, RefreshBindsOnlyTheRowsInView) {
    // Row 0's count stands for all three, since they were bound equally often so far. Refresh must
    // call Setup exactly once more on each.
    const int before = Row(0)->setupCalls;
    list->Refresh();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Row(i)->setupCalls, before + 1);
}

TEST_F(ExpandableListTest, RowsOutlivingTheirListIgnoreRequests) {
    TestRow* row = Row(1);
    // Destroying the list clears the rows' pointer to it but leaves rows and placeholders in the
    // scene, so a row must cope with having no list.
    list.reset();
    EXPECT_EQ(row->ExpandableListHandler, nullptr);
    row->Expand(300.0f);
    host.Step();
    EXPECT_NEAR(Placeholder(1)->sizeDelta.y, kRowHeight, kTolerance);
}

}  // namespace
