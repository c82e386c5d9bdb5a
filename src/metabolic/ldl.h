// LDL cholesterol from total cholesterol, triglycerides and HDL (Friedewald).
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::metabolic {

// Triglycerides from which on the estimate is not valid (mg/dl).
inline constexpr double kFriedewaldTGLimit = 400;

// All in mg/dl. NaN at triglycerides of 400 and above, and where the estimate comes
// out below 0.
double ldlCholesterol(double totalCholesterol, double triglycerides, double hdl);

// The window's formula card (F1).
extern const char* const kLDLCard;

CalcForm* createLDL();

} // namespace kv::metabolic
