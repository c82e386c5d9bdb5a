#include "jcs.h"

#include "calcform/calcform.h"

#include <QStringList>

#include <vector>

namespace kv::neuro {

namespace {

constexpr Font G9 = Gothic9;
constexpr Font G9_75Bold = {face::Gothic, 9.75, true};

// clang-format off
const FormTable kForm{
    .name = "frmJCS",
    .caption = "Japan Coma Scale",
    .width = 5535,
    .height = 2670,
    .controls =
        {
            {.kind = Kind::Label, .name = "Label1", .text = "覚醒の有無", .left = 1680, .top = 120, .width = 2055, .height = 255, .font = G9_75Bold, .align = Align::Center, .buddy = "Combo1"},
            {.kind = Kind::Choice, .name = "Combo1", .left = 1560, .top = 360, .width = 2415, .height = 300, .font = G9, .items = itemsOf(jcsLevels(), &JcsLevel::arousal)},
            {.kind = Kind::Label, .name = "Label2", .text = "刺激に対する反応", .left = 1680, .top = 840, .width = 2175, .height = 255, .font = G9_75Bold, .align = Align::Center, .buddy = "Combo2"},
            // Filled by the selection event of Combo1; 5475 wide, not 5295, for the
            // longest description (JCS 30) beside the arrow, and the window with it.
            {.kind = Kind::Choice, .name = "Combo2", .left = 0, .top = 1080, .width = 5475, .height = 300, .font = G9},
            {.kind = Kind::Button, .name = "Command1", .text = "Calculate", .left = 840, .top = 1440, .width = 1095, .height = 525, .font = G9},
            {.kind = Kind::Button, .name = "Command2", .text = "Reset", .left = 2160, .top = 1440, .width = 1095, .height = 495},
            {.kind = Kind::Button, .name = "Command3", .text = "Back to Menu", .left = 3480, .top = 1440, .width = 1095, .height = 495, .flags = Cancel},
            {.kind = Kind::Result, .name = "Text1", .left = 2040, .top = 2040, .width = 1335, .height = 495, .font = {face::Gothic, 14.25}, .accessibleName = "JCS"},
        },
    // Picking items carries the user along; Enter moves nothing here.
    .firstFocus = "Combo1",
    .formulaCard = kJCSCard,
};
// clang-format on

class frmJCS : public CalcForm {
public:
    frmJCS() : CalcForm(kForm) {
        onSelect("Combo1", [this] { refill(); });
        onSelect("Combo2", [this] {
            clear({"Text1"}); // the shown value no longer belongs to the description
            focus("Command1");
        });
        onClick("Command1", [this] { calculate(); });
        onClick("Command2", [this] { reset(); });
        onClick("Command3", [this] { leave(); });
    }

private:
    void refill() {
        clear({"Text1"});
        setItems("Combo2", itemsOf(jcsResponses(text("Combo1").toStdString()), &JcsResponse::text));
        focus("Combo2");
    }

    void calculate() {
        if (!guard({"Combo2", "Combo1"}, "Combo1")) return;
        // The description alone decides, whichever level it was listed under.
        if (const std::optional<int> value = jcsValue(text("Combo2").toStdString()))
            writeNumber("Text1", *value, 0);
        else
            clear({"Text1"});
        focus("Command2");
    }

    // Combo2 keeps the list of the last refill.
    void reset() {
        clearAll({"Combo1", "Combo2"});
        focus("Combo1");
    }
};

} // namespace

CalcForm* createJCS() {
    return new frmJCS;
}

} // namespace kv::neuro
