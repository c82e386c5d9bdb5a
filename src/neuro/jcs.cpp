/*
 * Maps the Japan Coma Scale's wording to its values in two steps: jcsResponses gives the
 * descriptions to offer for an arousal text, and jcsValue turns a chosen description into its
 * number. Both search the same constant table, level by level.
 */
#include "jcs.h"

namespace kv::neuro {

namespace {

// clang-format off
constexpr JcsResponse kAwake[] = {
    {"意識清明", 0},
    {"清明とはいえない", 1},
    {"見当識障害がある", 2},
    {"自分の名前，生年月日がいえない", 3},
};
// clang-format on

// clang-format off
constexpr JcsResponse kArousable[] = {
    {"普通の呼びかけで容易に開眼する", 10},
    {"大きな声または体を揺さぶることにより開眼する", 20},
    {"痛み刺激を与えつつ呼びかけを繰り返すとかろうじて開眼する", 30},
};
// clang-format on

// clang-format off
constexpr JcsResponse kUnarousable[] = {
    {"はらいのけ動作をする", 100},
    {"少し手を動かしたり顔をしかめたりする", 200},
    {"痛み刺激にまったく反応せず", 300},
};
// clang-format on

// clang-format off
constexpr JcsLevel kLevels[] = {
    {"覚醒している", kAwake},
    {"刺激で覚醒する", kArousable},
    {"刺激で覚醒しない", kUnarousable},
};
// clang-format on

} // namespace

std::span<const JcsLevel> jcsLevels() {
    return kLevels;
}

std::span<const JcsResponse> jcsResponses(std::string_view arousal) {
    for (const JcsLevel& level : kLevels)
        if (arousal == level.arousal) return level.responses;
    // A blank or unknown arousal text gives an empty span, so a list filled from it has no items.
    return {};
}

// Searching across the levels is unambiguous because no description occurs twice in the table. A
// new entry must keep that true, since the first match wins.
std::optional<int> jcsValue(std::string_view description) {
    for (const JcsLevel& level : kLevels)
        for (const JcsResponse& r : level.responses)
            if (description == r.text) return r.value;
    return std::nullopt;
}

const char* const kJCSCard = R"(JCS の値は 刺激に対する反応 の項目で決まります。
覚醒の有無 を選ぶと、その段階の反応が一覧に出ます。

覚醒の有無　　　刺激に対する反応 → 値
覚醒している
　　意識清明 → 0
　　清明とはいえない → 1
　　見当識障害がある → 2
　　自分の名前，生年月日がいえない → 3
刺激で覚醒する
　　普通の呼びかけで容易に開眼する → 10
　　大きな声または体を揺さぶることにより開眼する → 20
　　痛み刺激を与えつつ呼びかけを繰り返すとかろうじて開眼する → 30
刺激で覚醒しない
　　はらいのけ動作をする → 100
　　少し手を動かしたり顔をしかめたりする → 200
　　痛み刺激にまったく反応せず → 300

値は反応の文だけで決め、覚醒の有無 は問いません。
表にない反応では空欄です。どちらかが空欄なら計算しません。
覚醒の有無 か 反応 を選び直すと値は消えます。)";

} // namespace kv::neuro
