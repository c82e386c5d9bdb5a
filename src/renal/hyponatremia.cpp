#include "hyponatremia.h"

#include "workup.h"

#include <optional>

namespace kv::renal {

namespace {

using namespace workup;
using V = HypoNaVolume;
using F = HypoNaFinding;

// clang-format off
constexpr HypoNaVolumeItem kVolumes[] = {
    {V::Decreased, "減少"},
    {V::NormalToSlightlyIncreased, "正常～やや増加"},
    {V::Increased, "増加"},
};
// clang-format on

constexpr std::optional<V> anyVolume = std::nullopt;

struct Row {
    Test plasmaOsm;
    std::optional<V> volume;
    Test urinaryNa, urineOsm;
    F finding;
};

// Volume and the urine values count only in a hypotonic hyponatraemia. With a normal to
// slightly raised volume, water intoxication is tested before SIADH, and what is neither
// falls to the sick-cell row.
// clang-format off
constexpr Row kRows[] = {
    {above(295), anyVolume, any, any, F::OsmoticSubstances},
    {within(280, 295), anyVolume, any, any, F::Pseudohyponatremia},
    {below(280), V::Decreased, below(20), any, F::ExtrarenalLoss},
    {below(280), V::Decreased, atLeast(20), any, F::RenalLoss},
    {below(280), V::NormalToSlightlyIncreased, below(10), below(100), F::AcuteWaterIntoxication},
    {below(280), V::NormalToSlightlyIncreased, above(20), above(200), F::SIADH},
    {below(280), V::NormalToSlightlyIncreased, any, any, F::SickCell},
    {below(280), V::Increased, below(20), any, F::OedematousStates},
    {below(280), V::Increased, atLeast(20), any, F::RenalFailure},
};
// clang-format on

} // namespace

std::span<const HypoNaVolumeItem> hypoNaVolumes() {
    return kVolumes;
}

HypoNaVolume hypoNaVolumeOf(std::string_view text) {
    for (const HypoNaVolumeItem& i : kVolumes)
        if (text == i.text) return i.volume;
    return V::Other;
}

HypoNaFinding hypoNaFinding(const HypoNaValues& v) {
    for (const Row& r : kRows)
        if (r.plasmaOsm(v.plasmaOsm) && (!r.volume || *r.volume == v.volume) &&
            r.urinaryNa(v.urinaryNa) && r.urineOsm(v.urineOsm))
            return r.finding;
    return F::None;
}

} // namespace kv::renal
