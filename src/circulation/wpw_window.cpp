#include "wpw.h"

#include "calcform/calcform.h"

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
        },
    .tabOrder = {"Command3", "Command4", "Command1", "Command2"},
    .firstFocus = "Command3",
    .formulaCard = kWPWCard,
};
// clang-format on

class frmWPW : public CalcForm {
public:
    frmWPW() : CalcForm(kForm) {
        onClick("Command3", [this] { answer(true); });
        onClick("Command4", [this] { answer(false); });
        onClick("Command1", [this] { reset(); });
        onClick("Command2", [this] { leave(); });
    }

private:
    // The question on screen is the whole state: its caption is looked up as it stands.
    void answer(bool yes) {
        const std::optional<PathwayStep> step = answerPathway(text("Label2").toStdString(), yes);
        if (!step) return; // a location is shown: nothing is asked until Reset
        if (step->question) {
            setText("Label2", QString::fromUtf8(step->question));
            return;
        }
        setText("Label2", QString());
        setText("Text1", QString::fromUtf8(step->location));
        focus("Command1");
    }

    void reset() {
        setText("Label2", QString::fromUtf8(firstPathwayQuestion()));
        clearAll({});
        focus("Command3");
    }
};

} // namespace

CalcForm* createWPW() {
    return new frmWPW;
}

} // namespace kv::circulation
