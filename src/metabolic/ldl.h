// LDL cholesterol from total cholesterol, triglycerides and HDL (Friedewald).
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::metabolic {

// All in mg/dl.
double ldlCholesterol(double totalCholesterol, double triglycerides, double hdl);

// The window's formula card (F1).
extern const char* const kLDLCard;

CalcForm* createLDL();

} // namespace kv::metabolic
