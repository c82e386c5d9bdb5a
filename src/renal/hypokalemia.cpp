#include "hypokalemia.h"

#include "workup.h"

namespace kv::renal {

namespace {

using namespace workup;

struct Row {
    Test urinaryK, hco3, urinaryCl;
    HypokalemiaCause cause;
};

// A low urinary K points outside the kidney; with renal loss the bicarbonate and then
// the urinary chloride sort the cause.
// clang-format off
constexpr Row kRows[] = {
    {between(0, 30), any, any, HypokalemiaCause::Diarrhoea},
    {atLeast(30), between(0, 24), any, HypokalemiaCause::TubularAcidosis},
    {atLeast(30), atLeast(24), between(0, 10), HypokalemiaCause::VomitingOrHyperventilation},
    {atLeast(30), atLeast(24), atLeast(10), HypokalemiaCause::DiureticsOrSteroids},
};
// clang-format on

} // namespace

HypokalemiaCause hypokalemiaCause(const HypokalemiaValues& v) {
    for (const Row& r : kRows)
        if (r.urinaryK(v.urinaryK) && r.hco3(v.hco3) && r.urinaryCl(v.urinaryCl)) return r.cause;
    return HypokalemiaCause::None;
}

const char* const kHypokalemiaCard = R"(考えられる原因 (上の行から見て最初に当てはまる行)
0 < 尿中K濃度 < 30 → 下痢
30 ≤ 尿中K濃度、0 < 血中HCO3-濃度 < 24
　→ 尿細管性アシドーシス
30 ≤ 尿中K濃度、24 ≤ 血中HCO3-濃度、0 < 尿中Cl濃度 < 10
　→ 嘔吐，胃管吸引，過換気
30 ≤ 尿中K濃度、24 ≤ 血中HCO3-濃度、10 ≤ 尿中Cl濃度
　→ 利尿薬，ステロイド，低Mg血症
どの行にも当てはまらない → 空欄

単位はすべて mEq/L。
空欄は 0 として扱い、0 はその値を見る行のどれにも当てはまりません。
負の値は計算せず、原因は空欄です。
補充の目安は固定の文で、Reset でも消えません。)";

} // namespace kv::renal
