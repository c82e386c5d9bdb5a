// Daily energy and protein ranges of a renal-failure diet from body weight.
#pragma once

#include <string>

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

// Both ends for a weight in kg, each rounded half to even to a whole number, joined
// by "～"; empty where either end is not a number.
std::string dailyRange(PerKgRange perKg, double weightKg);

// The window's formula card (F1).
extern const char* const kCRFCard;

CalcForm* createCRF();

} // namespace kv::metabolic
