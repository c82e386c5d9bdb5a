#include "diabetesdiet.h"

#include "obesity.h"

#include <limits>

namespace kv::metabolic {

namespace {

// clang-format off
constexpr ActivityFactor kFactors[] = {
    {"軽度", 25},
    {"中等度", 30},
    {"高度，授乳中", 40},
};
// clang-format on

} // namespace

std::span<const ActivityFactor> activityFactors() {
    return kFactors;
}

double dietEnergy(double h, std::string_view activity) {
    for (const ActivityFactor& f : kFactors)
        if (activity == f.activity) return standardWeight(h) * f.kcalPerKg;
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace kv::metabolic
