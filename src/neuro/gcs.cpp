/*
 * Holds the item tables of the three responses and turns three chosen texts into a code and a
 * total. gcsItems() selects a table, findGcsItem() searches it for an exact text, and gcsScore()
 * joins the matches. Texts, codes and points sit in the same row, so a row can be moved without
 * affecting the score.
 */
#include "gcs.h"

#include <utility>

namespace kv::neuro {

namespace {

// clang-format off
constexpr GcsItem kEye[] = {
    {"自発的に", "E4", 4},
    {"呼びかけで", "E3", 3},
    {"痛み刺激で", "E2", 2},
    {"開眼しない", "E1", 1},
};
// clang-format on

// clang-format off
constexpr GcsItem kMotor[] = {
    {"命令に従って", "M6", 6},
    {"痛み刺激の場所に", "M5", 5},
    {"逃避反応", "M4", 4},
    {"異常屈曲", "M3", 3},
    {"伸展反応", "M2", 2},
    {"動かない", "M1", 1},
};
// clang-format on

// clang-format off
constexpr GcsItem kVerbal[] = {
    {"見当識あり", "V5", 5},
    {"混乱した会話", "V4", 4},
    {"不適当な発語", "V3", 3},
    {"理解不明の声", "V2", 2},
    {"発語なし", "V1", 1},
};
// clang-format on

} // namespace

// The spans refer to constant arrays with static lifetime, so they and the item pointers taken
// from them stay valid while the program runs.
std::span<const GcsItem> gcsItems(GcsComponent component) {
    switch (component) {
    case GcsComponent::Eye: return kEye;
    case GcsComponent::Motor: return kMotor;
    case GcsComponent::Verbal: return kVerbal;
    }
    // Reached only with a value outside the enumerators; the empty span makes findGcsItem() return
    // nullptr.
    return {};
}

const GcsItem* findGcsItem(GcsComponent component, std::string_view text) {
    for (const GcsItem& item : gcsItems(component))
        if (text == item.text) return &item;
    return nullptr;
}

std::optional<GcsScore> gcsScore(std::string_view eye, std::string_view motor,
                                 std::string_view verbal) {
    GcsScore score;
    // This order fixes the order of the letters in the code, E before M before V.
    const std::pair<GcsComponent, std::string_view> parts[] = {
        {GcsComponent::Eye, eye}, {GcsComponent::Motor, motor}, {GcsComponent::Verbal, verbal}};
    for (const auto& [component, text] : parts) {
        const GcsItem* item = findGcsItem(component, text);
        // One unmatched response discards what has been added so far, so no partial total gets
        // out.
        if (!item) return std::nullopt;
        // Code and total grow from the same item and cannot drift apart: E4, M6 and V5 give E4M6V5
        // and 4 + 6 + 5 = 15.
        score.code += item->code;
        score.total += item->points;
    }
    return score;
}

const char* const kGCSCard = R"(合計点 = 開眼反応 + 最良運動反応 + 最良言語反応 の点
コード = E、M、V の記号を順に並べたもの（例 E4M6V5）
表示: コード = 合計点（3～15 の整数）

開眼反応 (E)
　自発的に 4　呼びかけで 3　痛み刺激で 2　開眼しない 1
最良運動反応 (M)
　命令に従って 6　痛み刺激の場所に 5　逃避反応 4
　異常屈曲 3　伸展反応 2　動かない 1
最良言語反応 (V)
　見当識あり 5　混乱した会話 4　不適当な発語 3
　理解不明の声 2　発語なし 1

三つの反応のどれか一つでも一覧の項目でないとき（空欄を含む）、コードと
合計点は空欄で、カーソルはその最初の反応に移ります。)";

} // namespace kv::neuro
