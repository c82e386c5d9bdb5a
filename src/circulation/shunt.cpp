#include "shunt.h"

#include "calcform/numbers.h"

#include <cmath>
#include <limits>

namespace kv::circulation {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An overflow on the way is no more a result than a zero divisor: an infinite
// divisor would otherwise give a plausible-looking shunt of 0.
double finiteOrNaN(double x) {
    return std::isfinite(x) ? x : kNaN;
}

double quotient(double a, double b) {
    return finiteOrNaN(divide(finiteOrNaN(a), finiteOrNaN(b)));
}

} // namespace

Shunt shunt(const Saturations& s) {
    Shunt r{};
    r.pa = finiteOrNaN(((s.rPA + s.lPA) + s.mPA) / 3);
    r.sv = finiteOrNaN(((s.svc * 3) + s.ivc) / 4);
    r.rightToLeft = quotient((s.pv - s.ao) * 100, s.pv - r.sv);
    r.leftToRight = quotient((r.pa - r.sv) * 100, s.pv - r.sv);
    r.qpQs = quotient(s.ao - r.sv, s.pv - r.pa);
    return r;
}

} // namespace kv::circulation
