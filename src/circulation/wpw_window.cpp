/*
 * Runs the delta-wave questionnaire on screen, one question at a time, until a location appears.
 * The caption of Label2 holds the current position: Yes and No look it up in the question table,
 * and the resulting step either replaces the caption or ends the run. Each answer is also recorded
 * in a hidden label reserved for that question, from which the summary is drawn. Reset restores
 * the first question and empties those records.
 */
#include "wpw.h"

#include "calcform/calcform.h"

#include <string>

namespace kv::circulation {

namespace {

constexpr Font G9 = Gothic9;
constexpr Font G11 = {face::Gothic, 11.25};
constexpr Align C = Align::Center;

// clang-format off
const FormTable kForm{
    .name = "frmWPW",
    .caption = "WPW症候群",
    .width = 2895,
    .height = 3015,
    .controls =
        {
            {.kind = Kind::Label, .name = "Label1", .text = "デルタ波によるケント束部位同定", .left = 0, .top = 0, .width = 2895, .height = 255, .font = G9, .align = C, .flags = Underline},
            {.kind = Kind::Button, .name = "Command1", .text = "Reset", .left = 120, .top = 360, .width = 1215, .height = 375},
            {.kind = Kind::Button, .name = "Command2", .text = "Back to Menu", .left = 1560, .top = 360, .width = 1215, .height = 375, .flags = Cancel},
            {.kind = Kind::Label, .name = "Label4", .left = 120, .top = 840, .width = 2655, .height = 255, .back = InfoBackground},
            {.kind = Kind::Label, .name = "Label2", .text = "(Ⅰ±or- )or( V1 R>S )", .left = 120, .top = 1080, .width = 2655, .height = 495, .font = G11, .align = C, .back = InfoBackground},
            {.kind = Kind::Label, .name = "Label3", .text = "?", .left = 960, .top = 1320, .width = 975, .height = 255, .font = G11, .align = C, .back = InfoBackground},
            {.kind = Kind::Button, .name = "Command3", .text = "Yes", .left = 120, .top = 1680, .width = 1215, .height = 375},
            {.kind = Kind::Button, .name = "Command4", .text = "No", .left = 1560, .top = 1680, .width = 1215, .height = 375},
            {.kind = Kind::Result, .name = "Text1", .left = 120, .top = 2160, .width = 2655, .height = 735, .font = G9, .flags = MultiLine, .accessibleName = "ケント束の部位"},
            // The answers given so far, never shown (kAnswers below).
            {.kind = Kind::Label, .name = "Label5(0)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(1)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(2)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(3)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(4)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(5)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(6)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(7)", .left = 120, .top = 840, .width = 2655, .height = 255},
            {.kind = Kind::Label, .name = "Label5(8)", .left = 120, .top = 840, .width = 2655, .height = 255},
        },
    .tabOrder = {"Command3", "Command4", "Command1", "Command2"},
    .firstFocus = "Command3",
    .formulaCard = kWPWCard,
    // Each question answered, as the card numbers it, then the location.
    .summary = {{"問1「(Ⅰ±or- )or( V1 R>S )」", {"Label5(0)"}},
                {"問2「aVF +」", {"Label5(1)"}},
                {"問3「Ⅱ -」", {"Label5(2)"}},
                {"問4「V1 ± or -」", {"Label5(3)"}},
                {"問5「aVF -」", {"Label5(4)"}},
                {"問6「aVF ±」", {"Label5(5)"}},
                {"問7「Ⅲ R>S」", {"Label5(6)"}},
                {"問8「 aVF + 」", {"Label5(7)"}},
                {"問9「Ⅱ +」", {"Label5(8)"}},
                {nullptr, {"Text1"}}},
};
// clang-format on

// The answer given to each question, in the order of the procedure's table: never
// shown, kept for the copied summary (one path asks each question at most once).
constexpr const char* kAnswers[] = {"Label5(0)", "Label5(1)", "Label5(2)", "Label5(3)", "Label5(4)",
                                    "Label5(5)", "Label5(6)", "Label5(7)", "Label5(8)"};

// Has no data members; all that changes is kept in the controls. Code that alters Label2 for
// display reasons would therefore also move the procedure.
class frmWPW : public CalcForm {
public:
    // The base constructor must come first, because control() is dereferenced in the loop below
    // and the labels are described in the table given to the base.
    frmWPW() : CalcForm(kForm) {
        onClick("Command3", [this] { answer(true); });
        onClick("Command4", [this] { answer(false); });
        onClick("Command1", [this] { reset(); });
        onClick("Command2", [this] { leave(); });
        // These nine labels all lie on the spot occupied by Label4, so recorded answers would be
        // drawn over one another there if they were visible.
        for (const char* a : kAnswers)
            control(a)->hide();
    }

private:
    // The question on screen decides what an answer does: its caption is looked up as it
    // stands.
    void answer(bool yes) {
        // toStdString() yields UTF-8, the encoding fromUtf8 assumes when table texts are put on
        // screen, so the caption survives the round trip and matches its row. The copy also keeps
        // the answered question at hand for both lookups.
        const std::string question = text("Label2").toStdString();
        const std::optional<PathwayStep> step = answerPathway(question, yes);
        if (!step) return; // a location is shown: nothing is asked until Reset
        // The number cannot be missing here: answerPathway() has just found the same text in the
        // same table. It serves as an index into kAnswers, so both must keep the same order and
        // length; " aVF + ", number 7, is recorded in Label5(7). The record is the caption of the
        // pressed button.
        setText(kAnswers[*pathwayQuestionNumber(question)], text(yes ? "Command3" : "Command4"));
        // A step carries a question or a location, so a null question means the location is set.
        // Answering yes to the first question and no to "aVF +" takes this branch once, then ends
        // at "Left Posterior or Left Posterolateral".
        if (step->question) {
            setText("Label2", QString::fromUtf8(step->question));
            return;
        }
        // Removing the question is what disables Yes and No: no row matches the emptied caption,
        // so a further press returns early and leaves the location and the records alone.
        setText("Label2", QString());
        setText("Text1", QString::fromUtf8(step->location));
        // Goes to Reset, the button that starts another run.
        focus("Command1");
    }

    void reset() {
        setText("Label2", QString::fromUtf8(firstPathwayQuestion()));
        // All nine are emptied, whichever path was taken. Otherwise a second run along another
        // branch would leave answers from the first in the summary.
        for (const char* a : kAnswers)
            setText(a, QString());
        // The list is empty because this form has no input boxes.
        clearAll({});
        // Yes is also the control named as firstFocus, so a new run starts from the same button as
        // a newly opened window.
        focus("Command3");
    }
};

} // namespace

// Allocates the form and gives the bare pointer away; no copy of it is kept for later deletion.
CalcForm* createWPW() {
    return new frmWPW;
}

} // namespace kv::circulation
