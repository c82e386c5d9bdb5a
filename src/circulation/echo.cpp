#include "echo.h"

#include "calcform/numbers.h"

#include <cmath>
#include <limits>

namespace kv::circulation {

namespace {

// An overflowing volume is no more a result than a zero divisor: its EF would
// otherwise come out as a plausible-looking number.
double finiteOrNaN(double x) {
    return std::isfinite(x) ? x : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

double ventricularVolume(double d) {
    return finiteOrNaN(divide(7, d + 2.4) * std::pow(d, 3));
}

EchoVolumes echoVolumes(double lvddMm, double lvdsMm) {
    const double d = lvddMm / 10;
    const double s = lvdsMm / 10;
    EchoVolumes v{};
    v.edv = ventricularVolume(d);
    v.esv = ventricularVolume(s);
    v.sv = finiteOrNaN(v.edv - v.esv);
    v.ef = divide(100 * v.sv, v.edv);
    v.fs = divide((d - s) * 100, d);
    return v;
}

} // namespace kv::circulation
