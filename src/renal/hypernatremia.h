// Work-up of a hypernatraemia: by body-fluid volume, the free-water deficit in litres or
// the sodium excess in mEq, and for an excess the urine volume that sheds it.
#pragma once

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
// The quantity's amount for a weight and serum Na; NaN for None.
double hyperNaAmount(HyperNaQuantity q, double weight, double serumNa);
// The urine volume in litres that sheds the excess; none is needed (0) when urinary Na
// is 0, which is also what an unmeasured urinary Na reads as.
double urineVolume(double sodiumExcess, double urinaryNa);

// The window's formula card (F1).
extern const char* const kHyperNaCard;

CalcForm* createHyperNa();

} // namespace kv::renal
