#include "albumin.h"

namespace kv::drugs {

double albuminGrams(double weight, double current, double target) {
    return (target - current) * weight;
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
希望Alb が現在Alb より低いと、負の値をそのまま示します。

表示: アルブミン量は小数第1位、20%アルブミン は整数に
偶数丸め

液量の見出しは 20%アルブミン に直してあります:
g × 5 ml は 20% 製剤の液量です。)";

} // namespace kv::drugs
