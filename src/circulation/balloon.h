// Kissing-balloon size: the single balloon whose cross-section matches two balloons
// inflated side by side, the square root of the sum of the squared diameters.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::circulation {

// mm; not finite where the squares overflow (the window then shows nothing).
double kissingBalloonSize(double diameter1, double diameter2);

// The window's formula card (F1).
extern const char* const kBalloonCard;

CalcForm* createBalloon();

} // namespace kv::circulation
