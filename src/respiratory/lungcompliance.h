// Lung compliance of a ventilated patient from tidal volume and airway pressures.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::respiratory {

// Tidal volume in ml, pressures in cmH2O; NaN when the peak pressure equals PEEP.
double lungCompliance(double tidalVolume, double peakPressure, double peep);

// The window's formula card (F1).
extern const char* const kLungComplianceCard;

CalcForm* createLungCompliance();

} // namespace kv::respiratory
