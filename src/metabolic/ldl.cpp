#include "ldl.h"

namespace kv::metabolic {

double ldlCholesterol(double tc, double tg, double hdl) {
    // Triglycerides over 5 stand for the VLDL cholesterol.
    return (tc - hdl) - tg / 5;
}

} // namespace kv::metabolic
