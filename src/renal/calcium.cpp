/*
 * Corrects a calcium for albumin and sorts the result into a band, with the scale passed alongside
 * so that rounding noise does not decide a limit.
 */
#include "calcium.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::renal {

double correctedCalcium(double calcium, double albumin) {
    // Each g/dl of albumin below 4 hides about 1 mg/dl of calcium.
    return nonNegative((calcium - albumin) + 4, correctedCalciumScale(calcium, albumin));
}

double correctedCalciumScale(double calcium, double albumin) {
    return termScale({calcium, albumin, 4});
}

std::optional<Calcium> calciumBand(double x, double scale) {
    x = decimal(x, scale);
    // NaN fails both comparisons below and would otherwise come out as High.
    if (!std::isfinite(x)) return std::nullopt;
    if (x < 8.5) return Calcium::Low;
    // Both limits belong to Normal: 8.5 and 10.2 are each inside.
    if (x <= 10.2) return Calcium::Normal;
    return Calcium::High;
}

const char* const kCaCard = R"(補正後Ca濃度 = (測定Ca濃度 − アルブミン濃度) + 4

4 g/dl: 基準のアルブミン濃度
アルブミン 1 g/dl の低下ごとに Ca は約 1 mg/dl 低く出ます。
測定Ca濃度・補正後Ca濃度は mg/dl、アルブミン濃度は g/dl。

表示: 補正後Ca濃度は小数第1位に偶数丸め
判定は丸める前の値で行います。
判定:  < 8.5 減少　8.5 ≤ ～ ≤ 10.2 正常　10.2 < 増加

空欄のまま:
測定Ca濃度・アルブミン濃度が負のときは計算せず、結果はすべて空欄。
補正後Ca濃度が 0 未満になるとき、補正後Ca濃度と判定は空欄です。)";

} // namespace kv::renal
