#include "lungcompliance.h"

#include "calcform/numbers.h"

namespace kv::respiratory {

double lungCompliance(double tidalVolume, double peakPressure, double peep) {
    return divide(tidalVolume, peakPressure - peep);
}

} // namespace kv::respiratory
