// Work-up of a hypernatraemia: by body-fluid volume, the free-water deficit in litres or
// the sodium excess in mEq, and for an excess the urine volume that sheds it.
#pragma once

#include <limits>
#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class HyperNaVolume { Decreased, Normal, Increased, Other };

struct HyperNaVolumeItem {
    HyperNaVolume volume;
    const char* text;
};

// The choice box's list, in its order.
std::span<const HyperNaVolumeItem> hyperNaVolumes();
// Compared exactly with the items; any other text is Other.
HyperNaVolume hyperNaVolumeOf(std::string_view text);

enum class HyperNaQuantity {
    None, // a volume that is no item
    WaterDeficit,
    SodiumExcess,
};

HyperNaQuantity hyperNaQuantity(HyperNaVolume volume);

double totalBodyWater(double weight);            // L, from kg
double waterDeficit(double tbw, double serumNa); // L
double sodiumExcess(double tbw, double serumNa); // mEq

struct HyperNaResult {
    HyperNaQuantity quantity = HyperNaQuantity::None;
    // The deficit or the excess, unrounded; NaN for no quantity, and where it would be
    // below 0 (a serum Na below 140 is no hypernatraemia to treat).
    double amount = std::numeric_limits<double>::quiet_NaN();
    int decimals = 0; // what the amount is rounded to: litres to 0.1, mEq whole
    // For an excess, the urine volume in litres that sheds it, unrounded; NaN where the
    // urinary Na is 0 (an empty box reads as 0), which names no volume.
    double urineVolume = std::numeric_limits<double>::quiet_NaN();
    double urineVolumeScale = 0; // the largest term of the difference it is taken from
};

// Weight in kg, serum and urinary Na in mEq/L.
HyperNaResult hyperNa(HyperNaVolume volume, double weight, double serumNa, double urinaryNa);

// The window's formula card (F1).
extern const char* const kHyperNaCard;

CalcForm* createHyperNa();

} // namespace kv::renal
