#include "calcium.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::renal {

double correctedCalcium(double calcium, double albumin) {
    // Each g/dl of albumin below 4 hides about 1 mg/dl of calcium.
    return (calcium - albumin) + 4;
}

std::optional<Calcium> calciumBand(double x) {
    x = decimal(x);
    if (!std::isfinite(x)) return std::nullopt;
    if (x < 8.5) return Calcium::Low;
    if (x <= 10.2) return Calcium::Normal;
    return Calcium::High;
}

} // namespace kv::renal
