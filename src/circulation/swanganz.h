// Haemodynamics from a pulmonary-artery catheter: cardiac index, systemic and
// pulmonary vascular resistances and the two stroke-work indices, each judged
// against its normal range on the unrounded value.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::circulation {

struct CatheterReadings {
    double height;               // cm
    double weight;               // kg
    double cardiacOutput;        // l/min
    double heartRate;            // beats per minute
    double pcwp, mpap, rap, map; // mmHg
};

enum class Index { CI, SVR, PVR, LVSWI, RVSWI };

// Unrounded; NaN wherever a value cannot be computed (a zero divisor, a fractional
// power of a negative, an overflow).
struct Haemodynamics {
    double bsa; // m², used on the way and not shown
    double ci, svr, pvr, lvswi, rvswi;

    double operator[](Index i) const;
};

double bodySurfaceArea(double heightCm, double weightKg);
Haemodynamics haemodynamics(const CatheterReadings& r);

enum class RangeBand { Below, Within, Above };

// Where a value lies against its normal range, whose bounds are themselves normal;
// none for a non-number.
std::optional<RangeBand> rangeBand(Index index, double value);

// The window's formula card (F1).
extern const char* const kSwanGantzCard;

CalcForm* createSwanGantz();

} // namespace kv::circulation
