// Plasma osmolality estimated from sodium, blood glucose and urea nitrogen.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class Osmolality { Low, Normal, High };

// mOsm/l from Na (mEq/l), glucose and BUN (mg/dl).
double plasmaOsmolality(double na, double glucose, double bun);

// The band of the unrounded estimate, as a decimal; none for a non-number.
std::optional<Osmolality> osmolalityBand(double osmolality);

// The window's formula card (F1).
extern const char* const kPOsmCard;

CalcForm* createPOsm();

} // namespace kv::renal
