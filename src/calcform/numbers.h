// Number handling shared by every calculator: reading a typed number, rounding
// half to even, and writing a result. Plain C++ so formulas and tests need no Qt.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The value of a decimal number typed in a box: optional spaces, an optional sign,
// digits with at most one ".", an optional exponent, optional spaces. Anything else
// (group commas, letters, an empty text, a value beyond the double range) is nullopt.
std::optional<double> parseNumber(std::string_view text);

// x rounded to n decimals; an exact tie of the scaled double goes to the even neighbour.
double roundHalfEven(double x, int n);

// At most 15 significant digits, no trailing zeros, scientific outside 1E-04..1E+14.
// A zero of either sign is "0"; a non-finite value has no text at all ("").
std::string numberToText(double x);

// A computed result brought back to the decimal it stands for: the nearest double of
// its 12-significant-digit form where the two differ only by binary noise (within
// 1e-13 of it), 0 below 1e-9, otherwise unchanged; non-finite values are unchanged.
// Taken before a result meets a bound and before it is written unrounded, so that a
// verdict agrees with the number beside it. Never before roundHalfEven.
double decimal(double x);

// Division that refuses a zero divisor, and an infinite one (an overflow on the way),
// so that a formula never carries an infinity through to a finite-looking result.
inline double divide(double a, double b) {
    return b == 0.0 || !std::isfinite(b) ? std::numeric_limits<double>::quiet_NaN() : a / b;
}

} // namespace kv
