#include "renaldiet.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::metabolic {

std::string dailyRange(PerKgRange perKg, double w) {
    const double low = w * perKg.low;
    const double high = w * perKg.high;
    if (!std::isfinite(low) || !std::isfinite(high)) return {};
    return numberToText(roundHalfEven(low, 0)) + "～" + numberToText(roundHalfEven(high, 0));
}

} // namespace kv::metabolic
