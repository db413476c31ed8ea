/*
 * Does calendar arithmetic on ticks counted from 0001-01-01, stored as local time beside an offset
 * from UTC in minutes. Calendar parts become ticks through a day number, and the date is read back
 * by the inverse conversion. Results pass through Clamped, which keeps both the local time and its
 * UTC instant in range. TryFromParts and ParseIso8601 return nothing for values out of range,
 * whereas the arithmetic saturates. Instants are compared in UTC, dates in local time.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"

namespace engine {

namespace {

constexpr std::int64_t kTicksPerHour = 3600 * DateTime::TicksPerSecond;
// Ticks of 1970-01-01T00:00:00 (719'162 days after 0001-01-01).
constexpr std::int64_t kUnixEpochTicks = 719'162 * DateTime::TicksPerDay;

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 0001-01-01 (H. Hinnant's days-from-civil, shifted from its 1970 epoch).
std::int64_t DayNumber(int y, int m, int d) {
    // January and February count as the end of the previous year, so the leap day falls last and
    // does not shift the months before it.
    y -= m <= 2;
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0 and 29 February gives 337 + 28 = 365.
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The two constants differ by 306, the days from 0000-03-01 to 0001-01-01, so 0001-01-01
    // itself yields 0.
    return era * 146'097 + doe - 719'468 + 719'162;
}

struct Civil {
    int year, month, day;
};

// The inverse of DayNumber, working in the same 400-year eras of 146'097 days and March-based
// years.
Civil FromDayNumber(std::int64_t dayNumber) {
    std::int64_t z = dayNumber - 719'162 + 719'468;
    std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    std::int64_t doe = z - era * 146'097;
    // Takes out the leap days before dividing by 365. For doe = 1460, a 29 February, this gives
    // 1459 / 365 = 3; a plain division would give 4 and land in the next year.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March: doy 31 gives (155 + 2) / 153 = 1, which is April, and the next
    // line makes it day 1.
    std::int64_t mp = (5 * doy + 2) / 153;
    int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d};
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int offsetMinutes) {
    // The month test must come before DaysInMonth, which uses the month as a table index. Second
    // 60 is refused, so leap seconds are not accepted.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           std::abs(offsetMinutes) <= DateTime::MaxOffsetMinutes;
}

std::int64_t PartsToTicks(int year, int month, int day, int hour, int minute, int second) {
    return DayNumber(year, month, day) * DateTime::TicksPerDay + hour * kTicksPerHour +
           minute * DateTime::TicksPerMinute + second * DateTime::TicksPerSecond;
}

// Reads exactly `count` decimal digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& out) {
    // On failure pos and out may be left partly advanced, so callers have to give up instead of
    // trying another reading.
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos++];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int offsetMinutes) {
    // Invalid parts are a caller's mistake, noticed only in builds with assertions; parts that
    // come from input belong in TryFromParts.
    assert(ValidParts(year, month, day, hour, minute, second, offsetMinutes));
    *this = Clamped(PartsToTicks(year, month, day, hour, minute, second), offsetMinutes);
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               int offsetMinutes) {
    if (!ValidParts(year, month, day, hour, minute, second, offsetMinutes)) return std::nullopt;
    std::int64_t ticks = PartsToTicks(year, month, day, hour, minute, second);
    std::int64_t utc = ticks - offsetMinutes * TicksPerMinute;
    // Valid parts can still name an instant out of range: 0001-01-01T00:00:00 at +01:00 is an hour
    // before the first tick. The constructor would clamp this to 01:00; here it is refused.
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return Clamped(ticks, offsetMinutes);
}

DateTime DateTime::Clamped(std::int64_t ticks, int offsetMinutes) {
    std::int64_t offsetTicks = offsetMinutes * TicksPerMinute;
    DateTime r;
    // UTC is local time minus the offset, so the limits are the overlap of both ranges. At +60
    // minutes the lowest local time is 01:00 on the first day; at -60 the highest is an hour below
    // MaxTicks.
    r.ticks_ = std::clamp(ticks, std::max<std::int64_t>(0, offsetTicks), std::min(MaxTicks, MaxTicks + offsetTicks));
    r.offsetMinutes_ = offsetMinutes;
    return r;
}

DateTime DateTime::FromTicks(std::int64_t ticks, int offsetMinutes) {
    assert(std::abs(offsetMinutes) <= MaxOffsetMinutes);
    return Clamped(ticks, offsetMinutes);
}

DateTime DateTime::FromUnixSeconds(double seconds, int offsetMinutes) {
    // Ticks are local, so the epoch is moved by the offset to keep its UTC instant at
    // 1970-01-01T00:00:00.
    DateTime epoch = FromTicks(kUnixEpochTicks + offsetMinutes * TicksPerMinute, offsetMinutes);
    return epoch.AddSeconds(seconds);
}

double DateTime::ToUnixSeconds() const {
    return static_cast<double>(utcTicks() - kUnixEpochTicks) / static_cast<double>(TicksPerSecond);
}

int DateTime::year() const { return FromDayNumber(dayNumber()).year; }
int DateTime::month() const { return FromDayNumber(dayNumber()).month; }
int DateTime::day() const { return FromDayNumber(dayNumber()).day; }

DateTime DateTime::ToOffset(int offsetMinutes) const {
    assert(std::abs(offsetMinutes) <= MaxOffsetMinutes);
    return Clamped(utcTicks() + offsetMinutes * TicksPerMinute, offsetMinutes);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both sides stay far from int64 overflow once the addend is bounded by the whole range.
    std::int64_t bounded = std::clamp(ticks, -MaxTicks - 1, MaxTicks + 1);
    return Clamped(ticks_ + bounded, offsetMinutes_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through clamp and leave llround without a defined result, so the time stays
    // unchanged. Infinities do saturate at the ends of the range.
    if (std::isnan(seconds)) return *this;
    // Twice the range, rounded to a double, is still well inside int64 for llround.
    const double limit = 2.0 * static_cast<double>(MaxTicks);
    double ticks = std::clamp(seconds * static_cast<double>(TicksPerSecond), -limit, limit);
    return AddTicks(std::llround(ticks));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    // Subtracting as integers first keeps short gaps exact; tick counts this large would be
    // rounded if each became a double beforehand.
    return static_cast<double>(utcTicks() - earlier.utcTicks()) / static_cast<double>(TicksPerSecond);
}

int DateTime::CompareDate(const DateTime& other) const {
    // Compares dates as each side's own offset shows them, so one instant can differ: 23:30 at
    // +00:00 sorts before 00:30 the next day at +01:00.
    std::int64_t a = dayNumber(), b = other.dayNumber();
    return a < b ? -1 : (a > b ? 1 : 0);
}

int DateTime::CompareInstant(const DateTime& other) const {
    std::int64_t a = utcTicks(), b = other.utcTicks();
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string DateTime::ToIso8601() const {
    Civil c = FromDayNumber(dayNumber());
    // The sign is written separately, so the digits come from the absolute value: -90 minutes
    // becomes "-01:30".
    int offset = std::abs(offsetMinutes_);
    return Format::Padded(c.year, 4) + "-" + Format::TwoDigits(c.month) + "-" + Format::TwoDigits(c.day) + "T" +
           Format::TwoDigits(hour()) + ":" + Format::TwoDigits(minute()) + ":" + Format::TwoDigits(second()) + "." +
           Format::Padded(fractionTicks(), 7) + (offsetMinutes_ < 0 ? "-" : "+") + Format::TwoDigits(offset / 60) +
           ":" + Format::TwoDigits(offset % 60);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;

    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            // An eighth fraction digit is finer than a tick and is refused, not rounded.
            if (digits == 7) return std::nullopt;
            fraction = fraction * 10 + (text[pos] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to seven digits, so ".5" becomes 5'000'000 ticks.
        for (; digits < 7; ++digits) fraction *= 10;
    }

    int offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        bool negative = text[pos++] == '-';
        int offsetHours, offsetMins;
        if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, offsetMins) || offsetMins >= 60)
            return std::nullopt;
        // The sign applies to hours and minutes together, so "-01:30" is -90. TryFromParts checks
        // the size of the offset later.
        offsetMinutes = (negative ? -1 : 1) * (offsetHours * 60 + offsetMins);
    } else {
        // A time without "Z" or a numeric offset is refused, since its UTC instant would be
        // unknown.
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;

    std::optional<DateTime> parsed = TryFromParts(year, month, day, hour, minute, second, offsetMinutes);
    if (!parsed) return std::nullopt;
    // The whole second is in range; its fraction may still push a negative offset's UTC instant past the end.
    std::int64_t utc = parsed->utcTicks() + fraction;
    // Without this test AddTicks would clamp and quietly return another time than the text names.
    if (utc > MaxTicks) return std::nullopt;
    return parsed->AddTicks(fraction);
}

}  // namespace engine
