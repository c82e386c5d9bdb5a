// Daily energy allowance of a diabetic diet: the standard weight for the height times
// an energy factor for the physical activity.
#pragma once

#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::metabolic {

struct ActivityFactor {
    const char* activity; // the list item
    double kcalPerKg;     // per kg of standard weight
};

// In list order.
std::span<const ActivityFactor> activityFactors();

// kcal per day; NaN for an activity text that is none of the list items, compared
// exactly as it stands, and for a height of 100 cm or below.
double dietEnergy(double heightCm, std::string_view activity);

// The window's formula card (F1).
extern const char* const kDMCard;

CalcForm* createDM();

} // namespace kv::metabolic
