// Work-up of a hyperkalaemia: the likely cause from the daily urinary potassium
// excretion, the creatinine clearance and the blood aldosterone.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class HyperkalemiaCause {
    None, // no row holds, among them an excretion from 50 up to 60
    ExcessIntakeOrCellNecrosis,
    RenalFailure,
    Addison,
    SpironolactoneNephritisOrSLE, // also interstitial nephritis
};

// NaN for a value not measured: it meets no condition that needs it.
struct HyperkalemiaValues {
    double urinaryKPerDay = 0; // mEq/day
    double ccr = 0;            // ml/min
    double aldosterone = 0;    // ng/dl
};

HyperkalemiaCause hyperkalemiaCause(const HyperkalemiaValues& v);

// The window's formula card (F1).
extern const char* const kHyperkalemiaCard;

CalcForm* createHyperkalemia();

} // namespace kv::renal
