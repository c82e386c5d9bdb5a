// Bolus dose by body weight, with the table of drugs the window's menus offer.
#pragma once

#include "drugmenus.h"

#include <span>

namespace kv {
class CalcForm;
}

namespace kv::drugs {

// What the dose per kilogram measures: a mass (mg/kg, total in mg) or, for a drug
// dosed from its made-up solution, a volume (ml/kg, total in ml).
enum class BolusUnits { Mass, Volume };

// Weight in kg times the dose per kilogram, in the units of the dose.
double bolusTotal(double weight, double perKg);

struct BolusDrug {
    DrugGroup group;
    const char* entry;   // menu entry control name
    const char* caption; // menu entry caption
    const char* name;    // the four information lines
    const char* preparation;
    const char* dose;
    const char* note;
    // A drug with a fixed dose per kilogram writes it, empties the total and keeps
    // the weight and the focus; every other entry starts the window afresh.
    const char* presetPerKg = nullptr;
    BolusUnits units = BolusUnits::Mass;
};

// In menu order.
std::span<const BolusDrug> bolusDrugs();

// The window's formula card (F1).
extern const char* const kDrug2Card;

CalcForm* createDrug2();

} // namespace kv::drugs
