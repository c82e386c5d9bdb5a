#include "osmolality.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::renal {

double plasmaOsmolality(double na, double glucose, double bun) {
    // The + 9 belongs to the estimate: without it a normal patient reads 9 below the
    // measured range of 275 to 290 that the result is judged against.
    return ((na * 1.86 + glucose / 18) + bun / 2.8) + 9;
}

std::optional<Osmolality> osmolalityBand(double x) {
    x = decimal(x);
    if (!std::isfinite(x)) return std::nullopt;
    if (x < 275) return Osmolality::Low;
    if (x <= 290) return Osmolality::Normal;
    return Osmolality::High;
}

const char* const kPOsmCard = R"(血漿浸透圧 = ((Na値 × 1.86 + 血糖値 ÷ 18) + BUN値 ÷ 2.8) + 9

1.86: Na とその陰イオンの浸透圧係数 (2 × 0.93)
18: 血糖値 mg/dl を mmol/l に (ブドウ糖 180 ÷ 10)
2.8: BUN値 mg/dl を mmol/l に (尿素窒素 28 ÷ 10)
9: 推算式の定数 (これを含めて測定値の範囲と比べます)
Na値は mEq/L、血糖値・BUN値は mg/dl、血漿浸透圧は mOsm/L。

表示: 血漿浸透圧は小数第1位に偶数丸め
判定は丸める前の値で行います。
判定:  < 275 低値　275 ≤ ～ ≤ 290 正常　290 < 高値
Na値・血糖値・BUN値が負のときは計算せず、結果はすべて空欄です。)";

} // namespace kv::renal
