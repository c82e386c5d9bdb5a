// The revised Hasegawa dementia scale: thirteen ratings of nine questions, each rating
// a list of answers with their points, added up to a score of 0 to 30.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace kv {
class CalcForm;
}

namespace kv::neuro {

struct HdsrAnswer {
    const char* text; // the item of the rating's choice box
    int points;
};

struct HdsrRating {
    const char* box;                     // the choice box that holds the rating
    std::span<const HdsrAnswer> answers; // in list order
};

// The ratings in the order the examiner works through them, which is also the order
// choosing an answer moves the focus along.
std::span<const HdsrRating> hdsrRatings();

// The rating held by `box`; a box the table lacks is a programming error.
const HdsrRating& hdsrRating(const char* box);

// The points of a rating's text, matched exactly against its answers; none for a
// text that matches no answer (an empty one included): the question is unrated.
std::optional<int> hdsrPoints(const HdsrRating& rating, const std::string& text);

enum class HdsrVerdict { Dementia, Normal };

// Twenty points or fewer suggest dementia.
HdsrVerdict hdsrVerdict(int score);

// The window's formula card (F1).
extern const char* const kHDSRCard;

CalcForm* createHDSR();

} // namespace kv::neuro
