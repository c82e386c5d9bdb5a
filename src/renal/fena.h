// Fractional excretion of sodium, which tells a renal from a prerenal acute renal failure.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class RenalFailure { Prerenal, Renal };

// FENa in percent from urinary and plasma sodium (mEq/l) and creatinine (mg/dl); NaN
// where a plasma Na, a urinary or a plasma creatinine of 0 makes a divisor zero.
double fena(double urinaryNa, double plasmaNa, double urinaryCr, double plasmaCr);

// The verdict on the unrounded FENa, as a decimal; none for a non-number.
std::optional<RenalFailure> renalFailure(double fena);

// The window's formula card (F1).
extern const char* const kRFCard;

CalcForm* createRF();

} // namespace kv::renal
