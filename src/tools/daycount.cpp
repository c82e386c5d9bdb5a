#include "daycount.h"

namespace kv::tools {

std::int64_t dayCount(const CivilDate& from, const CivilDate& to) {
    return daysFromCivil(to) - daysFromCivil(from) + 1;
}

const char* const kDayCalcCard = R"(日数 = 「まで」の日 − 「から」の日 + 1（両端の日を数えます）
同じ日なら 1、「まで」が「から」の前日なら 0、さらに前なら負
結果は整数です。

暦: グレゴリオ暦（1582 年より前にもそのまま延長）
閏年: 4 で割り切れ 100 で割り切れない年、または 400 で割り切れる年
年は入力のまま読みます（2 桁の年を補いません）。

読めない入力（結果を空にし、その欄を選択して戻ります）:
　数でないもの、小数、絶対値が 2^53 以上
　年 ≤ 0、月 が 1～12 の外、日 がその月にない（2月30日など）
空欄があるときは計算しません。)";

} // namespace kv::tools
