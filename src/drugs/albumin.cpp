#include "albumin.h"

#include "calcform/numbers.h"

#include <algorithm>
#include <cmath>

namespace kv::drugs {

double albuminGrams(double weight, double current, double target) {
    // An albumin to take away is no amount to give; the noise of an exact 0 is 0.
    const double scale = std::max(std::fabs(target), std::fabs(current)) * std::fabs(weight);
    return nonNegative((target - current) * weight, scale);
}

double albuminMillilitres(double grams) {
    return grams * 5;
}

const char* const kAlbuminCard = R"(アルブミン量 = (希望Alb − 現在Alb) × Wt
20%アルブミン = アルブミン量 × 5

Wt kg、現在Alb・希望Alb g/dl、アルブミン量 g、
20%アルブミン ml
5: 20% 製剤 1 g あたりの ml (100 ml 中 20 g)
20%アルブミン は丸める前のアルブミン量から求めます。
希望Alb が現在Alb より低いとき、アルブミン量と 20%アルブミン は
空欄です (与える量がありません)。
Wt が 0 以下、Alb が負のときは計算せず、その欄を選択します。

表示: アルブミン量は小数第1位、20%アルブミン は整数に
偶数丸め
Reset は入力と結果をすべて空にします。

液量の見出しは 20%アルブミン に直してあります:
g × 5 ml は 20% 製剤の液量です。)";

} // namespace kv::drugs
