#include "basalmetabolism.h"

namespace kv::metabolic {

namespace {

// The second row is the women's, and also the one any typed text falls to.
// clang-format off
constexpr BasalCoefficients kRows[] = {
    {"男性", 66, 13.7, 5, 6.8},
    {"女性", 655, 9.6, 1.7, 4.7},
};
// clang-format on

} // namespace

std::span<const BasalCoefficients> basalCoefficients() {
    return kRows;
}

const BasalCoefficients& coefficientsFor(std::string_view sex) {
    for (const BasalCoefficients& r : kRows)
        if (sex == r.sex) return r;
    return kRows[std::size(kRows) - 1];
}

double basalMetabolism(const BasalCoefficients& c, double h, double w, double a) {
    return ((c.base + w * c.perKg) + h * c.perCm) - a * c.perYear;
}

} // namespace kv::metabolic
