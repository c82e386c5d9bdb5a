// Pressure between atmospheres and pounds per square inch.
#pragma once

#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::tools {

struct PressureUnit {
    const char* name;  // the unit of the typed value, as listed
    const char* other; // the unit it converts to
    double factor;     // other units per unit
};

std::span<const PressureUnit> pressureUnits();

// The unit of that exact name; none for any other text, which converts to nothing.
const PressureUnit* pressureUnit(std::string_view name);

// The typed value in the other unit; not a number (no result) for a unit text that
// is not listed.
double convertPressure(double value, std::string_view unit);

// The window's formula card (F1).
extern const char* const kPressureCard;

CalcForm* createPressure();

} // namespace kv::tools
