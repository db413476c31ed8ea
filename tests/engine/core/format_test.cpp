/*
 * Pins down the exact text that Format produces for numbers and countdowns, and the parsing,
 * calendar, arithmetic and comparison rules of DateTime. Many tests are tables of input and
 * expected text, and ToIso8601 serves as the readable form in which DateTime results are compared.
 * A DateTime carries a clock reading and an offset in minutes; CompareInstant and SecondsSince
 * look at the moment, == also at the clock, and the date comparisons at the local day.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

// Shortest means the fewest digits that still identify the float: a third needs eight, 0.33333334,
// while 0.1f needs one although it isn't exactly a tenth.
TEST(FormatFloat, GivesTheShortestTextWithoutATrailingPointZero) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {{1, "1"},
                 {0.5f, "0.5"},
                 {1.25f, "1.25"},
                 {0.1f, "0.1"},
                 {-2.5f, "-2.5"},
                 {100, "100"},
                 {0, "0"},
                 {1.0f / 3.0f, "0.33333334"},
                 {123456.79f, "123456.79"}};
    for (const Case& c : cases) EXPECT_EQ(Format::Float(c.v), c.text);
}

TEST(FormatFloat, ReadsBackAsTheSameFloat) {
    std::uint32_t bits = 0x3DCCCCCDu;
    for (int i = 0; i < 20000; ++i) {
        // Unsigned arithmetic wraps at 32 bits, giving the same scattered bit patterns on every
        // run, tiny and huge values included.
        bits = bits * 1664525u + 1013904223u;
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaN are left out; NaN would fail the comparison below even when read back
        // correctly, as it equals nothing.
        if (!std::isfinite(v)) continue;
        std::string text = Format::Float(v);
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, v) << text;
    }
}

// Rounding works on the shortest decimal digits, not the exact binary value: the double nearest
// 1.005 lies slightly below it, yet must give 1.01. A result that rounds to zero loses its minus
// sign, a negative count of decimals acts as 0, and 1e20 is beyond 64-bit integers, so scaling
// into one would not do.
TEST(FormatFixed, RoundsToTheGivenDecimalsHalfAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    } cases[] = {{3.14159, 2, "3.14"},
                 {2.5, 0, "3"},
                 {-2.5, 0, "-3"},
                 {0.125, 2, "0.13"},
                 {1.005, 2, "1.01"},
                 {9.995, 2, "10.00"},
                 {0.999, 2, "1.00"},
                 {12, 2, "12.00"},
                 {0, 2, "0.00"},
                 {-0.001, 2, "0.00"},
                 {0.004, 2, "0.00"},
                 {0.005, 2, "0.01"},
                 {123.456, 1, "123.5"},
                 {5e-7, 3, "0.000"},
                 {1e20, 1, "100000000000000000000.0"},
                 {90, 2, "90.00"},
                 {0.9 * 100, 0, "90"},
                 {7.25, -1, "7"},
                 {-1234.5678, 3, "-1234.568"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v << " to " << c.decimals);
        EXPECT_EQ(Format::Fixed(c.v, c.decimals), c.text);
    }
}

TEST(FormatFixed, ReadsAFloatByItsOwnDigits) {
    // 2.675f is really about 2.67499995. Widened to double and rounded by those digits it would
    // give 2.67; its own shortest digits, 2.675, give 2.68.
    EXPECT_EQ(Format::Fixed(2.675f, 2), "2.68");
    EXPECT_EQ(Format::Fixed(0.35f, 2), "0.35");
    EXPECT_EQ(Format::Fixed(1.0f / 3.0f, 4), "0.3333");
}

TEST(FormatFixed, PassesNonFiniteValuesThroughAsWords) {
    EXPECT_EQ(Format::Fixed(INFINITY, 2), "inf");
    EXPECT_EQ(Format::Fixed(-INFINITY, 2), "-inf");
    EXPECT_EQ(Format::Fixed(std::nan(""), 2), "nan");
}

// The width counts digits without the sign and is a minimum, so 1234 padded to 3 stays whole.
// INT_MIN and LLONG_MIN are here because their positive counterparts don't fit the type, so plain
// negation would overflow.
TEST(FormatIntegers, PadToTwoDigitsWithTheSignInFront) {
    struct Case {
        int v;
        const char* text;
    } cases[] = {{5, "05"}, {0, "00"}, {12, "12"}, {123, "123"}, {-5, "-05"}, {-12, "-12"}, {INT_MIN, "-2147483648"}};
    for (const Case& c : cases) EXPECT_EQ(Format::TwoDigits(c.v), c.text);
    EXPECT_EQ(Format::Padded(7, 3), "007");
    EXPECT_EQ(Format::Padded(1234, 3), "1234");
    EXPECT_EQ(Format::Int(-42), "-42");
    EXPECT_EQ(Format::Int(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(Format::Int(0), "0");
}

TEST(DateTimeIso, WritesSevenFractionDigitsAndTheOffset) {
    // A tick is the seventh decimal of a second, 100 nanoseconds, so 1,234,567 ticks read as
    // .1234567. The last constructor argument below is the offset in minutes: -330 is -05:30.
    DateTime t = DateTime(2026, 12, 23, 10, 3, 44).AddTicks(1'234'567);
    EXPECT_EQ(t.ToIso8601(), "2026-12-23T10:03:44.1234567+00:00");
    EXPECT_EQ(DateTime(1, 1, 1).ToIso8601(), "0001-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59, -330).ToIso8601(), "2024-02-29T23:59:59.0000000-05:30");
    EXPECT_EQ(DateTime(1999, 7, 4, 8, 0, 0, 840).ToIso8601(), "1999-07-04T08:00:00.0000000+14:00");
}

TEST(DateTimeIso, RoundTripsThroughTextExactly) {
    const DateTime samples[] = {
        DateTime(2026, 12, 23, 10, 3, 44).AddTicks(1'234'567),  DateTime(1, 1, 1, 0, 0, 0),
        DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999), DateTime(2000, 2, 29, 12, 0, 0, 90),
        DateTime(1970, 1, 1, 0, 0, 0, -720).AddTicks(1),        DateTime::FromUnixSeconds(1.7e9 + 0.5, 120)};
    for (const DateTime& t : samples) {
        SCOPED_TRACE(t.ToIso8601());
        std::optional<DateTime> back = DateTime::ParseIso8601(t.ToIso8601());
        ASSERT_TRUE(back.has_value());
        // Equality includes the offset, so this also proves that the offset survived and not
        // merely the instant.
        EXPECT_EQ(*back, t);
    }
}

TEST(DateTimeIso, AcceptsZuluAndShortFractions) {
    std::optional<DateTime> z = DateTime::ParseIso8601("2026-12-23T10:03:44Z");
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, DateTime(2026, 12, 23, 10, 3, 44));
    // A short fraction is scaled up to ticks, .5 becoming 5,000,000, and the hour stays the local
    // 10 instead of moving to UTC.
    std::optional<DateTime> shortFraction = DateTime::ParseIso8601("2026-12-23T10:03:44.5-01:00");
    ASSERT_TRUE(shortFraction);
    EXPECT_EQ(shortFraction->fractionTicks(), 5'000'000);
    EXPECT_EQ(shortFraction->offsetMinutes(), -60);
    EXPECT_EQ(shortFraction->hour(), 10);
}

// Covers shape, calendar and range alike. In the last two entries the local fields are valid, but
// applying the offset pushes the instant out of range: 00:30 at +01:00 is 23:30 UTC the day
// before.
TEST(DateTimeIso, RejectsMalformedText) {
    const char* bad[] = {
        "",
        "garbage",
        "2026-12-23 10:03:44Z",                // space instead of T
        "2026-12-23T10:03:44",                 // no offset
        "2026-13-01T00:00:00Z",                // month 13
        "2026-00-10T00:00:00Z",                // month 0
        "2026-02-29T00:00:00Z",                // not a leap year
        "1900-02-29T00:00:00Z",                // century, not a leap year
        "2026-04-31T00:00:00Z",                // April has 30 days
        "2026-12-23T24:00:00Z",                // hour 24
        "2026-12-23T10:60:00Z",                // minute 60
        "2026-12-23T10:03:60Z",                // leap second
        "0000-01-01T00:00:00Z",                // year 0
        "2026-12-23T10:03:44.12345678+00:00",  // eight fraction digits
        "2026-12-23T10:03:44.+00:00",          // empty fraction
        "2026-12-23T10:03:44.1234567+00:00 ",  // trailing space
        "2026-12-23T10:03:44.1234567+00:00x",  // trailing text
        "2026-12-23T10:03:44.1234567+15:00",   // offset beyond 14 hours
        "2026-12-23T10:03:44.1234567+01:60",   // offset minutes 60
        "2026-12-23T10:03:44.1234567+0100",    // offset without colon
        "2026-1a-23T10:03:44Z",                // letter in a number
        "-026-12-23T10:03:44Z",                // sign in the year
        "0001-01-01T00:30:00+01:00",           // UTC instant before year 1
        "9999-12-31T23:59:59.9999999-00:01",   // UTC instant after year 9999
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

TEST(DateTimeIso, RejectsEveryTruncationOfAValidText) {
    // Uses each optional part, so the cuts fall inside the date, time, fraction and offset. The
    // full text is asserted first; otherwise a parser that refuses everything would pass.
    const std::string valid = "2026-12-23T10:03:44.1234567+05:45";
    ASSERT_TRUE(DateTime::ParseIso8601(valid));
    for (std::size_t n = 0; n < valid.size(); ++n)
        EXPECT_FALSE(DateTime::ParseIso8601(std::string_view(valid).substr(0, n))) << valid.substr(0, n);
}

TEST(DateTimeCalendar, PartsSurviveEveryDayOfTwoCenturies) {
    std::int64_t expectedDay = DateTime(1900, 1, 1).dayNumber();
    for (int y = 1900; y <= 2100; ++y)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                // Days a month lacks, such as 31 April, come back empty and are skipped without
                // advancing expectedDay.
                std::optional<DateTime> t = DateTime::TryFromParts(y, m, d, 13, 14, 15);
                if (!t) continue;
                ASSERT_EQ(t->year(), y);
                ASSERT_EQ(t->month(), m);
                ASSERT_EQ(t->day(), d);
                ASSERT_EQ(t->dayNumber(), expectedDay) << y << "-" << m << "-" << d;  // no gaps, no repeats
                ++expectedDay;
            }
    // The multiples of four from 1904 to 2096 number 49, making 73,414 days. The total catches a
    // date wrongly refused or accepted even if the day numbers stay consecutive.
    EXPECT_EQ(expectedDay - DateTime(1900, 1, 1).dayNumber(), 201 * 365 + 49);  // 2000 leaps, 1900 and 2100 do not
}

TEST(DateTimeCalendar, KnowsTheWeekday) {
    EXPECT_EQ(DateTime(1970, 1, 1).dayOfWeek(), 4);    // Thursday
    EXPECT_EQ(DateTime(2000, 1, 1).dayOfWeek(), 6);    // Saturday
    EXPECT_EQ(DateTime(2026, 12, 23).dayOfWeek(), 3);  // Wednesday
}

// The same 86,400 seconds from noon on 28 February lead to the 29th in 2024 but to 1 March in
// 2023. The last row, 1e-7 seconds, is a single tick and must not be rounded away.
TEST(DateTimeArithmetic, AddingCrossesMonthYearAndLeapDayBorders) {
    struct Case {
        DateTime start;
        double seconds;
        const char* text;
    } cases[] = {
        {DateTime(2023, 12, 31, 23, 59, 59), 1, "2024-01-01T00:00:00.0000000+00:00"},
        {DateTime(2024, 2, 28, 12, 0, 0), 86'400, "2024-02-29T12:00:00.0000000+00:00"},
        {DateTime(2023, 2, 28, 12, 0, 0), 86'400, "2023-03-01T12:00:00.0000000+00:00"},
        {DateTime(2024, 3, 1, 0, 0, 0), -1, "2024-02-29T23:59:59.0000000+00:00"},
        {DateTime(2026, 1, 1, 0, 0, 0), 0.25, "2026-01-01T00:00:00.2500000+00:00"},
        {DateTime(2026, 1, 1, 0, 0, 0), 1e-7, "2026-01-01T00:00:00.0000001+00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.start.AddSeconds(c.seconds).ToIso8601(), c.text);
    EXPECT_EQ(DateTime(2026, 1, 30).AddDays(2).ToIso8601(), "2026-02-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime(2026, 1, 30).AddDays(-365).ToIso8601(), "2025-01-30T00:00:00.0000000+00:00");
}

TEST(DateTimeArithmetic, SaturatesAtTheEndsOfTheRangeAndIgnoresNaN) {
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(10).ToIso8601(), "9999-12-31T23:59:59.9999999+00:00");
    // A value like 1e300 fits no 64-bit tick count, so it has to be limited while still a double;
    // converting it first would be undefined.
    EXPECT_EQ(DateTime(1, 1, 2).AddDays(-1e300).ToIso8601(), "0001-01-01T00:00:00.0000000+00:00");
    DateTime t(2020, 5, 5);
    EXPECT_EQ(t.AddSeconds(NAN), t);
    // Adding LLONG_MAX to a positive count overflows unless the room left is checked beforehand.
    EXPECT_EQ(t.AddTicks(LLONG_MAX).ticks(), DateTime::MaxTicks);
}

TEST(DateTimeDifference, MeasuresInstantsAcrossOffsets) {
    DateTime utc(2026, 6, 1, 12, 0, 0);
    DateTime tokyo(2026, 6, 1, 21, 0, 0, 9 * 60);  // the same instant
    EXPECT_EQ(tokyo.SecondsSince(utc), 0.0);
    EXPECT_EQ(tokyo.CompareInstant(utc), 0);
    EXPECT_NE(tokyo, utc);  // equal instants, different clocks
    EXPECT_EQ(utc.ToOffset(9 * 60), tokyo);
    // 25 hours and a half second, so the difference has to count whole days as well as the time of
    // day.
    DateTime later = utc.AddSeconds(3600 * 25 + 0.5);
    EXPECT_DOUBLE_EQ(later.SecondsSince(utc), 90'000.5);
    EXPECT_DOUBLE_EQ(utc.SecondsSince(later), -90'000.5);
    EXPECT_EQ(utc.CompareInstant(later), -1);
}

TEST(DateTimeDates, DatePartAndDayComparisonsUseTheLocalCalendar) {
    DateTime evening(2026, 3, 14, 22, 30, 0);
    EXPECT_EQ(evening.date(), DateTime(2026, 3, 14));
    EXPECT_TRUE(evening.SameDate(DateTime(2026, 3, 14, 0, 0, 1)));
    // Only 90 minutes separate the two, but midnight lies between them, and the time of day plays
    // no part.
    EXPECT_EQ(evening.CompareDate(DateTime(2026, 3, 15, 0, 0, 0)), -1);
    EXPECT_EQ(evening.CompareDate(DateTime(2026, 3, 13, 23, 59, 59)), 1);
    // The same instant is a different calendar day on a clock two hours ahead.
    EXPECT_EQ(evening.ToOffset(120).CompareDate(evening), 1);
}

TEST(DateTimeUnix, ConvertsFromAndToUnixSeconds) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso8601(), "1970-01-01T00:00:00.0000000+00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(1e9, 60).ToIso8601(), "2001-09-09T02:46:40.0000000+01:00");
    // One day and a quarter second before the epoch. The fraction has to be taken downwards,
    // giving 59.75 seconds, as ticks within a second aren't negative.
    EXPECT_EQ(DateTime::FromUnixSeconds(-86'400.25).ToIso8601(), "1969-12-30T23:59:59.7500000+00:00");
    EXPECT_DOUBLE_EQ(DateTime(2001, 9, 9, 2, 46, 40, 60).ToUnixSeconds(), 1e9);
}

// Rounding up comes before the split into parts, so a carry reaches the larger units: 59.5 becomes
// 60 and reads 0:01:00, and 3599.2 becomes one hour. Hours don't wrap at 24, so 90,000 seconds
// give 25. Negative and NaN inputs read as zero.
TEST(FormatSecondsLeft, RoundsUpToWholeSecondsAndReadsZeroOnlyWhenTheTimeIsOut) {
    struct Case {
        double seconds;
        long long hours;
        int minutes, seconds_;
    };
    const Case cases[] = {
        {0, 0, 0, 0},  {-5, 0, 0, 0},     {std::nan(""), 0, 0, 0}, {0.01, 0, 0, 1},   {59.5, 0, 1, 0},
        {61, 0, 1, 1}, {3599.2, 1, 0, 0}, {3723, 1, 2, 3},         {90000, 25, 0, 0},
    };
    for (const Case& c : cases) {
        const Format::ClockTime left = Format::SecondsLeft(c.seconds);
        EXPECT_EQ(left.hours, c.hours) << c.seconds;
        EXPECT_EQ(left.minutes, c.minutes) << c.seconds;
        EXPECT_EQ(left.seconds, c.seconds_) << c.seconds;
    }
}

}  // namespace
}  // namespace engine
