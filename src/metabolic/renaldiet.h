// Daily energy and protein ranges of a renal-failure diet from body weight.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::metabolic {

// A daily allowance per kg of body weight, low to high.
struct PerKgRange {
    double low;
    double high;
};

inline constexpr PerKgRange kEnergyPerKg{35, 45};    // kcal
inline constexpr PerKgRange kProteinPerKg{1.2, 1.5}; // g

// Both ends for a weight in kg, unrounded.
PerKgRange dailyRange(PerKgRange perKg, double weightKg);

// The window's formula card (F1).
extern const char* const kCRFCard;

CalcForm* createCRF();

} // namespace kv::metabolic
