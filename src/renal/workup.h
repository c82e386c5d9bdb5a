// The conditions of the kidney and electrolyte windows' decision rows. A row holds one
// condition per value, and its outcome; a table is read top to bottom and the first row
// whose conditions all hold decides. Typed values are already the decimals the user
// wrote; a computed value is passed through decimal() before it meets a condition.
#pragma once

namespace kv::renal::workup {

struct Test {
    enum Op { Any, Below, AtMost, Above, AtLeast, Within, Between } op = Any;
    double a = 0, b = 0;

    constexpr bool operator()(double x) const {
        switch (op) {
        case Any: return true;
        case Below: return x < a;
        case AtMost: return x <= a;
        case Above: return x > a;
        case AtLeast: return x >= a;
        case Within: return a <= x && x <= b;
        case Between: return a < x && x < b;
        }
        return false;
    }
};

inline constexpr Test any{};
constexpr Test below(double v) {
    return {Test::Below, v};
}
constexpr Test atMost(double v) {
    return {Test::AtMost, v};
}
constexpr Test above(double v) {
    return {Test::Above, v};
}
constexpr Test atLeast(double v) {
    return {Test::AtLeast, v};
}
constexpr Test within(double lo, double hi) {
    return {Test::Within, lo, hi};
}
constexpr Test between(double lo, double hi) {
    return {Test::Between, lo, hi};
}

} // namespace kv::renal::workup
