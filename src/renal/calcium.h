// Serum calcium corrected for the serum albumin.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class Calcium { Low, Normal, High };

// mg/dl from the measured calcium (mg/dl) and albumin (g/dl); NaN where it comes out
// below 0, which no serum holds.
double correctedCalcium(double calcium, double albumin);
// The largest term of the correction, where its binary noise sits (decimal()).
double correctedCalciumScale(double calcium, double albumin);

// The band of the unrounded value at that scale; none for a non-number.
std::optional<Calcium> calciumBand(double corrected, double scale);

// The window's formula card (F1).
extern const char* const kCaCard;

CalcForm* createCa();

} // namespace kv::renal
