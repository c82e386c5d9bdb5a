// Acid-base analysis of an arterial blood gas with the serum electrolytes: anion gap,
// corrected bicarbonate, the primary disorder, its expected compensation and the likely
// causes. Everything here is numbers and bands; the window turns them into words.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class Level { Low, Normal, High };

enum class Disorder {
    None, // acidaemia or alkalaemia that neither the bicarbonate nor the PaCO2 explains
    MetabolicAcidosis,
    RespiratoryAcidosis,
    Undetermined, // pH in the normal range
    MetabolicAlkalosis,
    RespiratoryAlkalosis,
};

enum class Course { Acute, Chronic };

// What the compensation line states.
struct Compensation {
    enum Kind {
        None,
        PaCO2Range, // metabolic disorders: the expected PaCO2, low to high
        HCO3Value,  // respiratory disorders: the expected bicarbonate, in `low`
        Review,     // a normal pH with both values off in opposite senses
    } kind = None;
    double low = 0; // with the limits already applied
    double high = 0;
};

enum class Causes {
    None,
    NonGapAcidosis,
    GapAcidosis,
    ChlorideResponsive,          // urinary Cl low: vomiting, diuretics
    ChlorideResistant,           // urinary Cl high: mineralocorticoid excess and the like
    HiddenAcidosisWithAlkalosis, // normal pH: metabolic acidosis with respiratory alkalosis
    HiddenAlkalosisWithAcidosis, // normal pH: metabolic alkalosis with respiratory acidosis
    NormalRange,
};

struct BloodGas {
    double pH = 0;
    double hco3 = 0;      // mEq/l
    double paCO2 = 0;     // Torr
    double na = 0;        // mEq/l
    double cl = 0;        // mEq/l
    double urinaryCl = 0; // mEq/l; 0 when not measured
    Course course = Course::Chronic;
};

double anionGap(double na, double cl, double hco3);
double correctedHCO3(double hco3, double anionGap);
// The largest term of the anion gap and the corrected HCO3-, where the binary noise
// of their differences sits: the scale they are judged and written at (decimal()).
double anionGapScale(double na, double cl, double hco3);

// Bands of the unrounded values at that scale; none for a non-number.
std::optional<Level> anionGapLevel(double anionGap, double scale);
std::optional<Level> correctedHCO3Level(double correctedHCO3, double scale);

Disorder primaryDisorder(double pH, double hco3, double paCO2);

// A bound that is not a number gives no compensation at all.
Compensation compensation(Disorder d, const BloodGas& g);
// A metabolic acidosis whose anion gap is not a number has no causes line. The gap is
// judged at the scale of the electrolytes in `g`.
Causes causes(Disorder d, const BloodGas& g, double anionGap);

// The window's formula card (F1).
extern const char* const kAnionGapCard;

CalcForm* createAnionGap();

} // namespace kv::renal
