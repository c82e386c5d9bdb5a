#include "pressure.h"

namespace kv::tools {

namespace {

// clang-format off
constexpr PressureUnit kUnits[] = {
    {"ATM", "PSI", 14.7},
    {"PSI", "ATM", 0.06805},
};
// clang-format on

} // namespace

std::span<const PressureUnit> pressureUnits() {
    return kUnits;
}

double convertPressure(double value, std::string_view unit) {
    for (const PressureUnit& u : kUnits)
        if (unit == u.name) return value * u.factor;
    return 0;
}

} // namespace kv::tools
