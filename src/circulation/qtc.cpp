#include "qtc.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::circulation {

namespace {

constexpr double kSecondsPerMm = 0.04; // paper speed 25 mm/s

// Both bounds belong to the normal band.
constexpr double kShortBelow = 0.35;
constexpr double kNormalUpTo = 0.44;

} // namespace

double heartRateFromRR(double rrMm) {
    return divide(1500, rrMm);
}

double qtc(double rrMm, double qtMm) {
    // The root of a negative RR is NaN, and stays so.
    return divide(qtMm * kSecondsPerMm, std::sqrt(rrMm * kSecondsPerMm));
}

std::optional<QTcBand> qtcBand(double q) {
    q = decimal(q);
    if (!std::isfinite(q)) return std::nullopt;
    if (q < kShortBelow) return QTcBand::Short;
    if (q <= kNormalUpTo) return QTcBand::Normal;
    return QTcBand::Long;
}

} // namespace kv::circulation
