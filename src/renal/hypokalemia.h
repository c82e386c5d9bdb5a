// Work-up of a hypokalaemia: the likely cause from urinary potassium, blood bicarbonate
// and urinary chloride.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class HypokalemiaCause {
    None, // no row holds: a value of 0 or below where the work-up needs one
    Diarrhoea,
    TubularAcidosis,
    VomitingOrHyperventilation, // also gastric suction
    DiureticsOrSteroids,        // also hypomagnesaemia
};

struct HypokalemiaValues {
    double urinaryK = 0;  // mEq/L
    double hco3 = 0;      // mEq/L
    double urinaryCl = 0; // mEq/L
};

HypokalemiaCause hypokalemiaCause(const HypokalemiaValues& v);

// The window's formula card (F1).
extern const char* const kHypokalemiaCard;

CalcForm* createHypokalemia();

} // namespace kv::renal
