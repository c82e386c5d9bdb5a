// Heart rate and the rate-corrected QT interval from RR and QT measured in mm on
// an ECG at 25 mm/s, with the QTc judged on its unrounded value.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::circulation {

// Beats per minute; NaN for an RR of 0 or below.
double heartRateFromRR(double rrMm);
// Seconds, Bazett's QT / √RR; NaN for an RR of 0 or below.
double qtc(double rrMm, double qtMm);

enum class QTcBand { Short, Normal, Long };

// The band of the unrounded QTc, as a decimal; none for a non-number.
std::optional<QTcBand> qtcBand(double qtcSeconds);

// The window's formula card (F1).
extern const char* const kQTcCard;

CalcForm* createQTc();

} // namespace kv::circulation
