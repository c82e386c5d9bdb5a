#include "swanganz.h"

#include "calcform/numbers.h"

#include <cmath>
#include <limits>

namespace kv::circulation {

namespace {

struct NormalRange {
    Index index;
    double low, high;
};

// clang-format off
constexpr NormalRange kNormalRanges[] = {
    {Index::CI, 2.8, 3.6},  {Index::SVR, 1200, 1600}, {Index::PVR, 120, 170},
    {Index::LVSWI, 45, 55}, {Index::RVSWI, 4, 8},
};
// clang-format on

// An overflow is no more a result than a zero divisor: an infinite surface area
// would otherwise give a plausible-looking CI of 0.
double finiteOrNaN(double x) {
    return std::isfinite(x) ? x : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

double Haemodynamics::operator[](Index i) const {
    switch (i) {
    case Index::CI: return ci;
    case Index::SVR: return svr;
    case Index::PVR: return pvr;
    case Index::LVSWI: return lvswi;
    case Index::RVSWI: return rvswi;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double bodySurfaceArea(double heightCm, double weightKg) {
    // A negative height or weight raised to a fractional power is NaN, and stays so.
    return finiteOrNaN((std::pow(weightKg, 0.425) * std::pow(heightCm, 0.725)) * 71.84 / 10000);
}

Haemodynamics haemodynamics(const CatheterReadings& r) {
    Haemodynamics h{};
    h.bsa = bodySurfaceArea(r.height, r.weight);
    h.ci = divide(r.cardiacOutput, h.bsa);
    h.svr = divide((r.map - r.rap) * 80, r.cardiacOutput);
    h.pvr = divide((r.mpap - r.pcwp) * 80, r.cardiacOutput);
    h.lvswi = divide((h.ci * (r.map - r.pcwp)) * 13.6, r.heartRate);
    h.rvswi = divide((h.ci * (r.mpap - r.rap)) * 13.6, r.heartRate);
    return h;
}

std::optional<RangeBand> rangeBand(Index index, double value) {
    if (!std::isfinite(value)) return std::nullopt;
    value = decimal(value);
    for (const NormalRange& n : kNormalRanges) {
        if (n.index != index) continue;
        if (value < n.low) return RangeBand::Below;
        if (value > n.high) return RangeBand::Above;
        return RangeBand::Within;
    }
    return std::nullopt;
}

} // namespace kv::circulation
