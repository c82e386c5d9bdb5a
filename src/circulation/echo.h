// Left-ventricular volumes, ejection fraction and fractional shortening from the
// end-diastolic and end-systolic diameters of an echocardiogram. Numbers only;
// the window shows no verdict.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::circulation {

// Unrounded; not finite wherever a value cannot be computed (an end-diastolic volume
// or diameter of zero, an overflow), and a stroke volume below 0 (LVDs above LVDd) is
// none, nor the EF taken from it. FS keeps its sign.
struct EchoVolumes {
    double edv, esv, sv; // ml
    double ef, fs;       // per cent
};

// Diameters in mm, as measured.
EchoVolumes echoVolumes(double lvddMm, double lvdsMm);

// The window's formula card (F1).
extern const char* const kEchoCard;

CalcForm* createEcho();

} // namespace kv::circulation
