#include "osmolality.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::renal {

double plasmaOsmolality(double na, double glucose, double bun) {
    // The + 9 belongs to the estimate: without it a normal patient reads 9 below the
    // measured range of 275 to 290 that the result is judged against.
    return ((na * 1.86 + glucose / 18) + bun / 2.8) + 9;
}

std::optional<Osmolality> osmolalityBand(double x) {
    x = decimal(x);
    if (!std::isfinite(x)) return std::nullopt;
    if (x < 275) return Osmolality::Low;
    if (x <= 290) return Osmolality::Normal;
    return Osmolality::High;
}

} // namespace kv::renal
