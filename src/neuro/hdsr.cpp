#include "hdsr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kv::neuro {

namespace {

// clang-format off
constexpr HdsrAnswer kAge[] = {{"正解", 1}, {"不正解", 0}};
constexpr HdsrAnswer kDate[] = {
    {"全部正解", 4}, {"３つ正解", 3}, {"２つ正解", 2}, {"１つ正解", 1}, {"全部不正解", 0},
};
constexpr HdsrAnswer kPlace[] = {{"正解", 2}, {"ヒントで正解", 1}, {"不正解", 0}};
constexpr HdsrAnswer kWordRepeated[] = {{"正解", 1}, {"不正", 0}};
constexpr HdsrAnswer kSubtraction[] = {{"８６以上正解", 2}, {"９３まで正解", 1}, {"不正解", 0}};
constexpr HdsrAnswer kDigitsBackwards[] = {{"４桁正解", 2}, {"３桁正解", 1}, {"不正解", 0}};
constexpr HdsrAnswer kWordRecalled[] = {{"正解", 2}, {"ヒント", 1}, {"不正", 0}};
constexpr HdsrAnswer kObjects[] = {
    {"全部正解", 5}, {"４つ正解", 4}, {"３つ正解", 3}, {"２つ正解", 2}, {"１つ正解", 1},
    {"全部不正解", 0},
};
constexpr HdsrAnswer kVegetables[] = {
    {"１０以上", 5}, {"９", 4}, {"８", 3}, {"７", 2}, {"６", 1}, {"０～５", 0},
};

constexpr HdsrRating kRatings[] = {
    {"Combo1", kAge},              // 1 age
    {"Combo2", kDate},             // 2 date
    {"Combo3", kPlace},            // 3 place
    {"Combo4", kWordRepeated},     // 4 three words, repeated
    {"Combo10", kWordRepeated},
    {"Combo11", kWordRepeated},
    {"Combo5", kSubtraction},      // 5 serial subtraction from 100
    {"Combo6", kDigitsBackwards},  // 6 digits backwards
    {"Combo7", kWordRecalled},     // 7 the three words, recalled
    {"Combo12", kWordRecalled},
    {"Combo13", kWordRecalled},
    {"Combo8", kObjects},          // 8 five objects
    {"Combo9", kVegetables},       // 9 vegetables named
};
// clang-format on

} // namespace

std::span<const HdsrRating> hdsrRatings() {
    return kRatings;
}

const HdsrRating& hdsrRating(const char* box) {
    for (const HdsrRating& r : kRatings)
        if (std::strcmp(r.box, box) == 0) return r;
    std::fprintf(stderr, "HDS-R has no rating in %s\n", box);
    std::abort();
}

int hdsrPoints(const HdsrRating& rating, const std::string& text) {
    for (const HdsrAnswer& a : rating.answers)
        if (text == a.text) return a.points;
    return 0;
}

HdsrVerdict hdsrVerdict(int score) {
    return score <= 20 ? HdsrVerdict::Dementia : HdsrVerdict::Normal;
}

} // namespace kv::neuro
