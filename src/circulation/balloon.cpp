#include "balloon.h"

#include <cmath>
#include <limits>

namespace kv::circulation {

double kissingBalloonSize(double diameter1, double diameter2) {
    const double s = std::sqrt(diameter1 * diameter1 + diameter2 * diameter2);
    return std::isfinite(s) ? s : std::numeric_limits<double>::quiet_NaN();
}

} // namespace kv::circulation
