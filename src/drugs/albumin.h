// Albumin to raise the serum albumin to a target, in grams and as millilitres of a
// 20% preparation.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::drugs {

// Weight in kg, albumin in g/dl. NaN (nothing to give) where the target lies below
// the current value.
double albuminGrams(double weight, double current, double target);

// ml of the 20% preparation: 5 ml to the gram.
double albuminMillilitres(double grams);

// The window's formula card (F1).
extern const char* const kAlbuminCard;

CalcForm* createAlbumin();

} // namespace kv::drugs
