/*
 * Sorts a hyponatraemia into a finding by walking a table of conditions from the top and taking
 * the first row that holds. The plasma osmolality splits the table into three ranges, and only the
 * rows below 280 go on to the volume and the urine values. The choice texts are turned into the
 * enum here too, so the table never compares strings.
 */
#include "hyponatremia.h"

#include "calcform/formtable.h"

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

// A volume of nullopt matches whatever was chosen, as the test any does for a number.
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

// The array is a compile-time constant, so it is ready even when a form table in another source
// file calls this during its own static initialisation.
std::span<const HypoNaVolumeItem> hypoNaVolumes() {
    return kVolumes;
}

// Other appears in no row, so below 280 it ends as None; from 280 up a finding still comes out,
// because those rows ignore the volume.
HypoNaVolume hypoNaVolumeOf(std::string_view text) {
    const HypoNaVolumeItem* i = rowOf<HypoNaVolumeItem>(kVolumes, &HypoNaVolumeItem::text, text);
    return i ? i->volume : V::Other;
}

// At 270 with a normal volume, urinary Na 40 and urine osmolality 300 give SIADH; with 150
// instead, the SIADH row fails and SickCell takes the case. SickCell must stay below the two rows
// it overlaps.
HypoNaFinding hypoNaFinding(const HypoNaValues& v) {
    for (const Row& r : kRows)
        if (r.plasmaOsm(v.plasmaOsm) && (!r.volume || *r.volume == v.volume) &&
            r.urinaryNa(v.urinaryNa) && r.urineOsm(v.urineOsm))
            return r.finding;
    return F::None;
}

// Repeats the limits of kRows and the window's wording by hand, so a change to either must be made
// here too.
const char* const kHypoNaCard = R"(考えられる原因と治療 (上の行から見て最初に当てはまる行)
295 < 血漿浸透圧
　→ ｸﾞﾙｺｰｽ，ﾏﾝﾆﾄｰﾙ，ｸﾞﾘｾｵｰﾙなどの血中の増加
　　治療: 血中の原因物質を減少させるのが基本
280 ≤ 血漿浸透圧 ≤ 295
　→ 重度の高脂血症や高蛋白血症　治療: 補正の必要なし
血漿浸透圧 < 280 のとき:
　体液量 減少、尿中Na < 20 → 下痢，発汗，熱傷 (治療は空欄)
　体液量 減少、20 ≤ 尿中Na
　→ 利尿剤，副腎機能不全，喪塩性腎炎，腎不全利尿期
　　治療: 生理食塩水の輸液
　体液量 正常～やや増加、尿中Na < 10、尿浸透圧 < 100
　→ 急性水中毒
　　治療: Osmolar Gapが10以上の時は，sick cell syndromeの
　　可能性もあります
　体液量 正常～やや増加、20 < 尿中Na、200 < 尿浸透圧
　→ SIADH　治療: 水制限(500～1000ml/day)と利尿剤で治療．
　体液量 正常～やや増加、上の二つ以外
　→ sick cell syndromeの可能性があります
　　治療: Osmolar Gapが10以上の時は，sick cell syndromeが
　　考えられます
　体液量 増加、尿中Na < 20 → ネフローゼ，心不全，肝硬変
　　治療: 塩分制限，水分制限，利尿剤
　体液量 増加、20 ≤ 尿中Na → 腎不全
　　治療: 塩分制限，水分制限，利尿剤
　体液量が一覧のどれでもない → 空欄

尿中Na は mEq/L、血漿浸透圧・尿浸透圧は mOsm/kg。
Wt と 血清Na は数として読むだけで、判定には使いません。
空欄が一つでもあれば計算せず、体液量に戻ります。
Wt が 0 以下、ほかの値が負のときは計算せず、原因と治療は空欄です。)";

} // namespace kv::renal
