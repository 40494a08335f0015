/*
 * Checks the in-place shuffle on vectors and a fixed-size array: elements are kept, a seed fixes
 * the order, and the orders come up evenly. The engine's random source is state shared by the
 * tests, so each one that shuffles more than one element seeds it first.
 */
#include "game/core/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(ListExtensionsTest, ListsOfNoneOrOneElementStayAsTheyAre) {
    std::vector<int> none;
    std::vector<int> one{7};
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListExtensionsTest, ShuffleIsAPermutationOfAnyIndexableList) {
    engine::Random::Seed(3);
    std::vector<std::string> words{"A", "B", "C", "D", "E", "F", "G", "H"};
    std::array<int, 6> numbers{1, 2, 3, 4, 5, 6};
    ListExtensions::Shuffle(words);
    ListExtensions::Shuffle(numbers);
    std::vector<std::string> sortedWords = words;
    std::sort(sortedWords.begin(), sortedWords.end());
    EXPECT_EQ(sortedWords, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G", "H"}));
    std::array<int, 6> sortedNumbers = numbers;
    std::sort(sortedNumbers.begin(), sortedNumbers.end());
    EXPECT_EQ(sortedNumbers, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(ListExtensionsTest, AFixedEngineSeedGivesTheSameOrder) {
    const auto shuffled = [](uint64_t seed) {
        // Seeding inside the lambda starts each call from the same state, whatever was drawn
        // before.
        engine::Random::Seed(seed);
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ListExtensions::Shuffle(list);
        return list;
    };
    EXPECT_EQ(shuffled(12345), shuffled(12345));
    EXPECT_NE(shuffled(12345), shuffled(54321));
    // The same order with every C++ library: the draws are the engine's own.
    EXPECT_EQ(shuffled(1), (std::vector<int>{0, 2, 4, 3, 6, 1, 8, 7, 9, 5}));
}

TEST(ListExtensionsTest, EachCallDrawsAFreshOrderAndEveryPermutationIsEquallyLikely) {
    engine::Random::Seed(99);
    constexpr int kShuffles = 6000;
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> list{0, 1, 2};
        ListExtensions::Shuffle(list);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    // Three elements have 6 orders, so each is expected 1000 times and may come up 880 to 1120
    // times. The fixed seed makes the outcome repeatable.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, kShuffles / 6, 120) << order[0] << order[1] << order[2];
}

}  // namespace
