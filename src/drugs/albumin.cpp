#include "albumin.h"

namespace kv::drugs {

double albuminGrams(double weight, double current, double target) {
    return (target - current) * weight;
}

double albuminMillilitres(double grams) {
    return grams * 5;
}

} // namespace kv::drugs
