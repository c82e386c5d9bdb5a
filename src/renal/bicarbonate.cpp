#include "bicarbonate.h"

#include "calcform/numbers.h"

namespace kv::renal {

BicarbonateDose bicarbonateDose(double weight, double baseExcess) {
    BicarbonateDose d{};
    // 0.3 of the body weight is the space bicarbonate distributes in.
    d.total = nonNegative(((baseExcess * -1) * weight) * 0.3);
    d.first = roundHalfEven(d.total / 2, 0);
    // 7% holds 7/8.4 of the bicarbonate of the 8.4% solution in each millilitre.
    d.ml7 = roundHalfEven((d.total * 8.4) / 7, 0);
    d.ml7First = roundHalfEven(d.ml7 / 2, 0);
    return d;
}

const char* const kNaHCOCard = R"(NaHCO3 総投与量 (mEq) = (Base Excess × −1) × Wt × 0.3
NaHCO3 初回投与量 = 丸める前の NaHCO3 総投与量 ÷ 2
7%溶液 総投与量 (ml) = NaHCO3 総投与量 × 8.4 ÷ 7
7%溶液 初回投与量 = 丸めた 7%溶液 総投与量 ÷ 2
8.4%溶液 (ml): NaHCO3 (mEq) と同じ値 (1 mEq/ml)

0.3: 重炭酸の分布する容積 (体重の 0.3)
8.4 ÷ 7: 7%溶液 1 ml は 8.4%溶液の 7/8.4 の NaHCO3
Wt は kg、Base Excess は mEq/L。

表示: NaHCO3 と 8.4%溶液の総投与量は丸めずに表示
ほかの量はすべて整数に偶数丸め
初回投与量は表示した総投与量ではなく丸める前の値の半分です:
100 kg、Base Excess −4.1 では総投与量 123 (計算値 122.99999999999997)、
初回投与量 61 (61.499999999999986 を丸めた値)。

空欄のまま:
Wt が 0 以下のときは計算せず、結果はすべて空欄。
Base Excess が正のとき (補充は不要)、量はすべて空欄です。)";

} // namespace kv::renal
