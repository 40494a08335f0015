#pragma once
#include <optional>
#include <string>

namespace engine {

// A calendar date and time of day, local or UTC as its source says.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int subsecondTicks = 0;  // 100-ns ticks within the second, 0..9'999'999

    static constexpr long long kTicksPerSecond = 10'000'000;

    // Seconds since 1970-01-01 00:00 of the same calendar (no time zone shifts); the sub-second
    // ticks are dropped.
    long long ToSeconds() const;
    static DateTime FromSeconds(long long seconds);
    // 100-ns ticks since 0001-01-01 00:00 of the same calendar (.NET-style ticks), and back.
    long long ToTicks() const;
    static DateTime FromTicks(long long ticks);
    // A Windows file time: 100-ns ticks since 1601-01-01 00:00, this being a UTC time; and back.
    long long ToFileTime() const;
    static DateTime FromFileTime(long long fileTime);
    DateTime AddSeconds(long long s) const { return FromSeconds(ToSeconds() + s); }
    // 0 = Sunday.
    int DayOfWeek() const;
    static bool IsValidDate(int year, int month, int day);
    // "YYYY-MM-DD HH:MM:SS"
    std::string ToString() const;
    static std::optional<DateTime> Parse(const std::string& text);
    // ISO 8601 without a zone, "YYYY-MM-DDTHH:MM:SS", and back.
    std::string ToIso8601() const;
    static std::optional<DateTime> ParseIso8601(const std::string& text);
    auto operator<=>(const DateTime&) const = default;
};

// The device's clock, local and UTC. Tests fix the time with Set or SetUtc, move it with Advance
// and fix the local zone's offset from UTC with SetUtcOffset.
class Clock {
public:
    // Local time in whole seconds.
    static DateTime Now();
    // Local time with its sub-second ticks.
    static DateTime NowPrecise();
    // UTC in whole seconds.
    static DateTime UtcNow();
    // Between local time and UTC, through the local zone's offset at that time.
    static DateTime ToUtc(const DateTime& local);
    static DateTime ToLocal(const DateTime& utc);

    static void Set(const DateTime& now);
    static void SetUtc(const DateTime& utcNow);
    static void Advance(long long seconds);
    // Local time = UTC + seconds, instead of the system's zone.
    static void SetUtcOffset(long long seconds);
    // Back to the system clock and zone.
    static void UseSystem();
};

}  // namespace engine
