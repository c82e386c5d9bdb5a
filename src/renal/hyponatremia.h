// Work-up of a hyponatraemia: plasma osmolality first, then, for a hypotonic one, the
// body-fluid volume, urinary sodium and urine osmolality name the likely cause and the
// line of treatment.
#pragma once

#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::renal {

enum class HypoNaVolume { Decreased, NormalToSlightlyIncreased, Increased, Other };

struct HypoNaVolumeItem {
    HypoNaVolume volume;
    const char* text;
};

// The choice box's list, in its order.
std::span<const HypoNaVolumeItem> hypoNaVolumes();
// Compared exactly with the items; any other text is Other.
HypoNaVolume hypoNaVolumeOf(std::string_view text);

enum class HypoNaFinding {
    None, // hypotonic, with a volume that is no item
    OsmoticSubstances,
    Pseudohyponatremia,
    ExtrarenalLoss,
    RenalLoss,
    AcuteWaterIntoxication,
    SIADH,
    SickCell,
    OedematousStates,
    RenalFailure,
};

struct HypoNaValues {
    HypoNaVolume volume = HypoNaVolume::Other;
    double urinaryNa = 0; // mEq/L
    double plasmaOsm = 0; // mOsm/kg
    double urineOsm = 0;  // mOsm/kg
};

HypoNaFinding hypoNaFinding(const HypoNaValues& v);

// The window's formula card (F1).
extern const char* const kHypoNaCard;

CalcForm* createHypoNa();

} // namespace kv::renal
