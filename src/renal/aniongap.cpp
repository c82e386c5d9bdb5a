#include "aniongap.h"

#include "workup.h"

#include "calcform/numbers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kv::renal {

namespace {

// The tables below are read top to bottom and the first row whose conditions all hold
// decides; a NaN meets no condition but Any.
using namespace workup;

struct DisorderRow {
    Test pH, hco3, paCO2;
    Disorder disorder;
};

// Metabolic acidosis is tested before respiratory acidosis, so a low bicarbonate
// names the disorder even with a high PaCO2.
// clang-format off
constexpr DisorderRow kDisorders[] = {
    {below(7.37), below(22), any, Disorder::MetabolicAcidosis},
    {below(7.37), atLeast(22), above(43), Disorder::RespiratoryAcidosis},
    {below(7.37), atLeast(22), atMost(43), Disorder::None},
    {within(7.37, 7.43), any, any, Disorder::Undetermined},
    {above(7.43), above(26), any, Disorder::MetabolicAlkalosis},
    {above(7.43), atMost(26), below(37), Disorder::RespiratoryAlkalosis},
    {above(7.43), atMost(26), atLeast(37), Disorder::None},
};
// clang-format on

// A normal pH with bicarbonate and PaCO2 off in opposite senses hides two disorders.
struct NormalPHRow {
    Test hco3, paCO2;
    bool review;
    Causes causes;
};
// clang-format off
constexpr NormalPHRow kNormalPH[] = {
    {below(22), below(37), true, Causes::HiddenAcidosisWithAlkalosis},
    {above(26), above(43), true, Causes::HiddenAlkalosisWithAcidosis},
    {any, any, false, Causes::NormalRange},
};
// clang-format on

struct ValueRow {
    Test value;
    Causes causes;
};
// The non-gap list runs to 15, one above the top of the normal anion gap.
// clang-format off
constexpr ValueRow kAcidosisByGap[] = {
    {atMost(15), Causes::NonGapAcidosis},
    {above(15), Causes::GapAcidosis},
};
// clang-format on
// An unmeasured urinary chloride reads as 0 and so names no list.
// clang-format off
constexpr ValueRow kAlkalosisByUrinaryCl[] = {
    {between(0, 10), Causes::ChlorideResponsive},
    {atLeast(20), Causes::ChlorideResistant},
};
// clang-format on

// A bound of the expected compensation held at the edge of what the body reaches.
struct Limit {
    enum { Unlimited, Floor, Ceiling } kind = Unlimited;
    double value = 0;

    double apply(double x) const {
        if (kind == Floor && x < value) return value;
        if (kind == Ceiling && x > value) return value;
        return x;
    }
};
constexpr Limit unlimited{};
constexpr Limit floorAt(double v) {
    return {Limit::Floor, v};
}
constexpr Limit ceilingAt(double v) {
    return {Limit::Ceiling, v};
}

// Expected PaCO2 = 40 − factor × (24 − HCO3), for each bound. A metabolic alkalosis
// raises the PaCO2 by 0.5 to 1 Torr for each mEq/l of bicarbonate gained.
struct PaCO2Rule {
    Disorder disorder;
    double lowFactor;
    Limit lowLimit;
    double highFactor;
    Limit highLimit;
};
// clang-format off
constexpr PaCO2Rule kExpectedPaCO2[] = {
    {Disorder::MetabolicAcidosis, 1.3, floorAt(15), 1, floorAt(15)},
    {Disorder::MetabolicAlkalosis, 0.5, unlimited, 1, ceilingAt(60)},
};
// clang-format on

// Expected HCO3 = 24 − factor × (40 − PaCO2).
struct HCO3Rule {
    Disorder disorder;
    Course course;
    double factor;
    Limit limit;
};
// clang-format off
constexpr HCO3Rule kExpectedHCO3[] = {
    {Disorder::RespiratoryAcidosis, Course::Acute, 0.1, ceilingAt(30)},
    {Disorder::RespiratoryAcidosis, Course::Chronic, 0.4, ceilingAt(42)},
    {Disorder::RespiratoryAlkalosis, Course::Acute, 0.2, floorAt(18)},
    {Disorder::RespiratoryAlkalosis, Course::Chronic, 0.5, floorAt(12)},
};
// clang-format on

Causes causesBy(std::span<const ValueRow> table, double value) {
    for (const ValueRow& r : table)
        if (r.value(value)) return r.causes;
    return Causes::None;
}

std::optional<Level> level(double x, double scale, double lowBelow, double normalUpTo) {
    if (!std::isfinite(x)) return std::nullopt;
    x = decimal(x, scale);
    if (x < lowBelow) return Level::Low;
    if (x <= normalUpTo) return Level::Normal;
    return Level::High;
}

// base − factor × (reference − value), as the decimal it stands for: its noise sits at
// the larger of its two terms.
double expected(double base, double factor, double reference, double value) {
    const double x = base - factor * (reference - value);
    const double scale = std::max(
        std::fabs(base), std::fabs(factor) * std::max(std::fabs(reference), std::fabs(value)));
    return decimal(x, scale);
}

const NormalPHRow& normalPHRow(const BloodGas& g) {
    for (const NormalPHRow& r : kNormalPH)
        if (r.hco3(g.hco3) && r.paCO2(g.paCO2)) return r;
    return kNormalPH[std::size(kNormalPH) - 1];
}

} // namespace

double anionGap(double na, double cl, double hco3) {
    return (na - cl) - hco3;
}

double correctedHCO3(double hco3, double anionGap) {
    return (hco3 + anionGap) - 12;
}

double anionGapScale(double na, double cl, double hco3) {
    return termScale({na, cl, hco3, 12});
}

std::optional<Level> anionGapLevel(double ag, double scale) {
    return level(ag, scale, 10, 14);
}

std::optional<Level> correctedHCO3Level(double c, double scale) {
    return level(c, scale, 23, 26);
}

Disorder primaryDisorder(double pH, double hco3, double paCO2) {
    for (const DisorderRow& r : kDisorders)
        if (r.pH(pH) && r.hco3(hco3) && r.paCO2(paCO2)) return r.disorder;
    return Disorder::None;
}

Compensation compensation(Disorder d, const BloodGas& g) {
    if (d == Disorder::Undetermined)
        return normalPHRow(g).review ? Compensation{Compensation::Review} : Compensation{};

    for (const PaCO2Rule& r : kExpectedPaCO2) {
        if (r.disorder != d) continue;
        const double low = expected(40, r.lowFactor, 24, g.hco3);
        const double high = expected(40, r.highFactor, 24, g.hco3);
        if (!std::isfinite(low) || !std::isfinite(high)) return {};
        return {Compensation::PaCO2Range, r.lowLimit.apply(low), r.highLimit.apply(high)};
    }

    for (const HCO3Rule& r : kExpectedHCO3) {
        if (r.disorder != d || r.course != g.course) continue;
        const double e = expected(24, r.factor, 40, g.paCO2);
        if (!std::isfinite(e)) return {};
        return {Compensation::HCO3Value, r.limit.apply(e)};
    }
    return {};
}

Causes causes(Disorder d, const BloodGas& g, double ag) {
    switch (d) {
    case Disorder::MetabolicAcidosis:
        return std::isfinite(ag)
                   ? causesBy(kAcidosisByGap, decimal(ag, anionGapScale(g.na, g.cl, g.hco3)))
                   : Causes::None;
    case Disorder::MetabolicAlkalosis: return causesBy(kAlkalosisByUrinaryCl, g.urinaryCl);
    case Disorder::Undetermined: return normalPHRow(g).causes;
    default: return Causes::None;
    }
}

const char* const kAnionGapCard = R"(Anion Gap = (Na − Cl) − HCO3-
補正HCO3- = (HCO3- + Anion Gap) − 12

12 mEq/l: 正常な Anion Gap
pH、HCO3-、PaCO2、Na、Cl は必須、尿中Cl の空欄は 0 (未測定)。
HCO3-、Na、Cl、尿中Cl が負のときは計算せず、結果はすべて空欄です。
表示: Anion Gap、補正HCO3- とも丸めずに、入力した小数の桁で表示
判定は丸める前の値で行います。
Anion Gap:  < 10 低値　10 ≤ ～ ≤ 14 正常　14 < 高値
補正HCO3-:  < 23 低値　23 ≤ ～ ≤ 26 正常　26 < 高値

一次性の酸塩基障害 (上の行から見て最初に当てはまる行)
pH < 7.37、HCO3- < 22 → 代謝性アシドーシス
pH < 7.37、22 ≤ HCO3-、43 < PaCO2 → 呼吸性アシドーシス
pH < 7.37、22 ≤ HCO3-、PaCO2 ≤ 43 → 空欄
7.37 ≤ pH ≤ 7.43 → 判定保留
7.43 < pH、26 < HCO3- → 代謝性アルカローシス
7.43 < pH、HCO3- ≤ 26、PaCO2 < 37 → 呼吸性アルカローシス
7.43 < pH、HCO3- ≤ 26、37 ≤ PaCO2 → 空欄

代償作用 (40 Torr: PaCO2 の基準、24 mEq/l: HCO3- の基準)
代謝性アシドーシス: 予測PaCO2 の範囲
　40 − 1.3 × (24 − HCO3-) ～ 40 − 1 × (24 − HCO3-)
　どちらの端も下限 15
代謝性アルカローシス: 予測PaCO2 の範囲
　40 − 0.5 × (24 − HCO3-) ～ 40 − 1 × (24 − HCO3-)
　上の端は上限 60、下の端は制限なし (HCO3- 48 → 52～60Torr)
呼吸性アシドーシス: 予測HCO3- = 24 − k × (40 − PaCO2)
　急性 k = 0.1 (上限 30)　慢性 k = 0.4 (上限 42)
呼吸性アルカローシス: 予測HCO3- = 24 − k × (40 − PaCO2)
　急性 k = 0.2 (下限 18)　慢性 k = 0.5 (下限 12)
臨床経過が「急性」なら急性、それ以外 (空欄も) は慢性
予測値は丸めずに表示、上限・下限は丸める前の値に当てます。
一次性の障害が空欄なら代償作用も原因も空欄です。

考えられる原因
代謝性アシドーシス (Anion Gap は丸める前の値):
　Anion Gap ≤ 15 → HCO3-の喪失(下痢），尿細管性ｱｼﾄﾞｰｼｽ，
　　希釈性ｱｼﾄﾞｰｼｽ
　15 < Anion Gap → 乳酸ｱｼﾄﾞｰｼｽ，ｹﾄｱｼﾄﾞｰｼｽ，尿毒症，ｱｽﾋﾟﾘﾝ中毒
代謝性アルカローシス:
　0 < 尿中Cl < 10 → 嘔吐，利尿剤
　20 ≤ 尿中Cl → ﾐﾈﾗﾙｺﾙﾁｺｲﾄﾞ，ﾊﾞｰﾀｰ症候群，副甲状腺機能低下症，
　　二次性高ｱﾙﾄﾞｽﾃﾛﾝ症
　尿中Cl が空欄または 0、10 ≤ 尿中Cl < 20 → 空欄
判定保留:
　HCO3- < 22、PaCO2 < 37 → 潜在性の代謝性ｱｼﾄﾞｰｼｽと
　　呼吸性ｱﾙｶﾛｰｼｽの可能性があります
　26 < HCO3-、43 < PaCO2 → 潜在性の代謝性ｱﾙｶﾛｰｼｽと
　　呼吸性ｱｼﾄﾞｰｼｽの可能性があります
　この二つでは代償作用に「病歴または経過を再検討して下さい」
　それ以外 → 正常範囲です (代償作用は空欄)
呼吸性の障害では原因は空欄です。)";

} // namespace kv::renal
