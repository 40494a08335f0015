/*
 * Checks calendar arithmetic, the settable clock and the seeded random numbers against fixed
 * values. Clock and Random are used through static calls, so their state carries over from one
 * test to the next: tests that fix the clock hand it back to the system at the end, and random
 * tests seed before they draw.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

TEST(ClockTest, CalendarArithmetic) {
    const DateTime t{2024, 2, 28, 23, 30, 0};
    // 2024 is a leap year, so an hour after 23:30 on 28 February is the 29th, not 1 March.
    EXPECT_EQ(t.AddSeconds(3600).ToString(), "2024-02-29 00:30:00");
    EXPECT_EQ(DateTime({2023, 12, 31, 23, 59, 59}).AddSeconds(1).ToString(), "2024-01-01 00:00:00");
    EXPECT_EQ(DateTime::FromSeconds(DateTime{1999, 7, 4, 1, 2, 3}.ToSeconds()).ToString(), "1999-07-04 01:02:03");
    // Days count from Sunday as 0, which makes Wednesday 3.
    EXPECT_EQ(DateTime({2026, 12, 23}).DayOfWeek(), 3);  // a Wednesday
}

TEST(ClockTest, DateValidation) {
    struct Case {
        int y, m, d;
        bool valid;
    };
    // A century is a leap year only when 400 divides it: 2000 has a 29 February, 1900 does not.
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

TEST(ClockTest, TicksAndFileTimesOfKnownInstants) {
    struct Case {
        DateTime time;
        long long ticks;
        long long fileTime;
    };
    // Both scales count units of 100 nanoseconds, ticks from year 1 and file times from 1601, so
    // each row's two numbers differ by 504'911'232'000'000'000. Times before 1601 have negative
    // file times. The last row is one tick before 1970 and shows that a full subsecond part does
    // not round up.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0, -504'911'232'000'000'000},
        {{1601, 1, 1, 0, 0, 0}, 504'911'232'000'000'000, 0},
        {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000, 116'444'736'000'000'000},
        {{2024, 1, 1, 0, 0, 0}, 638'396'640'000'000'000, 133'485'408'000'000'000},
        {{2024, 1, 1, 0, 0, 0, 1}, 638'396'640'000'000'001, 133'485'408'000'000'001},
        {{1969, 12, 31, 23, 59, 59, 9'999'999}, 621'355'967'999'999'999, 116'444'735'999'999'999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.time.ToTicks(), c.ticks) << c.time.ToString();
        EXPECT_EQ(c.time.ToFileTime(), c.fileTime) << c.time.ToString();
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.time) << c.time.ToString();
        EXPECT_EQ(DateTime::FromFileTime(c.fileTime), c.time) << c.time.ToString();
    }
}

TEST(ClockTest, UtcFollowsTheFixedZoneOffset) {
    // At five hours behind UTC, 21:30 local is 02:30 on the next day in UTC.
    Clock::SetUtcOffset(-5 * 3600);
    Clock::Set({2026, 1, 1, 21, 30, 0});
    EXPECT_EQ(Clock::UtcNow().ToString(), "2026-01-02 02:30:00");
    EXPECT_EQ(Clock::ToLocal({2026, 1, 2, 2, 30, 0}).ToString(), "2026-01-01 21:30:00");
    Clock::SetUtcOffset(2 * 3600);
    Clock::SetUtc({2026, 3, 1, 23, 0, 0, 42});
    // NowPrecise keeps the 42 ticks below the second and Now drops them.
    EXPECT_EQ(Clock::NowPrecise(), (DateTime{2026, 3, 2, 1, 0, 0, 42}));
    EXPECT_EQ(Clock::Now().subsecondTicks, 0);
    EXPECT_EQ(Clock::ToUtc(Clock::NowPrecise()), (DateTime{2026, 3, 1, 23, 0, 0, 42}));
    Clock::UseSystem();
}

TEST(ClockTest, SystemZoneRoundTrips) {
    const DateTime utc{2025, 7, 1, 12, 0, 0, 5};
    EXPECT_EQ(Clock::ToUtc(Clock::ToLocal(utc)), utc);
    // The clock is read twice and a second may turn over in between, so a difference of one is
    // accepted.
    const long long skew = Clock::ToLocal(Clock::UtcNow()).ToSeconds() - Clock::Now().ToSeconds();
    EXPECT_LE(skew < 0 ? -skew : skew, 1) << "local and UTC now agree through the zone";
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndSeedable) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty range gives its lower bound, and a range of one value can give only that value.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    Random::Seed(42);
    const int a = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    for (int i = 0; i < 100; ++i) {
        const float f = Random::Range(1.0f, 3.0f);
        EXPECT_GE(f, 1.0f);
        // The float range may include its upper bound, unlike the integer one.
        EXPECT_LE(f, 3.0f);
    }
}

// The engine's own distributions over the standard's fully specified mt19937_64: these draws are
// the same with every C++ library (libstdc++ and libc++ draw differently through
// std::uniform_*_distribution).
TEST(RandomTest, OneSeedGivesTheSameDrawsOnEveryToolchain) {
    // All draws below come from one stream after this seed, so adding, removing or reordering a
    // draw changes every later expected value.
    Random::Seed(1);
    std::vector<int> digits;
    for (int i = 0; i < 6; ++i) digits.push_back(Random::Range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{8, 2, 0, 6, 4, 9}));
    EXPECT_EQ(Random::Range(-1000000, 1000000), -671372);
    EXPECT_EQ(Random::Range(0, 3), 0);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.569847107f);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.635231197f);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.0894531608f);
}

}  // namespace
