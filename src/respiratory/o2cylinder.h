// How long an oxygen cylinder lasts: from its size, the pressure left in it and the
// flow given.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::respiratory {

struct O2Cylinder {
    const char* name;
    double factor; // the cylinder volume in litres over 50
};

// The cylinders in the order of their list.
std::span<const O2Cylinder> o2Cylinders();

// The factor of the cylinder named exactly `name`; none when no cylinder is.
std::optional<double> cylinderFactor(std::string_view name);

// Pressure in kg/cm2, flow in L/min; NaN for a flow of zero.
double cylinderMinutes(double pressure, double factor, double flow);

// The window's formula card (F1).
extern const char* const kBombeCard;

CalcForm* createBombe();

} // namespace kv::respiratory
