#pragma once
#include <optional>
#include <string>

namespace engine {

// A local calendar date and time of day.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Seconds since 1970-01-01 00:00 of the same local calendar (no time zone shifts).
    long long ToSeconds() const;
    static DateTime FromSeconds(long long seconds);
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

// The device's local clock. Tests fix it with Set and move it with Advance.
class Clock {
public:
    static DateTime Now();
    static void Set(const DateTime& now);
    static void Advance(long long seconds);
    // Back to the system clock.
    static void UseSystem();
};

}  // namespace engine
