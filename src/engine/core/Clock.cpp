/*
 * Converts between calendar dates, second and tick counts and text, and supplies the current time,
 * which can be frozen or given a fixed UTC offset. Conversions run through seconds counted from
 * 1970 as if the date were in UTC; a DateTime does not record its zone, so callers must know
 * whether they hold local time or UTC. The clock's settings live in one static state that the
 * Clock methods share, and a frozen time is stored as local ticks.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
long long DaysFromCivil(int y, int m, int d) {
    // Counts years from March, so the leap day falls at the end of the year and does not disturb
    // the month lengths.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 is the day number of 1970-01-01 counted from
    // 0000-03-01. That date gives era 4, year 369 and day 306 of the year, so 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// .NET ticks of 1970-01-01 and of 1601-01-01.
constexpr long long kTicksTo1970 = 621'355'968'000'000'000;
constexpr long long kTicksTo1601 = 504'911'232'000'000'000;

struct ClockState {
    bool fixed = false;
    long long fixedTicks = 0;  // local
    bool fixedOffset = false;
    long long offsetSeconds = 0;
};

// Floor division and its non-negative remainder.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

DateTime FromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

// The system zone's local time minus UTC, at the UTC instant utcSeconds.
long long SystemOffsetAt(long long utcSeconds) {
    const std::time_t instant = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&instant, &local);
    // Reads the local fields as if they were UTC; what is left after the subtraction is the
    // offset, 7200 in a zone two hours ahead.
    return FromTm(local).ToSeconds() - utcSeconds;
}

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

long long DateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second;
}

DateTime DateTime::FromSeconds(long long seconds) {
    long long days = seconds / 86400;
    long long rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a day borrowed: -1 becomes day -1 and
    // second 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const long long z = days + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
    // era, 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0; 10 and 11 are January and February, which belong to the next
    // calendar year, hence the added 1 below.
    const unsigned mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

long long DateTime::ToTicks() const { return (ToSeconds() * kTicksPerSecond + subsecondTicks) + kTicksTo1970; }

DateTime DateTime::FromTicks(long long ticks) {
    const long long since1970 = ticks - kTicksTo1970;
    // Floored so that the part below a second is never negative: one tick before 1970 gives second
    // -1 and a remainder of 9999999.
    const long long seconds = FloorDiv(since1970, kTicksPerSecond);
    DateTime t = FromSeconds(seconds);
    t.subsecondTicks = static_cast<int>(since1970 - seconds * kTicksPerSecond);
    return t;
}

long long DateTime::ToFileTime() const { return ToTicks() - kTicksTo1601; }

DateTime DateTime::FromFileTime(long long fileTime) { return FromTicks(fileTime + kTicksTo1601); }

int DateTime::DayOfWeek() const {
    const long long days = DaysFromCivil(year, month, day);
    // Sunday is 0. Day 0 gives 11 % 7 = 4, Thursday; adding 11 also keeps negative days in range,
    // so day -1 gives 3.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

bool DateTime::IsValidDate(int y, int m, int d) {
    // The month has to be checked before it indexes the table below.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + ((m == 2 && leap) ? 1 : 0);
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    DateTime t;
    const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                              &t.second);
    // Accepts a date alone or a date with a full time; a time cut short, with 4 or 5 numbers read,
    // is refused.
    if (n != 3 && n != 6) return std::nullopt;
    if (!IsValidDate(t.year, t.month, t.day)) return std::nullopt;
    if (t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string DateTime::ToIso8601() const {
    std::string text = ToString();
    text[text.find(' ')] = 'T';
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(const std::string& text) {
    // 19 is the length of the form with four-digit year and two-digit fields, so fractions and
    // zone suffixes are refused.
    if (text.size() != 19 || text[10] != 'T') return std::nullopt;
    std::string spaced = text;
    spaced[10] = ' ';
    return Parse(spaced);
}

DateTime Clock::NowPrecise() {
    const ClockState& s = State();
    // The stored ticks are already local, so no offset is applied.
    if (s.fixed) return DateTime::FromTicks(s.fixedTicks);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const long long ticks = std::chrono::duration_cast<std::chrono::duration<long long, std::ratio<1, DateTime::kTicksPerSecond>>>(sinceEpoch).count();
    const long long seconds = FloorDiv(ticks, DateTime::kTicksPerSecond);
    // Only whole seconds go through the zone conversion; the remainder is put back afterwards.
    DateTime local = ToLocal(DateTime::FromSeconds(seconds));
    local.subsecondTicks = static_cast<int>(ticks - seconds * DateTime::kTicksPerSecond);
    return local;
}

DateTime Clock::Now() {
    DateTime now = NowPrecise();
    now.subsecondTicks = 0;
    return now;
}

DateTime Clock::UtcNow() { return ToUtc(Now()); }

DateTime Clock::ToLocal(const DateTime& utc) {
    const ClockState& s = State();
    const long long seconds = utc.ToSeconds();
    DateTime local = DateTime::FromSeconds(seconds + (s.fixedOffset ? s.offsetSeconds : SystemOffsetAt(seconds)));
    local.subsecondTicks = utc.subsecondTicks;
    return local;
}

DateTime Clock::ToUtc(const DateTime& local) {
    const ClockState& s = State();
    const long long seconds = local.ToSeconds();
    long long offset = s.offsetSeconds;
    if (!s.fixedOffset) {
        // The offset at the guessed instant, corrected once for a zone change between the two.
        offset = SystemOffsetAt(seconds - SystemOffsetAt(seconds));
    }
    DateTime utc = DateTime::FromSeconds(seconds - offset);
    utc.subsecondTicks = local.subsecondTicks;
    return utc;
}

void Clock::Set(const DateTime& now) {
    State().fixed = true;
    // Time stands still from here until Set, Advance or UseSystem changes it.
    State().fixedTicks = now.ToTicks();
}

// Converts with the offset in force now, so a fixed offset should be set first.
void Clock::SetUtc(const DateTime& utcNow) { Set(ToLocal(utcNow)); }

void Clock::Advance(long long seconds) {
    // Advancing a running clock freezes it at the present moment, then moves it.
    if (!State().fixed) Set(NowPrecise());
    State().fixedTicks += seconds * DateTime::kTicksPerSecond;
}

void Clock::SetUtcOffset(long long seconds) {
    // A frozen local time is not adjusted, so on a frozen clock a new offset changes what UtcNow
    // returns and leaves Now as it was.
    State().fixedOffset = true;
    State().offsetSeconds = seconds;
}

// Drops the frozen time and the fixed offset together.
void Clock::UseSystem() { State() = ClockState{}; }

}  // namespace engine
