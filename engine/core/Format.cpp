/*
 * Turns numbers into text with std::to_chars, which ignores the locale. Fixed-point output takes
 * the shortest scientific text of the value and rounds its decimal digits as characters, so no
 * binary arithmetic can disturb the result. The integer and padding functions build on the same
 * shortest conversion, while SecondsLeft only splits a time into parts.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine::Format {

namespace {

template <class T>
std::string Shortest(T v) {
    // Room to spare: the longest shortest double takes 24 characters and a 64-bit integer 20.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// Rounds the decimal digits of a finite value, given as shortest scientific text
// ("-1.2345e+02"), to `decimals` places after the point.
std::string RoundScientific(const std::string& sci, int decimals) {
    bool negative = sci[0] == '-';
    std::size_t ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    // Value is 0.d1d2d3... * 10^(exponent + 1): `pointAt` digits come before the point.
    int pointAt = exponent + 1;
    // Number of leading digits that survive. For 1.005 to 2 places, the digits are 1005, pointAt
    // is 1 and keep is 3, so the final 5 rounds 100 up to 101, giving 1.01.
    int keep = pointAt + decimals;
    // The first digit lies more than one place past the last one shown, so the value is below half
    // a unit and becomes zero: 0.001 to 1 place gives keep -1.
    if (keep < 0) {
        digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
        bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // The carry ran off the front, or no digit was kept: 9.99 to 1 place turns 99 into
                // 100 and moves the point, giving 10.0, and 0.05 becomes 0.1.
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
    }
    // Lay the kept digits out around the point, padding with zeros on both sides.
    std::string whole, fraction;
    for (int i = 0; i < pointAt; ++i)
        whole += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    for (int i = 0; i < decimals; ++i) {
        // Negative while still in the zeros between the point and the first digit: 0.005 has
        // pointAt -2.
        int at = pointAt + i;
        fraction += at >= 0 && at < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(at)] : '0';
    }
    if (whole.empty()) whole = "0";
    // Tested after rounding, so -0.004 to 2 places prints 0.00 without a sign.
    bool zero = whole.find_first_not_of('0') == std::string::npos &&
                fraction.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += whole;
    if (decimals > 0) out += "." + fraction;
    return out;
}

template <class T>
std::string FixedOf(T v, int decimals) {
    if (decimals < 0) decimals = 0;
    // Infinities and NaN have no exponent for RoundScientific to find, so they leave here.
    if (!std::isfinite(v)) return Shortest(v);
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    return RoundScientific(std::string(buffer, result.ptr), decimals);
}

}  // namespace

std::string Float(float v) { return Shortest(v); }
std::string Double(double v) { return Shortest(v); }
std::string Fixed(double v, int decimals) { return FixedOf(v, decimals); }
std::string Fixed(float v, int decimals) { return FixedOf(v, decimals); }
std::string Int(long long v) { return Shortest(v); }
std::string TwoDigits(int v) { return Padded(v, 2); }

std::string Padded(long long v, int minDigits) {
    // Unsigned magnitude, so the most negative value has one too.
    unsigned long long magnitude = v < 0 ? 0ull - static_cast<unsigned long long>(v)
                                         : static_cast<unsigned long long>(v);
    std::string digits = Shortest(magnitude);
    // The sign is not counted, so -7 with three digits gives -007. Comparing as int keeps a
    // negative minDigits from becoming a huge count.
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

ClockTime SecondsLeft(double seconds) {
    // NaN fails the comparison and gives 0 like a negative time; 59.2 rounds up to 60 and shows as
    // one minute, zero seconds.
    const long long whole = seconds > 0 ? static_cast<long long>(std::ceil(seconds)) : 0;
    return {whole / 3600, static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)};
}

}  // namespace engine::Format
