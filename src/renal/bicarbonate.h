// Sodium bicarbonate for a metabolic acidosis: the requirement from body weight and
// base excess, in mEq and in millilitres of the 7% solution, whole and half doses.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::renal {

struct BicarbonateDose {
    double total;    // mEq, unrounded; also the ml of the 8.4% solution (1 mEq/ml)
    double first;    // half the unrounded total, to a whole number
    double ml7;      // ml of the 7% solution, to a whole number
    double ml7First; // half the rounded ml7, to a whole number
};

// Weight in kg, base excess in mEq/l. A positive base excess needs no bicarbonate:
// every dose is NaN (none to give), not a negative amount.
BicarbonateDose bicarbonateDose(double weight, double baseExcess);

// The window's formula card (F1).
extern const char* const kNaHCOCard;

CalcForm* createNaHCO();

} // namespace kv::renal
