#include "hypernatremia.h"

#include "calcform/formtable.h"

#include <limits>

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
    const HyperNaVolumeItem* i = rowOf<HyperNaVolumeItem>(kVolumes, &HyperNaVolumeItem::text, text);
    return i ? i->volume : V::Other;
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

double hyperNaAmount(HyperNaQuantity q, double weight, double serumNa) {
    const double tbw = totalBodyWater(weight);
    switch (q) {
    case Q::WaterDeficit: return waterDeficit(tbw, serumNa);
    case Q::SodiumExcess: return sodiumExcess(tbw, serumNa);
    case Q::None: break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double urineVolume(double excess, double urinaryNa) {
    return urinaryNa == 0 ? 0 : excess / urinaryNa;
}

const char* const kHyperNaCard = R"(体内総水分量 (L) = Wt × 0.6
体液量 減少:
　水分不足量 (L) = 体内総水分量 × (血清Na ÷ 140 − 1)
体液量 正常・増加:
　過剰ナトリウム量 (mEq) = 体内総水分量 × (血清Na − 140)
　必要な尿量 (L) = 過剰ナトリウム量 ÷ 尿中Na

0.6: 体重に占める体内総水分量の割合 (Wt は kg)
140 mEq/L: 血清Na の正常値
尿中Na が空欄または 0 のとき、必要な尿量は 0 です。

表示: 水分不足量・過剰ナトリウム量は整数に偶数丸め
必要な尿量は丸める前の過剰ナトリウム量から求め、
丸めずに治療の文の中に表示します。
体液量が一覧のどれでもないとき、項目名・単位・治療は空欄、
量は前の計算のままです。
体液量、Wt、血清Na のどれかが空欄なら計算しません。)";

} // namespace kv::renal
