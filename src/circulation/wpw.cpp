/*
 * Holds a yes/no decision tree as a flat table in which each answer gives either the text of
 * another question or a final location. Callers keep the current question and pass its text back
 * with an answer; nothing is remembered here between calls. Since the texts are the links,
 * rewording a question means changing its row and the answer that leads to it.
 */
#include "wpw.h"

#include <iterator>

namespace kv::circulation {

namespace {

// One node of the tree. A question text reached through yes or no must be the text of some row, or
// the procedure would stop there without a location.
struct Question {
    const char* text; // as the window shows it, character for character
    PathwayStep yes;
    PathwayStep no;
};

// With found(), this keeps every step in the table to exactly one non-null pointer, which callers
// rely on to tell a question from a location.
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

// The first row must remain the root of the tree.
const char* firstPathwayQuestion() {
    return kQuestions[0].text;
}

// Compares contents, not pointers, so a text read back from the screen matches. Spaces count: "aVF
// +" gives 1 and " aVF + " gives 7. The number is the row's position, so reordering rows changes
// it for callers.
std::optional<int> pathwayQuestionNumber(std::string_view question) {
    for (int i = 0; i < int(std::size(kQuestions)); ++i)
        if (question == kQuestions[i].text) return i;
    return std::nullopt;
}

// Answering "Ⅱ -" with no leads to "V1 ± or -"; answering it with yes ends at a location.
std::optional<PathwayStep> answerPathway(std::string_view question, bool yes) {
    for (const Question& q : kQuestions)
        if (question == q.text) return yes ? q.yes : q.no;
    return std::nullopt;
}

const char* const kWPWCard = R"(デルタ波の極性を順に問い、Yes / No で進みます。
+ 陽性　- 陰性　± 等電位　R>S: R 波が S 波より大

問1「(Ⅰ±or- )or( V1 R>S )」
　Yes → 問2　　No → 問3
問2「aVF +」
　Yes → Left Lateral or Left Anterolateral
　No　→ Left Posterior or Left Posterolateral
問3「Ⅱ -」
　Yes → Middle Cardiac Vein or Venous Anomaly
　No　→ 問4
問4「V1 ± or -」
　Yes → 問5　　No → 問8
問5「aVF -」
　Yes → Posteroseptal Tricuspid Annulus or CS Ostium
　No　→ 問6
問6「aVF ±」
　Yes → Posteroseptal Tricuspid Annulus
　　　　or Posteroseptal Mitral Annulus
　No　→ 問7
問7「Ⅲ R>S」
　Yes → Anteroseptal or Right Anterior Paraseptal
　No　→ Mid-Septal Tricuspid Annulus
問8「 aVF + 」
　Yes → Right Anterior or Right Anterolateral
　No　→ 問9
問9「Ⅱ +」
　Yes → Right Lateral
　No　→ Right Posterior or Right Posterolateral

部位が出たあとは Reset まで Yes / No は働きません。)";

} // namespace kv::circulation
