#include "fontaine.h"

#include "calcform/numbers.h"

#include <cmath>
#include <limits>

namespace kv::circulation {

namespace {

struct StageBand {
    double below; // the index lies under this bound, and at or over the row before's
    FontaineStage stage;
};

// Read top to bottom; the first bound the index lies under decides.
// clang-format off
constexpr StageBand kStageBands[] = {
    {0.1, FontaineStage::IV},
    {0.4, FontaineStage::III},
    {0.7, FontaineStage::II},
    {1, FontaineStage::I},
};
// clang-format on

} // namespace

double ankleIndex(double brachialPressure, double anklePressure) {
    const double index = divide(anklePressure, brachialPressure);
    return std::isfinite(index) ? index : std::numeric_limits<double>::quiet_NaN();
}

std::optional<FontaineStage> fontaineStage(double roundedIndex) {
    if (!std::isfinite(roundedIndex)) return std::nullopt;
    const double index = decimal(roundedIndex);
    for (const StageBand& b : kStageBands)
        if (index < b.below) return b.stage;
    return std::nullopt;
}

} // namespace kv::circulation
