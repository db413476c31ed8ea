#pragma once
// Number texts as the game shows them. Everything here is locale-independent: the decimal
// separator is always '.', and there is never a thousands separator.
#include <string>

namespace engine::Format {

/// Shortest text that reads back as the same float: "1", "0.5", "1.25", "1e+20"; "nan", "inf"
/// and "-inf" for the special values.
std::string Float(float v);
/// The same for a double.
std::string Double(double v);
/// Exactly `decimals` digits after the point ("0.00" style: Fixed(3.14159, 2) == "3.14";
/// decimals <= 0 gives a whole number). The shortest round-trip digits of the value are rounded
/// half away from zero, so Fixed(2.5, 0) == "3" and Fixed(1.005, 2) == "1.01", the way the
/// value reads in Float()/Double(). A result that rounds to zero has no minus sign.
std::string Fixed(double v, int decimals);
/// As above, from the float's own shortest digits (2.675f gives "2.68", not the "2.67" its
/// binary value as a double would give).
std::string Fixed(float v, int decimals);
/// At least two digits, the sign in front: 5 -> "05", 12 -> "12", 123 -> "123", -5 -> "-05".
std::string TwoDigits(int v);
/// At least `minDigits` digits (zero-padded), the sign in front: Padded(7, 3) == "007".
std::string Padded(long long v, int minDigits);
/// Plain decimal integer: "-42".
std::string Int(long long v);

/// A time left on a countdown in whole hours, minutes and seconds, rounded up so a countdown
/// reads 0 only when it has run out; negative and NaN times are 0.
struct ClockTime {
    long long hours = 0;
    int minutes = 0;
    int seconds = 0;
};
ClockTime SecondsLeft(double seconds);

}  // namespace engine::Format
