// Serum calcium corrected for the serum albumin.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class Calcium { Low, Normal, High };

// mg/dl from the measured calcium (mg/dl) and albumin (g/dl).
double correctedCalcium(double calcium, double albumin);

// The band of the unrounded value, as a decimal; none for a non-number.
std::optional<Calcium> calciumBand(double corrected);

// The window's formula card (F1).
extern const char* const kCaCard;

CalcForm* createCa();

} // namespace kv::renal
