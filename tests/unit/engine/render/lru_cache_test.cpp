#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LruCache.h"

using namespace engine;

namespace {

TEST(LruCacheTest, EvictsTheLeastRecentlyUsedPastEitherBound) {
    std::vector<int> released;
    LruCache<int> cache(3, 100, [&released](int& v) { released.push_back(v); });
    cache.Insert("a", 1, 10);
    cache.Insert("b", 2, 10);
    cache.Insert("c", 3, 10);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("d", 4, 10);
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.Count(), 3u);

    cache.Insert("big", 5, 85);  // over the cost bound: "c" then "a" go
    EXPECT_EQ(released, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(*cache.Find("d"), 4);
    EXPECT_EQ(*cache.Find("big"), 5);

    cache.Insert("huge", 6, 1000);  // larger than the bound on its own: kept, everything else goes
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(*cache.Find("huge"), 6);
    cache.Clear();
    EXPECT_EQ(released, (std::vector<int>{2, 3, 1, 4, 5, 6}));
    EXPECT_EQ(cache.Count(), 0u);
}

// Held values (say, in use by the frame being drawn) stay however far past the bounds; once no
// longer held they go at the next insertion.
TEST(LruCacheTest, KeepsHeldValuesPastTheBounds) {
    std::vector<int> released;
    int heldFrom = 0;  // values from this one up are held
    LruCache<int> cache(100, 30, [&released](int& v) { released.push_back(v); },
                        [&heldFrom](const int& v) { return v >= heldFrom; });
    for (int v = 1; v <= 5; ++v) cache.Insert(std::to_string(v), v, 10);
    EXPECT_TRUE(released.empty());
    EXPECT_EQ(cache.Cost(), 50u);
    heldFrom = 3;
    cache.Insert("6", 6, 10);
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    EXPECT_TRUE(cache.Contains("3"));
    EXPECT_EQ(cache.Cost(), 40u);
}

TEST(LruCacheTest, ReleasesWhatItHoldsWhenDestroyed) {
    int released = 0;
    {
        LruCache<int> cache(10, 10, [&released](int&) { ++released; });
        cache.Insert("a", 1, 1);
        cache.Insert("b", 2, 1);
    }
    EXPECT_EQ(released, 2);
}

}  // namespace
