// Right-ventricular infarction judged from the haemodynamics: a low cardiac index
// with a right atrial pressure that is high and at least the wedge pressure.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::circulation {

enum class RvmiJudgement { Infarction, Undetermined };

// RAP and PCWP in mmHg, CI in l/min/m²; every bound counts as met.
RvmiJudgement rvmiJudgement(double rap, double pcwp, double ci);

// The window's formula card (F1).
extern const char* const kRVMICard;

CalcForm* createRVMI();

} // namespace kv::circulation
