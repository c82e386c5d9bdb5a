// Location of the accessory pathway of a WPW pattern from the polarity of the delta
// wave, asked one lead at a time. The procedure is a table of questions; the only
// state is the question standing on screen.
#pragma once

#include <optional>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::circulation {

// What one answer leads to: the next question, or the location found (never both).
struct PathwayStep {
    const char* question = nullptr;
    const char* location = nullptr;
};

// The question the procedure starts from.
const char* firstPathwayQuestion();

// The place of `question` in the procedure (0 for the first question, as the card
// numbers them from 1); none for a text that is no question.
std::optional<int> pathwayQuestionNumber(std::string_view question);

// The step that answering `question` with yes or no leads to; none for a text that is
// no question (the empty caption once a location is shown).
std::optional<PathwayStep> answerPathway(std::string_view question, bool yes);

// The window's formula card (F1).
extern const char* const kWPWCard;

CalcForm* createWPW();

} // namespace kv::circulation
