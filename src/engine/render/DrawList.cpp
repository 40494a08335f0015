/*
 * Works out which pixels differ between two recorded frames, so that the rest need not be drawn
 * again. Add clips a call to a pixel rectangle, drops it if nothing is left, and hashes what it
 * draws. ComputeKeys later folds into that hash the calls lying underneath, which is possible only
 * once the list's order is known. DirtyRects pairs the keys of both lists, collects the bounds of
 * calls left without a partner and merges them into few disjoint rectangles. Changing a list drops
 * its keys, and the next comparison computes them again.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>

namespace engine {
namespace {

// Pixels around a call's own rectangle that filtering and edge rounding may still touch.
constexpr int kBoundsMargin = 2;
// More rectangles than this are merged pairwise, cheapest union first.
constexpr size_t kMaxRects = 8;
// Past this share of the target the whole target is redrawn in one go.
constexpr double kFullShare = 0.6;
// Changed calls whose areas add up past this many targets are taken as a change of everything
// without merging them.
constexpr double kOverlapShare = 4.0;

// Folds v into the running hash h. The result depends on the order of the calls, and a zero v
// still changes h, so a field that is zero keeps its place in the sequence.
uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h *= 0xff51afd7ed558ccdULL;
    return h ^ (h >> 33);
}

// A float's or double's bits as a number (memcpy: not every C++ library has std::bit_cast).
template <class Number>
uint64_t Bits(Number value) {
    // A float gives a 32-bit number, which leaves the upper half of the result zero; Content
    // relies on that to put two floats into one 64-bit word.
    std::conditional_t<sizeof(Number) == sizeof(uint32_t), uint32_t, uint64_t> bits;
    static_assert(std::is_floating_point_v<Number> && sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The casts to uint32_t keep a negative coordinate from spreading its sign over the upper 32 bits.
// A width of 2 and a height of 3 become 0x0000000200000003.
uint64_t Pack(const SDL_Rect& r) {
    return Mix(Mix(static_cast<uint32_t>(r.x), static_cast<uint32_t>(r.y)),
               (static_cast<uint64_t>(static_cast<uint32_t>(r.w)) << 32) | static_cast<uint32_t>(r.h));
}

uint64_t Pack(const SDL_Color& c) {
    return (static_cast<uint64_t>(c.r) << 24) | (static_cast<uint64_t>(c.g) << 16) | (static_cast<uint64_t>(c.b) << 8) | c.a;
}

// The vertices are the call's own, starting at index 0, not the list's pool. The texture counts by
// its serial instead of its address, and firstVertex is left out, so the same geometry hashes
// alike wherever it lands in the pool.
uint64_t Content(const DrawCommand& c, const SDL_Vertex* vertices) {
    uint64_t h = Mix(static_cast<uint64_t>(c.kind), c.textureSerial);
    h = Mix(h, Pack(c.src));
    h = Mix(h, (Bits(c.dst.x) << 32) | Bits(c.dst.y));
    h = Mix(h, (Bits(c.dst.w) << 32) | Bits(c.dst.h));
    h = Mix(h, Bits(c.angle));
    h = Mix(h, static_cast<uint64_t>(c.flip));
    h = Mix(h, Pack(c.color));
    h = Mix(h, c.clipped ? Pack(c.clip) : 0);
    for (uint32_t i = 0; i < c.vertexCount; ++i) {
        const SDL_Vertex& v = vertices[i];
        h = Mix(h, (Bits(v.position.x) << 32) | Bits(v.position.y));
        h = Mix(h, (Bits(v.tex_coord.x) << 32) | Bits(v.tex_coord.y));
        h = Mix(h, Pack(v.color));
    }
    return h;
}

// Whether two non-empty rectangles share a pixel (the merge asks it of every pair of calls, so it
// stays inline).
bool Intersects(const SDL_Rect& a, const SDL_Rect& b) {
    // Right and bottom edges are exclusive: a rectangle at x 0 of width 10 and one starting at x
    // 10 only touch, and are not merged.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect united;
    SDL_UnionRect(&a, &b, &united);
    return united;
}

// Widened before multiplying, so that the product is not computed in int.
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// The pixel rectangle covering [x0, x1] x [y0, y1] with the margin, within clip and the target;
// empty when nothing is left.
SDL_Rect Cover(double x0, double y0, double x1, double y1, const DrawCommand& c, int width, int height) {
    // Rounds outwards, then adds the margin: x from 10.3 to 20.2 becomes 8 to 23, a width of 15,
    // before the target and the clip cut it.
    int left = static_cast<int>(std::floor(std::max(x0, -1e6))) - kBoundsMargin;
    int top = static_cast<int>(std::floor(std::max(y0, -1e6))) - kBoundsMargin;
    int right = static_cast<int>(std::ceil(std::min(x1, 1e6))) + kBoundsMargin;
    int bottom = static_cast<int>(std::ceil(std::min(y1, 1e6))) + kBoundsMargin;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width);
    bottom = std::min(bottom, height);
    if (c.clipped) {
        left = std::max(left, c.clip.x);
        top = std::max(top, c.clip.y);
        right = std::min(right, c.clip.x + c.clip.w);
        bottom = std::min(bottom, c.clip.y + c.clip.h);
    }
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

SDL_Rect Bounds(const DrawCommand& c, const SDL_Vertex* vertices, int width, int height) {
    if (c.kind == DrawCommand::Kind::Geometry) {
        // Must come before vertices[0] is read, as there is none to read here.
        if (c.vertexCount == 0) return {};
        double x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
        for (uint32_t i = 1; i < c.vertexCount; ++i) {
            x0 = std::min<double>(x0, vertices[i].position.x);
            x1 = std::max<double>(x1, vertices[i].position.x);
            y0 = std::min<double>(y0, vertices[i].position.y);
            y1 = std::max<double>(y1, vertices[i].position.y);
        }
        return Cover(x0, y0, x1, y1, c, width, height);
    }
    // A copy turns about its centre.
    const double radians = c.angle * 3.14159265358979323846 / 180.0;
    // The absolute values give the half extents of the turned rectangle's upright box for any
    // quadrant: 100 x 20 turned by 90 degrees has halfW 10 and halfH 50. At angle 0 the box is the
    // rectangle itself.
    const double cosine = std::fabs(std::cos(radians)), sine = std::fabs(std::sin(radians));
    const double halfW = 0.5 * (c.dst.w * cosine + c.dst.h * sine);
    const double halfH = 0.5 * (c.dst.w * sine + c.dst.h * cosine);
    const double cx = c.dst.x + c.dst.w * 0.5, cy = c.dst.y + c.dst.h * 0.5;
    return Cover(cx - halfW, cy - halfH, cx + halfW, cy + halfH, c, width, height);
}

// Pixels shared by several rectangles count once for each of them, so the sum is the true covered
// area only after Merge.
long long TotalArea(const std::vector<SDL_Rect>& rects) {
    long long total = 0;
    for (const SDL_Rect& r : rects) total += Area(r);
    return total;
}

// Unites overlapping rectangles until none overlap, then the cheapest pairs until few are left.
void Merge(std::vector<SDL_Rect>& rects) {
    // Each round either returns or removes one rectangle, so the loop ends. It starts over after
    // every union because the larger rectangle may now overlap one that was already checked.
    for (;;) {
        bool merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!Intersects(rects[i], rects[j])) continue;
                rects[i] = Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
        if (merged) continue;
        if (rects.size() <= kMaxRects) return;
        size_t bestI = 0, bestJ = 1;
        // Negative means no pair seen yet. No real cost is negative, since the rectangles are
        // disjoint here and their union covers at least both areas: two 10 x 10 squares with a gap
        // of 10 between them in a row cost 300 - 200 = 100.
        long long bestCost = -1;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const long long cost = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        // bestJ is greater than bestI, so erasing it does not shift the united rectangle.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
}

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    keyed_ = false;
}

bool DrawList::Add(DrawCommand command, const SDL_Vertex* vertices, int vertexCount, int width, int height) {
    command.vertexCount = static_cast<uint32_t>(std::max(vertexCount, 0));
    // Bounds come first, so a call that touches no pixel is neither hashed nor stored.
    command.bounds = Bounds(command, vertices, width, height);
    if (command.bounds.w <= 0 || command.bounds.h <= 0) return false;
    command.content = Content(command, vertices);
    // An offset instead of a pointer, because the pool may move when it grows.
    command.firstVertex = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + command.vertexCount);
    commands_.push_back(command);
    keyed_ = false;
    return true;
}

// Compares only content hashes, in order and with equal length, so it needs no keys and takes one
// linear pass, unlike DirtyRects.
bool DrawList::SameAs(const DrawList& other) const {
    return std::equal(commands_.begin(), commands_.end(), other.commands_.begin(), other.commands_.end(),
                      [](const DrawCommand& a, const DrawCommand& b) { return a.content == b.content; });
}

// Compares each call with all earlier ones, so the cost grows with the square of the list's
// length; keyed_ spares a list that has not changed since. If overlapping calls A, B become B, A,
// A gains B underneath and B loses A, so both keys change. If they do not overlap, both keys stay
// as they were.
void DrawList::ComputeKeys() {
    if (keyed_) return;
    for (size_t i = 0; i < commands_.size(); ++i) {
        DrawCommand& c = commands_[i];
        uint64_t under = 0;
        for (size_t j = 0; j < i; ++j) {
            if (Intersects(commands_[j].bounds, c.bounds)) under = Mix(under, commands_[j].content);
        }
        c.key = Mix(c.content, under);
    }
    keyed_ = true;
}

std::vector<SDL_Rect> DrawList::DirtyRects(DrawList& previous, int width, int height) {
    const std::vector<SDL_Rect> everything{{0, 0, width, height}};
    const double full = static_cast<double>(width) * height;
    ComputeKeys();
    previous.ComputeKeys();

    // The calls of one list without a match in the other mark their bounds.
    std::vector<SDL_Rect> rects;
    // Each match uses up one count, so a call in one list pairs with at most one in the other.
    auto unmatched = [&rects](const DrawList& list, const DrawList& other) {
        std::unordered_map<uint64_t, int> available;
        for (const DrawCommand& c : other.commands_) ++available[c.key];
        for (const DrawCommand& c : list.commands_) {
            const auto it = available.find(c.key);
            if (it != available.end() && it->second > 0) {
                --it->second;
            } else {
                rects.push_back(c.bounds);
            }
        }
    };
    // Both directions are needed: a call that moved must be drawn at its new place, and what it
    // covered must be restored at the old one.
    unmatched(*this, previous);
    unmatched(previous, *this);
    // Overlapping changes count once each; far more than the target changed everywhere.
    if (static_cast<double>(TotalArea(rects)) > kOverlapShare * full) return everything;

    Merge(rects);
    // Growing a rectangle to hold one whole call can make it cut another or overlap a neighbour,
    // so this repeats until a pass changes nothing. Rectangles only grow, and the calls' bounds
    // lie within the target, so it ends. With no changes the loop is skipped and the result is
    // empty.
    for (bool grown = !rects.empty(); grown;) {
        grown = false;
        for (const DrawCommand& c : commands_) {
            if (!c.wholeOnly) continue;
            for (SDL_Rect& r : rects) {
                // A rectangle already holding the whole call is left alone; without that test
                // grown would be set on every pass.
                if (Intersects(r, c.bounds) && !Contains(r, c.bounds)) {
                    r = Union(r, c.bounds);
                    grown = true;
                }
            }
        }
        if (grown) Merge(rects);
        if (static_cast<double>(TotalArea(rects)) > kFullShare * full) return everything;
    }
    return rects;
}

}  // namespace engine
