/*
 * Scales a per-kilogram allowance to a daily range by multiplying both ends by the body weight.
 */
#include "renaldiet.h"

namespace kv::metabolic {

PerKgRange dailyRange(PerKgRange perKg, double w) {
    // For 60 kg, the 35 to 45 kcal range becomes 2100 to 2700. No rounding or weight check happens
    // here.
    return {w * perKg.low, w * perKg.high};
}

const char* const kCRFCard = R"(カロリー = 体重 × 35 ～ 体重 × 45　(kcal/日)
蛋白質量 = 体重 × 1.2 ～ 体重 × 1.5　(g/日)

体重 kg
35～45: 1日の kcal/kg　1.2～1.5: 1日の蛋白質 g/kg
表示: 両端をそれぞれ整数に偶数丸めし、～ でつなぎます。
カリウムとリンの上限は体重によらない注意書きです。
体重が 0 以下のときは計算せず、その欄を選択します。)";

} // namespace kv::metabolic
