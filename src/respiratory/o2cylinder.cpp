#include "o2cylinder.h"

#include "calcform/numbers.h"

namespace kv::respiratory {

namespace {

// clang-format off
constexpr O2Cylinder kCylinders[] = {
    {"500Lボンベ", 10},
    {"400Lボンベ", 8},
};
// clang-format on

} // namespace

std::span<const O2Cylinder> o2Cylinders() {
    return kCylinders;
}

std::optional<double> cylinderFactor(std::string_view name) {
    for (const O2Cylinder& c : kCylinders)
        if (name == c.name) return c.factor;
    return std::nullopt;
}

double cylinderMinutes(double pressure, double factor, double flow) {
    return divide(pressure * factor, flow * 3);
}

} // namespace kv::respiratory
