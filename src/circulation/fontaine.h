// Ankle pressure index (ankle over brachial artery pressure) and the stage of the
// Fontaine classification it points to, taken from the index as shown, to two decimals.
#pragma once

#include <optional>

namespace kv {
class CalcForm;
}

namespace kv::circulation {

enum class FontaineStage { I, II, III, IV };

// Unrounded; NaN for a brachial pressure of 0 or an overflow.
double ankleIndex(double brachialPressure, double anklePressure);

// The stage of the index as the window shows it, rounded to two decimals; none from
// 1 up, and none for a non-number.
std::optional<FontaineStage> fontaineStage(double index);

// The window's formula card (F1).
extern const char* const kFontaineCard;

CalcForm* createFontaine();

} // namespace kv::circulation
