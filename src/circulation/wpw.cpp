#include "wpw.h"

namespace kv::circulation {

namespace {

struct Question {
    const char* text; // as the window shows it, character for character
    PathwayStep yes;
    PathwayStep no;
};

constexpr PathwayStep ask(const char* question) {
    return {question, nullptr};
}
constexpr PathwayStep found(const char* location) {
    return {nullptr, location};
}

// Two questions ask about a positive aVF; the second is told apart only by the space
// on either side of it, so the texts must stay exactly as they are.
// clang-format off
constexpr Question kQuestions[] = {
    {"(Ⅰ±or- )or( V1 R>S )", ask("aVF +"), ask("Ⅱ -")},
    {"aVF +", found("Left Lateral or Left Anterolateral"), found("Left Posterior or Left Posterolateral")},
    {"Ⅱ -", found("Middle Cardiac Vein or Venous Anomaly"), ask("V1 ± or -")},
    {"V1 ± or -", ask("aVF -"), ask(" aVF + ")},
    {"aVF -", found("Posteroseptal Tricuspid Annulus or CS Ostium"), ask("aVF ±")},
    {"aVF ±", found("Posteroseptal Tricuspid Annulus or Posteroseptal Mitral Annulus"), ask("Ⅲ R>S")},
    {"Ⅲ R>S", found("Anteroseptal or Right Anterior Paraseptal"), found("Mid-Septal Tricuspid Annulus")},
    {" aVF + ", found("Right Anterior or Right Anterolateral"), ask("Ⅱ +")},
    {"Ⅱ +", found("Right Lateral"), found("Right Posterior or Right Posterolateral")},
};
// clang-format on

} // namespace

const char* firstPathwayQuestion() {
    return kQuestions[0].text;
}

std::optional<PathwayStep> answerPathway(std::string_view question, bool yes) {
    for (const Question& q : kQuestions)
        if (question == q.text) return yes ? q.yes : q.no;
    return std::nullopt;
}

} // namespace kv::circulation
