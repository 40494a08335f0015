#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(ClockTest, CalendarArithmetic) {
    const DateTime t{2024, 2, 28, 23, 30, 0};
    EXPECT_EQ(t.AddSeconds(3600).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(DateTime({2023, 12, 31, 23, 59, 59}).AddSeconds(1).ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromSeconds(DateTime{1999, 7, 4, 1, 2, 3}.ToSeconds()).ToString(), "1999-07-04 01:02:03");
    EXPECT_EQ(DateTime({2026, 12, 23}).DayOfWeek(), 3);  // a Wednesday
}

TEST(ClockTest, DateValidation) {
    struct Case {
        int y, m, d;
        bool valid;
    };
    const Case cases[] = {{2024, 2, 29, true}, {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
                          {0, 0, 0, false},    {2024, 13, 1, false}, {2024, 4, 31, false},  {2024, 12, 31, true}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::IsValidDate(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_FALSE(DateTime::Parse("2024-02-30").has_value());
    EXPECT_EQ(DateTime::Parse("2024-02-03 04:05:06")->minute, 5);
}

TEST(ClockTest, FixedClockCanBeAdvanced) {
    Clock::Set({2026, 1, 1, 12, 0, 0});
    Clock::Advance(86400);
    EXPECT_EQ(Clock::Now().ToString(), "2026-01-02 12:00:00");
    Clock::UseSystem();
    EXPECT_GT(Clock::Now().year, 2000);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndSeedable) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    Random::Seed(42);
    const int a = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(1.0f, 3.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 3.0f);
    }
}

}  // namespace
