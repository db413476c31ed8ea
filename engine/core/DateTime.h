#pragma once
// A calendar date-time with its UTC offset: ticks of 100 ns since 0001-01-01T00:00:00 on the
// local clock of that offset, in the proleptic Gregorian calendar. It never reads the wall
// clock: the world supplies "now".
//
// Invariant: both the local clock and the UTC instant lie within 0001-01-01 .. 9999-12-31, and
// the offset within +-14:00. Arithmetic saturates at the ends of that range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    /// Ticks of 9999-12-31T23:59:59.9999999.
    static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;
    static constexpr int MaxOffsetMinutes = 14 * 60;

    /// 0001-01-01T00:00:00+00:00.
    constexpr DateTime() = default;
    /// From calendar parts on the clock of `offsetMinutes`. Parts out of range (month 13,
    /// February 30, hour 24, ...) are a programmer error and asserted; data goes through
    /// ParseIso8601 or TryFromParts instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int offsetMinutes = 0);
    /// The checked form of the constructor: none when a part is out of range.
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0, int offsetMinutes = 0);
    /// The local clock ticks are clamped into range (the offset must be valid, asserted).
    static DateTime FromTicks(std::int64_t ticks, int offsetMinutes = 0);
    /// Seconds since 1970-01-01T00:00:00Z, shown on the clock of `offsetMinutes`; rounded to the
    /// nearest tick.
    static DateTime FromUnixSeconds(double seconds, int offsetMinutes = 0);

    /// Round-trip text, seven fractional digits and the offset: "2026-12-23T10:03:44.1234567+00:00".
    std::string ToIso8601() const;
    /// Reads "yyyy-MM-ddTHH:mm:ss", an optional fraction of 1 to 7 digits after '.', then "Z" or
    /// "+hh:mm" / "-hh:mm". Anything else (other separators, out-of-range parts, trailing text)
    /// gives none.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    std::int64_t ticks() const { return ticks_; }
    int offsetMinutes() const { return offsetMinutes_; }
    /// Ticks of the same instant on the UTC clock.
    std::int64_t utcTicks() const { return ticks_ - offsetMinutes_ * TicksPerMinute; }
    double ToUnixSeconds() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int minute() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    /// Ticks past the whole second, 0 .. 9'999'999.
    int fractionTicks() const { return static_cast<int>(ticks_ % TicksPerSecond); }
    /// 0 = Sunday .. 6 = Saturday.
    int dayOfWeek() const { return static_cast<int>((dayNumber() + 1) % 7); }
    /// Days since 0001-01-01 of the local calendar date.
    std::int64_t dayNumber() const { return ticks_ / TicksPerDay; }
    /// Midnight of the same local date, same offset.
    DateTime date() const { return FromTicks(dayNumber() * TicksPerDay, offsetMinutes_); }

    /// The same instant on another clock.
    DateTime ToOffset(int offsetMinutes) const;
    DateTime AddTicks(std::int64_t ticks) const;
    /// Rounded to the nearest tick; NaN changes nothing.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }

    /// Seconds from `earlier` to this instant (negative when this one is earlier); offsets are
    /// taken into account, so the same instant on two clocks is 0 apart.
    double SecondsSince(const DateTime& earlier) const;
    /// Orders the local calendar dates (each on its own clock): -1, 0 or 1.
    int CompareDate(const DateTime& other) const;
    bool SameDate(const DateTime& other) const { return CompareDate(other) == 0; }
    /// Orders the instants: -1, 0 or 1.
    int CompareInstant(const DateTime& other) const;

    /// Same clock reading and same offset (what a round trip through text preserves).
    bool operator==(const DateTime& other) const = default;

private:
    /// Keeps the invariant: clamps the local ticks so that the UTC instant is in range too.
    static DateTime Clamped(std::int64_t ticks, int offsetMinutes);

    std::int64_t ticks_ = 0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
