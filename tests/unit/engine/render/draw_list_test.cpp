/*
 * Checks how a DrawList compares itself with the previous frame's list and reports which
 * rectangles of a 200x100 target need redrawing. ListOf turns short Piece descriptions into draw
 * commands, DirtyRects is called on the newer list with the older one as argument, and Covers
 * probes single pixels of the result. Probing pixels leaves DirtyRects free to split or merge
 * rectangles as it likes, within the limits the tests set.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kW = 200;
constexpr int kH = 100;

// A flat rectangle, or a copy of texture serial when serial is not 0 (stretched: redrawn whole).
struct Piece {
    float x, y, w, h;
    uint64_t serial = 0;
    bool stretched = false;
};

DrawList ListOf(const std::vector<Piece>& pieces) {
    DrawList list;
    for (const Piece& p : pieces) {
        DrawCommand c;
        // Serial 0 selects a fill, so pieces meant as copies need a nonzero serial.
        c.kind = p.serial != 0 ? DrawCommand::Kind::Copy : DrawCommand::Kind::Fill;
        c.textureSerial = p.serial;
        c.dst = {p.x, p.y, p.w, p.h};
        c.color = {255, 255, 255, 255};
        c.wholeOnly = p.stretched;
        list.Add(c, nullptr, 0, kW, kH);
    }
    return list;
}

bool Covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    for (const SDL_Rect& r : rects) {
        // Right and bottom edges are exclusive: a piece at x 10 with width 20 covers 10 to 29.
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    }
    return false;
}

const Piece kBackground{0, 0, kW, kH, 1};
const Piece kA{10, 10, 20, 20, 2};
const Piece kB{20, 20, 20, 20, 3};  // overlaps kA
const Piece kC{150, 60, 20, 20, 4};  // apart from both

TEST(DrawListTest, ChangesMarkTheirOldAndNewPixelsOnly) {
    struct Case {
        std::string name;
        std::vector<Piece> before, after;
        std::vector<std::pair<int, int>> dirty, clean;
    };
    // In "moved", x 10 belongs only to the old place and x 31 only to the new one, so both must be
    // dirty. kA and kB share pixels 20 to 29 each way, so swapping them changes (25, 25), while
    // swapping kA and kC changes no pixel. In the last case kC moves by 2 over a wholeOnly piece,
    // which dirties that piece to its far corners.
    const std::vector<Case> cases = {
        {"unchanged", {kBackground, kA, kC}, {kBackground, kA, kC}, {}, {{15, 15}, {160, 70}}},
        {"moved", {kBackground, kA, kC}, {kBackground, {12, 10, 20, 20, 2}, kC}, {{10, 15}, {31, 15}}, {{160, 70}, {100, 50}}},
        {"added", {kBackground, kA}, {kBackground, kA, kC}, {{160, 70}}, {{15, 15}}},
        {"removed", {kBackground, kA, kC}, {kBackground, kA}, {{160, 70}}, {{15, 15}}},
        {"overlapping pair swapped", {kBackground, kA, kB}, {kBackground, kB, kA}, {{25, 25}}, {{160, 70}}},
        {"apart pair swapped", {kBackground, kA, kC}, {kBackground, kC, kA}, {}, {{15, 15}, {160, 70}}},
        {"under a stretched piece", {kBackground, {100, 0, 100, 100, 5, true}, kC},
         {kBackground, {100, 0, 100, 100, 5, true}, {152, 60, 20, 20, 4}}, {{105, 5}, {195, 95}}, {{50, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList before = ListOf(c.before);
        DrawList after = ListOf(c.after);
        const std::vector<SDL_Rect> rects = after.DirtyRects(before, kW, kH);
        // Order counts here: the swapped apart pair has nothing to redraw, yet the lists are not
        // the same.
        EXPECT_EQ(after.SameAs(before), c.name == "unchanged");
        for (const auto& [x, y] : c.dirty) EXPECT_TRUE(Covers(rects, x, y)) << x << "," << y;
        for (const auto& [x, y] : c.clean) EXPECT_FALSE(Covers(rects, x, y)) << x << "," << y;
        for (size_t i = 0; i < rects.size(); ++i) {
            // No pixel may be reported twice, so each pair of rectangles is checked for overlap.
            for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j])) << "rectangles overlap";
        }
    }
}

TEST(DrawListTest, ManySmallChangesMergeToFewRectanglesAndAWideChangeRedrawsEverything) {
    std::vector<Piece> before{kBackground}, after{kBackground};
    // Squares 4 wide stand 6 apart and move down by 2, leaving 30 separate changes over rows 40 to
    // 45. Serials start at 10 to stay clear of 0 and the background's 1.
    for (int i = 0; i < 30; ++i) {
        before.push_back({static_cast<float>(i * 6), 40, 4, 4, static_cast<uint64_t>(10 + i)});
        after.push_back({static_cast<float>(i * 6), 42, 4, 4, static_cast<uint64_t>(10 + i)});
    }
    DrawList a = ListOf(before), b = ListOf(after);
    const std::vector<SDL_Rect> merged = b.DirtyRects(a, kW, kH);
    EXPECT_LE(merged.size(), 8u);
    // Row 45 is the last row of the new position, so merging must not lose the edge.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(Covers(merged, i * 6 + 2, 45));

    // The added piece covers 150 x 90 = 13500 of 20000 pixels, about two thirds, and the answer
    // becomes one rectangle of the full target.
    DrawList wide = ListOf({kBackground, {0, 0, 150, 90, 6}});
    DrawList plain = ListOf({kBackground});
    const std::vector<SDL_Rect> everything = wide.DirtyRects(plain, kW, kH);
    ASSERT_EQ(everything.size(), 1u);
    EXPECT_EQ(everything[0].w, kW);
    EXPECT_EQ(everything[0].h, kH);
}

TEST(DrawListTest, ACallOutsideTheTargetOrItsClipIsDropped) {
    DrawList list;
    DrawCommand outside;
    outside.dst = {300, 10, 10, 10};
    EXPECT_FALSE(list.Add(outside, nullptr, 0, kW, kH));
    DrawCommand clippedAway;
    clippedAway.dst = {10, 10, 10, 10};
    clippedAway.clipped = true;
    // Both the destination and the clip lie inside the target but do not meet, so only their
    // intersection being empty can cause the drop.
    clippedAway.clip = {50, 50, 10, 10};
    EXPECT_FALSE(list.Add(clippedAway, nullptr, 0, kW, kH));
    EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
