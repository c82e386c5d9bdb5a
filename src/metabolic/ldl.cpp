#include "ldl.h"

namespace kv::metabolic {

double ldlCholesterol(double tc, double tg, double hdl) {
    // Triglycerides over 5 stand for the VLDL cholesterol.
    return (tc - hdl) - tg / 5;
}

const char* const kLDLCard = R"(LDL-C = (T-Chol − HDL-C) − TG ÷ 5

T-Chol、TG、HDL-C、LDL-C とも mg/dl
TG ÷ 5: VLDL コレステロールの推定値
表示: 小数第1位に偶数丸め)";

} // namespace kv::metabolic
