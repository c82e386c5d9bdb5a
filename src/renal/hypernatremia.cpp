#include "hypernatremia.h"

namespace kv::renal {

namespace {

using V = HyperNaVolume;
using Q = HyperNaQuantity;

// clang-format off
constexpr HyperNaVolumeItem kVolumes[] = {
    {V::Decreased, "減少"},
    {V::Normal, "正常"},
    {V::Increased, "増加"},
};
// clang-format on

struct Row {
    V volume;
    Q quantity;
};

// A contracted patient has lost water; a normal or expanded one carries sodium.
// clang-format off
constexpr Row kRows[] = {
    {V::Decreased, Q::WaterDeficit},
    {V::Normal, Q::SodiumExcess},
    {V::Increased, Q::SodiumExcess},
};
// clang-format on

} // namespace

std::span<const HyperNaVolumeItem> hyperNaVolumes() {
    return kVolumes;
}

HyperNaVolume hyperNaVolumeOf(std::string_view text) {
    for (const HyperNaVolumeItem& i : kVolumes)
        if (text == i.text) return i.volume;
    return V::Other;
}

HyperNaQuantity hyperNaQuantity(HyperNaVolume volume) {
    for (const Row& r : kRows)
        if (r.volume == volume) return r.quantity;
    return Q::None;
}

double totalBodyWater(double weight) {
    return weight * 0.6;
}

double waterDeficit(double tbw, double serumNa) {
    return tbw * (serumNa / 140 - 1);
}

double sodiumExcess(double tbw, double serumNa) {
    return tbw * (serumNa - 140);
}

double urineVolume(double excess, double urinaryNa) {
    return urinaryNa == 0 ? 0 : excess / urinaryNa;
}

} // namespace kv::renal
