// The behaviour every calculator window shares, on two small fixture windows: one
// with a cancel button, one that leaves only from the controls it lists.
#include "calcform/calcform.h"
#include "calcform/numbers.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string_view>

using namespace kv;

namespace {

// Drives the shared calculator window through fixture forms built from tables of controls, sending
// keys and clicks and reading back text, focus, colours and signals. The second and third tables
// are altered copies of the first, so the first must be defined before them. The two fixture
// classes attach handlers to controls by name, and their handlers chain the form's own steps:
// check, read, write, colour, move the focus. A new window is opened before each test and deleted
// after it; tests that need another table or the amounts form open their own.
constexpr VbColour Warning = 0x008080FF;

// Quotient = A / B, shown to 2 decimals, on the warning colour above 10; the choice
// box's selection moves the focus on to B.
// clang-format off
const FormTable kWithCancel{
    .name = "frmFixture",
    .caption = "Fixture",
    .width = 3000,
    .height = 2400,
    .controls =
        {
            {.kind = Kind::Label, .name = "Label1(0)", .text = "A", .left = 0, .top = 0, .width = 300, .height = 255, .buddy = "Text1"},
            {.kind = Kind::Input, .name = "Text1", .left = 300, .top = 0, .width = 800, .height = 270},
            {.kind = Kind::Choice, .name = "Combo1", .left = 300, .top = 300, .width = 1500, .height = 300, .items = {"一", "二", "三"}},
            {.kind = Kind::Label, .name = "Label1(1)", .text = "B", .left = 0, .top = 600, .width = 300, .height = 255, .buddy = "Text2"},
            {.kind = Kind::Input, .name = "Text2", .left = 300, .top = 600, .width = 800, .height = 270},
            {.kind = Kind::Input, .name = "Text5", .left = 1300, .top = 600, .width = 800, .height = 270},
            {.kind = Kind::Button, .name = "Command1", .text = "Calculate", .left = 0, .top = 1000, .width = 900, .height = 375},
            {.kind = Kind::Button, .name = "Command2", .text = "Reset", .left = 1000, .top = 1000, .width = 900, .height = 375},
            {.kind = Kind::Button, .name = "Command3", .text = "Back to Menu", .left = 2000, .top = 1000, .width = 900, .height = 375, .flags = Cancel},
            {.kind = Kind::Result, .name = "Text3", .left = 0, .top = 1500, .width = 900, .height = 270},
            {.kind = Kind::Result, .name = "Text4", .left = 1000, .top = 1500, .width = 900, .height = 270},
            {.kind = Kind::Label, .name = "Label1(2)", .text = "mmHg/min", .left = 2700, .top = 1500, .width = 300, .height = 255},
            {.kind = Kind::Input, .name = "Text6", .left = 0, .top = 1850, .width = 2900, .height = 500, .flags = MultiLine, .accessibleName = "メモ"},
        },
    .enterChain = {"Text1", "Combo1", "Text2", "Command1"},
};
// clang-format on

FormTable withoutCancel() {
    FormTable s = kWithCancel;
    s.name = "frmFixtureNoCancel";
    for (Control& c : s.controls)
        c.flags &= ~Cancel;
    return s;
}
const FormTable kWithoutCancel = withoutCancel();

// The same window with a summary description: the quotient with the unit at the row's
// end, then A; the warning colour said in words.
FormTable withSummary() {
    FormTable s = kWithCancel;
    s.name = "frmFixtureSummary";
    // Each entry is a caption and the controls whose texts make up its line. A null caption falls
    // back on the control's label: Text1 is the buddy of "A" and gives "A 30", while Text4 has no
    // label and gives the bare value.
    s.summary = {{"商", {"Text3", "Label1(2)"}}, {nullptr, {"Text1"}}, {nullptr, {"Text4"}}};
    // Ties the words to the background colour that calculate() sets, so they come and go with it:
    // a quotient of 15 carries them, 1.5 does not.
    s.colourMeanings = {{Warning, "高値"}};
    return s;
}
const FormTable kWithSummary = withSummary();

class Fixture : public CalcForm {
public:
    explicit Fixture(const FormTable& table) : CalcForm(table) {
        onClick("Command1", [this] { calculate(); });
        onClick("Command2", [this] {
            clear({"Text1", "Text2", "Combo1", "Text3", "Text4"});
            focus("Text1");
        });
        onClick("Command3", [this] { leave(); });
        onSelect("Combo1", [this] {
            ++picks;
            focus("Text2");
        });
    }
    int picks = 0; // selection events raised
    using CalcForm::clear;
    using CalcForm::focus;
    using CalcForm::setBackground;

private:
    // The order of the steps decides what a failure leaves behind. An empty box stops at guard()
    // with the earlier results and colour untouched; unreadable text stops at readNumbers(), which
    // empties the results it is given. Only a full pass reaches the writes and moves the focus to
    // Reset.
    void calculate() {
        if (!guard({"Text1", "Text2"}, "Text1")) return;
        double a = 0, b = 0;
        if (!readNumbers({{"Text1", &a}, {"Text2", &b}}, {"Text3", "Text4"})) return;
        const double q = divide(a, b);
        // Two decimals are the most shown, not a fixed width: 30 / 2 appears as "15" and 7 / 2 as
        // "3.5".
        writeNumber("Text3", q, 2);
        writeNumber("Text4", a * 2, 0);
        // An infinite quotient would also compare above 10, so the finite check keeps a result
        // without a value off the warning colour. The else branch is needed because the colour
        // outlasts a calculation: 30 / 2 sets it and a following 30 / 20 has to take it away.
        if (std::isfinite(q) && q > 10)
            setBackground("Text3", Warning);
        else
            restoreBackground("Text3");
        focus("Command2");
    }
};

// Sum = A + B of two amounts, A flagged as an amount, B as a body weight; Text4 is a
// running total that Reset keeps.
// clang-format off
const FormTable kAmounts{
    .name = "frmAmounts",
    .caption = "Amounts",
    .width = 3000,
    .height = 1800,
    .controls =
        {
            {.kind = Kind::Input, .name = "Text1", .left = 0, .top = 0, .width = 800, .height = 270, .flags = Amount},
            {.kind = Kind::Input, .name = "Text2", .left = 0, .top = 300, .width = 800, .height = 270, .flags = Positive},
            {.kind = Kind::Button, .name = "Command1", .text = "Calculate", .left = 0, .top = 600, .width = 900, .height = 375},
            {.kind = Kind::Button, .name = "Command2", .text = "Reset", .left = 1000, .top = 600, .width = 900, .height = 375},
            {.kind = Kind::Result, .name = "Text3", .left = 0, .top = 1000, .width = 900, .height = 270},
            {.kind = Kind::Result, .name = "Text4", .left = 1000, .top = 1000, .width = 900, .height = 270, .flags = Kept},
        },
    .enterChain = {"Text1", "Text2", "Command1"},
};
// clang-format on

class AmountsFixture : public CalcForm {
public:
    AmountsFixture() : CalcForm(kAmounts) {
        onClick("Command1", [this] {
            double a = 0, b = 0;
            // Text4 is not in the list of results to empty, so a refused input leaves the running
            // total alone.
            if (!readNumbers({{"Text1", &a}, {"Text2", &b}}, {"Text3"})) return;
            writeNumber("Text3", a + b, 1);
            // A fixed text is enough here, since the test only asks whether Reset leaves it in
            // place.
            setText("Text4", "7");
        });
        // Names the inputs only. The form empties its result boxes itself and passes over those
        // flagged Kept.
        onClick("Command2", [this] { clearAll({"Text1", "Text2"}); });
    }
};

// The words of each notification the window shows (the event a screen reader speaks).
class Heard : public QObject {
public:
    explicit Heard(Announcer* a) : announcer_(a) { a->installEventFilter(this); }
    QStringList said;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) said << announcer_->words();
        return false;
    }

private:
    Announcer* announcer_;
};

// Points = the ticked boxes counted, as a score sheet adds its items.
// clang-format off
const FormTable kChecks{
    .name = "frmChecks",
    .caption = "Checks",
    .width = 3000,
    .height = 1800,
    .controls =
        {
            {.kind = Kind::Label, .name = "Label1", .text = "年齢", .left = 0, .top = 0, .width = 600, .height = 255, .buddy = "Text1"},
            {.kind = Kind::Input, .name = "Text1", .left = 700, .top = 0, .width = 800, .height = 270},
            {.kind = Kind::Check, .name = "Check1", .text = "高血圧", .left = 0, .top = 350, .width = 1500, .height = 270},
            {.kind = Kind::Check, .name = "Check2", .text = "糖尿病", .left = 0, .top = 650, .width = 1500, .height = 270},
            {.kind = Kind::Button, .name = "Command1", .text = "Calculate", .left = 0, .top = 1000, .width = 900, .height = 375},
            {.kind = Kind::Button, .name = "Command2", .text = "Reset", .left = 1000, .top = 1000, .width = 900, .height = 375},
            {.kind = Kind::Label, .name = "Label2", .text = "点数", .left = 0, .top = 1450, .width = 600, .height = 255, .buddy = "Text3"},
            {.kind = Kind::Result, .name = "Text3", .left = 700, .top = 1450, .width = 800, .height = 270},
        },
    .enterChain = {"Text1", "Check1", "Check2", "Command1"},
};
// clang-format on

class ChecksFixture : public CalcForm {
public:
    ChecksFixture() : CalcForm(kChecks) {
        onClick("Command1", [this] {
            setText("Text3", QString::number(int(checked("Check1")) + int(checked("Check2"))));
            focus("Command2");
        });
        onClick("Command2", [this] {
            clearAll({"Text1", "Check1", "Check2"});
            focus("Text1");
        });
    }
};

// A number box with its unit and ranges (FiO2: possible 21～100 %, usual up to 60 %
// here, a fraction typed for a percentage as its mistake) and an amount with no
// limits of its own; Quotient = A / 10.
// clang-format off
const FormTable kRanged{
    .name = "frmRanged",
    .caption = "Ranged",
    .width = 3000,
    .height = 1800,
    .controls =
        {
            {.kind = Kind::Label, .name = "Label1(0)", .text = "FiO2", .left = 0, .top = 0, .width = 500, .height = 255, .buddy = "Text1"},
            {.kind = Kind::Input, .name = "Text1", .left = 600, .top = 0, .width = 800, .height = 270, .unit = "%", .range = {.possible = {21, 100}, .usual = {21, 60}, .mistake = "{v}は{x} %です。", .factor = 100}},
            {.kind = Kind::Label, .name = "Label1(1)", .text = "%", .left = 1500, .top = 0, .width = 300, .height = 255},
            {.kind = Kind::Label, .name = "Label1(2)", .text = "量", .left = 0, .top = 300, .width = 500, .height = 255, .buddy = "Text2"},
            {.kind = Kind::Input, .name = "Text2", .left = 600, .top = 300, .width = 800, .height = 270, .flags = Amount, .unit = "ml", .range = AnyValue},
            {.kind = Kind::Button, .name = "Command1", .text = "Calculate", .left = 0, .top = 600, .width = 900, .height = 375},
            {.kind = Kind::Button, .name = "Command2", .text = "Reset", .left = 1000, .top = 600, .width = 900, .height = 375},
            {.kind = Kind::Result, .name = "Text3", .left = 0, .top = 1000, .width = 900, .height = 270},
        },
    .enterChain = {"Text1", "Text2", "Command1"},
};
// clang-format on

class RangedFixture : public CalcForm {
public:
    RangedFixture() : CalcForm(kRanged) {
        onClick("Command1", [this] {
            double a = 0, b = 0;
            if (!readNumbersOrZero({{"Text1", &a}, {"Text2", &b}}, {"Text3"})) return;
            writeNumber("Text3", a / 10, 1);
            focus("Command2");
        });
        onClick("Command2", [this] { clearAll({"Text1", "Text2"}); });
    }
};

// Gives the name of the control that holds the focus within the window, or an empty string if
// there is none. In an editable choice box the focus sits on the inner line edit, so the step up
// to the parent reports "Combo1" instead of that inner widget.
QString focused(QWidget* w) {
    QWidget* f = w->focusWidget();
    if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f ? f->objectName() : QString();
}

// The background a box is painted with, which is where both the warning colour and the normal
// result colour show up.
QColor base(QWidget* w) {
    return w->palette().color(QPalette::Base);
}

} // namespace

class tst_calcform : public QObject {
    Q_OBJECT

    QPointer<Fixture> w;

    // Waits until the window is active, because the tests check the keyboard focus and widgets
    // receive it only in an active window.
    void open(const FormTable& table) {
        w = new Fixture(table);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Sets the text directly and sends no key events; tests about typing use QTest::keyClicks or
    // an input method event instead.
    void type(const char* name, const QString& text) { w->setText(name, text); }

private slots:
    void initTestCase() { setupApplication(); }
    void init() { open(kWithCancel); }
    void cleanup() { delete w.data(); }

    void windowFromTable() {
        QCOMPARE(w->objectName(), QString("frmFixture"));
        QCOMPARE(w->windowTitle(), QString("Fixture"));
        // 3000 / 15 = 200 and 2400 / 15 = 160.
        QCOMPARE(w->size(), QSize(200, 160)); // twips / 15, fixed
        // Equal limits are what keep the user from resizing the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        // From 300, 600, 800 and 270 twips: 20, 40, 53 (53.3 rounded) and 18 pixels.
        QCOMPARE(w->control("Text2")->geometry(), QRect(20, 40, 53, 18));
        // The table gives Text2 no accessible name of its own; "B" comes from the label that has
        // it as buddy.
        QCOMPARE(w->control("Text2")->accessibleName(), QString("B"));
        QCOMPARE(w->label("Label1(1)")->buddy(), w->control("Text2"));
        QCOMPARE(w->box("Text1")->alignment(), Qt::AlignCenter);
        QCOMPARE(base(w->control("Text3")), QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(focused(w), QString("Text1"));
        // A default button would answer Enter from anywhere in the window and cut across the enter
        // chain. With autoDefault alone, the button answers Enter only while it has the focus.
        QVERIFY(!w->button("Command1")->isDefault());
        QVERIFY(w->button("Command1")->autoDefault());
        // A filled list starts with nothing picked.
        QCOMPARE(w->choice("Combo1")->currentIndex(), -1);
        QCOMPARE(w->choice("Combo1")->count(), 3);
    }

    void oneLineCaptionsKeepEveryLetter() {
        // Wider than its box and standing at the window's right edge: it grows to the
        // left rather than losing letters.
        QLabel* l = w->label("Label1(2)");
        // The table's box runs from 2700 to 3000 twips, right up to the window's width, so the
        // only room for longer text is on the left.
        QVERIFY(l->width() > px(300));
        QVERIFY(l->width() > l->fontMetrics().horizontalAdvance(l->text()));
        QVERIFY(l->geometry().right() < w->findChild<QWidget*>("client")->width());
    }

    void fontsAreTheInstalledFaces() {
        const QFont gothic9 = qtFont(Gothic9, QFont());
        const QFontInfo gothic(gothic9);
        QCOMPARE(gothic.family(), QString("Migu 1M"));
        QCOMPARE(gothic.pointSizeF(), 9.0);
        // The twip layouts and the cards' columns count on half-width Latin, and on
        // full-width kana, kanji and the signs the formulas use.
        const QFontMetrics m(gothic9);
        const int em = m.horizontalAdvance(QString("あ"));
        QCOMPARE(m.horizontalAdvance("mmHg"), 2 * em);
        QCOMPARE(m.horizontalAdvance("0"), m.horizontalAdvance("m"));
        QCOMPARE(m.horizontalAdvance(QString("×÷μ体")), 4 * em);
        // Bold from the regular face, at its widths.
        const QFont bold = qtFont({face::Gothic, 9, true}, QFont());
        QVERIFY(QFontInfo(bold).bold());
        QCOMPARE(QFontInfo(bold).styleName(), QString("Regular"));
#ifdef Q_OS_WIN
        // The FreeType engine the offscreen platform draws with on Windows emboldens a pixel
        // wider a letter; Windows' own engine keeps the widths.
        const int emboldened = QGuiApplication::platformName() == "offscreen" ? 4 : 0;
#else
        const int emboldened = 0;
#endif
        QCOMPARE(QFontMetrics(bold).horizontalAdvance("mmHg"), 2 * em + emboldened);
        QCOMPARE(QFontInfo(qtFont({face::PMincho, 12}, QFont())).family(), QString("IPAPMincho"));
        QCOMPARE(QFontInfo(w->font()).family(), QString("IPAPGothic"));
    }

    void coloursFromVbNotation() {
        const QPalette p = QApplication::palette();
        // The lowest byte is red and the third is blue: FF, 80, 80 reads as 255, 128, 128. The
        // next value, C0E0FF, has three different bytes and so would expose a swapped order.
        QCOMPARE(qtColour(0x008080FF, p), QColor(255, 128, 128));
        QCOMPARE(qtColour(0x00C0E0FF, p), QColor(255, 224, 192));
        // System colours are looked up in the palette passed in, so they follow the desktop's
        // theme and are compared with palette roles, not fixed numbers.
        QCOMPARE(qtColour(InfoBackground, p), p.color(QPalette::ToolTipBase));
        QCOMPARE(qtColour(ButtonShadow, p), p.color(QPalette::Dark));
        QCOMPARE(qtColour(DarkShadow3D, p), p.color(QPalette::Shadow));
    }

    void enterChain() {
        QTest::keyClick(w->box("Text1"), Qt::Key_Return);
        QCOMPARE(focused(w), QString("Combo1"));
        QTest::keyClick(kv::editorOf(w->choice("Combo1")), Qt::Key_Enter);
        QCOMPARE(focused(w), QString("Text2"));
        QCOMPARE(w->choice("Combo1")->count(), 3); // Enter inserted nothing
        // Not in the chain: Enter does nothing at all.
        w->focus("Text5");
        QTest::keyClick(w->box("Text5"), Qt::Key_Return);
        QCOMPARE(focused(w), QString("Text5"));
    }

    void enterInANoteBoxBreaksTheLine() {
        // The MultiLine flag makes this a QPlainTextEdit, while box() hands out line edits, so it
        // is looked up by name.
        auto* note = w->findChild<QPlainTextEdit*>("Text6");
        note->setFocus();
        QTest::keyClicks(note, "a");
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClick(note, Qt::Key_Enter);
        QTest::keyClicks(note, "b");
        QCOMPARE(w->text("Text6"), QString("a\n\nb"));
        QCOMPARE(focused(w), QString("Text6"));
        // The chain is untouched.
        QTest::keyClick(w->box("Text1"), Qt::Key_Return);
        QCOMPARE(focused(w), QString("Combo1"));
    }

    void boxesHaveNoLengthLimit() {
        // Well beyond the 32767 characters at which a QLineEdit stops by default, so the test
        // fails if the form leaves that limit in place.
        const QString longText(100000, u'9');
        for (const char* name : {"Text1", "Text3"}) {
            w->focus(name);
            w->box(name)->selectAll();
            // A result box takes typing just as an input does.
            QTest::keyClicks(w->box(name), "12");
            w->setText(name, longText);
            QCOMPARE(w->text(name).size(), longText.size());
            // Moves the cursor to the end without selecting, so the next key adds a character
            // instead of replacing the text.
            w->box(name)->end(false);
            QTest::keyClicks(w->box(name), "1");
            QCOMPARE(w->text(name).size(), longText.size() + 1);
        }
        w->setText("Combo1", longText);
        QCOMPARE(w->text("Combo1").size(), longText.size());
        // A number of 100001 digits is beyond the double range: unreadable, selected.
        type("Text2", "1");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(focused(w), QString("Text1"));
        QCOMPARE(w->box("Text1")->selectedText().size(), longText.size() + 1);
    }

    void aWindowToAssistiveTechnology() {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.data());
        QVERIFY(a);
        // Screen readers should meet a window with its caption as the name, and boxes named after
        // their labels.
        QCOMPARE(a->role(), QAccessible::Window);
        QCOMPARE(a->text(QAccessible::Name), QString("Fixture"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w->control("Text2"));
        QCOMPARE(box->text(QAccessible::Name), QString("B"));
    }

    // A box's text is one attribute run, start to end: Orca reads a box run by run, and
    // Qt's own runs, each ending where it starts, lose the last character ("65" as "6").
    void boxTextReadWhole() {
        type("Text1", "65");
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w->control("Text1"));
        QAccessibleTextInterface* text = box->textInterface();
        QVERIFY(text && box->editableTextInterface());
        QCOMPARE(box->role(), QAccessible::EditableText);
        int start = -1, end = -1;
        for (int offset : {0, 1}) {
            text->attributes(offset, &start, &end);
            QCOMPARE(text->text(start, end), QString("65"));
        }
        QCOMPARE(box->text(QAccessible::Value), QString("65"));
        box->editableTextInterface()->replaceText(0, 2, "70");
        QCOMPARE(w->text("Text1"), QString("70"));
    }

    void keyboardOnly() {
        type("Text1", "7");
        type("Text2", "2");
        w->focus("Text2");
        // Text2 is followed by Command1 in the chain, so Enter only moves the focus; a second
        // Enter, on the button itself, does the calculation.
        QTest::keyClick(w->box("Text2"), Qt::Key_Return);
        QCOMPARE(focused(w), QString("Command1"));
        QCOMPARE(w->text("Text3"), QString()); // moving to Calculate does not calculate
        QTest::keyClick(w->button("Command1"), Qt::Key_Return);
        QCOMPARE(w->text("Text3"), QString("3.5"));
        QCOMPARE(focused(w), QString("Command2"));
        QTest::keyClick(w->button("Command2"), Qt::Key_Space);
        QCOMPARE(w->text("Text1"), QString());
        QCOMPARE(w->text("Text3"), QString());
        QCOMPARE(focused(w), QString("Text1"));
    }

    void checkBoxes() {
        QPointer<ChecksFixture> f = new ChecksFixture;
        f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QSignalSpy toggled(f.data(), &CalcForm::checkToggled);
        QCOMPARE(f->text("Check1"), QString("高血圧"));
        QCOMPARE(f->control("Check1")->accessibleName(), QString("高血圧"));
        QCOMPARE(f->control("Check1")->geometry(), QRect(0, 23, 100, 18));
        // Enter moves along the chain and ticks nothing; Space ticks and stays.
        QTest::keyClick(f->box("Text1"), Qt::Key_Return);
        QCOMPARE(focused(f), QString("Check1"));
        QTest::keyClick(f->control("Check1"), Qt::Key_Return);
        QCOMPARE(focused(f), QString("Check2"));
        QVERIFY(!f->checked("Check1"));
        QTest::keyClick(f->control("Check2"), Qt::Key_Space);
        QVERIFY(f->checked("Check2"));
        QCOMPARE(focused(f), QString("Check2"));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.takeFirst(), QVariantList({QString("Check2"), true}));
        // Tab visits it in table order.
        QTest::keyClick(f->control("Check2"), Qt::Key_Backtab);
        QCOMPARE(focused(f), QString("Check1"));
        // The summary names a ticked box, not one left clear, and the caption stays put.
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QCOMPARE(f->text("Text3"), QString("1"));
        QCOMPARE(f->summary(), QString("Checks\n糖尿病\n点数 1"));
        // Reset clears it, as a change of value.
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        QVERIFY(!f->checked("Check2"));
        QCOMPARE(f->text("Check2"), QString("糖尿病"));
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.takeFirst(), QVariantList({QString("Check2"), false}));
        QCOMPARE(f->summary(), QString("Checks"));
        delete f.data();
    }

    // The arrows browse a closed box (its selection event raised with the focus held);
    // Enter on a picked item commits it as a pick from the list does.
    // Limits compare as the decimals typed, each end inclusive; the mistake is said
    // only where the value it supposes is one the box takes.
    void valuesAgainstTheirLimits_data() {
        QTest::addColumn<QString>("fio2");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("result"); // empty: refused
        QTest::addColumn<bool>("caution");
        QTest::addColumn<QString>("message");
        const QString limits = "%で入力してください（入力できる範囲 21～100 %）。";
        QTest::newRow("a fraction for a percentage")
            << "0.21"
            << "1"
            << "" << false << "FiO2 0.21 %は測定できない値です。" + limits + "0.21は21 %です。";
        QTest::newRow("below the range, no mistake explains it")
            << "5"
            << "1"
            << "" << false << "FiO2 5 %は測定できない値です。" + limits;
        QTest::newRow("just above the range")
            << "100.01"
            << "1"
            << "" << false << "FiO2 100.01 %は測定できない値です。" + limits;
        QTest::newRow("on the lower limit") << "21"
                                            << "1"
                                            << "2.1" << false << "";
        QTest::newRow("on the upper limit, unusual")
            << "100"
            << "1"
            << "10" << true << "FiO2 100 %は通常範囲外です（通常 21～60 %）。";
        QTest::newRow("on the usual limit") << "60"
                                            << "1"
                                            << "6" << false << "";
        QTest::newRow("an empty box counted as 0 is not refused") << ""
                                                                  << "1"
                                                                  << "0" << false << "";
        QTest::newRow("an amount with no limits below 0")
            << "30"
            << "-1"
            << "" << false
            << "量 -1 mlは測定できない値です。mlで入力してください（入力できる範囲 0以上）。";
    }
    void valuesAgainstTheirLimits() {
        QFETCH(QString, fio2);
        QFETCH(QString, amount);
        QFETCH(QString, result);
        QFETCH(bool, caution);
        QFETCH(QString, message);
        QPointer<RangedFixture> f = new RangedFixture;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->setText("Text1", "30");
        f->setText("Text2", "1");
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QCOMPARE(f->text("Text3"), QString("3"));
        f->setText("Text1", fio2);
        f->setText("Text2", amount);
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QCOMPARE(f->text("Text3"), result);
        const char* box = amount.startsWith('-') ? "Text2" : "Text1";
        QCOMPARE(f->message(box), message);
        // What a screen reader hears: the unit, a caution's meaning, then the message.
        const QString unit = box == QByteArray("Text1") ? "%" : "ml";
        QCOMPARE(f->control(box)->accessibleDescription(),
                 QStringList({unit, caution ? "通常範囲外" : "", message})
                     .filter(QRegularExpression("."))
                     .join("、"));
        QCOMPARE(f->cautioned(box), caution);
        if (result.isEmpty()) {
            QCOMPARE(focused(f), QString(box));
            QCOMPARE(f->box(box)->selectedText(), f->box(box)->text());
        }
        auto* balloon = f->findChild<QLabel*>("balloon");
        QCOMPARE(balloon && balloon->isVisible(), !message.isEmpty());
        if (balloon && balloon->isVisible()) {
            QCOMPARE(balloon->text().remove(QChar(0x2060)).replace(QChar(0x00A0), u' '), message);
            QVERIFY(f->screen()->availableGeometry().contains(balloon->geometry()));
            QVERIFY(!balloon->geometry().intersects(
                QRect(f->control(box)->mapToGlobal(QPoint(0, 0)), f->control(box)->size())));
        }
        delete f.data();
    }

    // The balloon needs no mouse and stays until the next key or click; the message,
    // the description and the tint stay until the value changes, or Reset.
    void aNoteLastsUntilTheValueChanges() {
        QPointer<RangedFixture> f = new RangedFixture;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->box("Text1")->setAccessibleDescription("%");
        f->setText("Text1", "0.21");
        f->setText("Text2", "1");
        QTest::keyClick(f->button("Command1"), Qt::Key_Space);
        auto* balloon = f->findChild<QLabel*>("balloon");
        QVERIFY(balloon && balloon->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(balloon->isVisible());
        QTest::keyClick(f->box("Text1"), Qt::Key_Shift);
        QVERIFY(!balloon->isVisible());
        QVERIFY(!f->message("Text1").isEmpty()); // the value has not changed
        QTest::keyClicks(f->box("Text1"), "80");
        QCOMPARE(f->message("Text1"), QString());
        QCOMPARE(f->box("Text1")->accessibleDescription(), QString("%"));

        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QCOMPARE(f->text("Text3"), QString("8"));
        QVERIFY(f->cautioned("Text1"));
        QVERIFY(balloon->isVisible());
        QCOMPARE(f->summary(), QString("Ranged\nFiO2 80 % ※ 通常範囲外\n量 1 ml\n8"));
        QTest::mouseClick(f->box("Text2"), Qt::LeftButton);
        QVERIFY(!balloon->isVisible());
        QVERIFY(f->cautioned("Text1"));
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        QVERIFY(!f->cautioned("Text1"));
        QCOMPARE(f->message("Text1"), QString());
        f->setText("Text1", "80");
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QVERIFY(f->cautioned("Text1"));
        f->setText("Text1", "50");
        QVERIFY(!f->cautioned("Text1"));
        QCOMPARE(base(f->box("Text1")), base(f->box("Text2")));
        delete f.data();
    }

    void choiceArrowsBrowseEnterCommits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("picks");
        using L = QList<int>;
        QTest::newRow("Down steps and stays") << "" << L{Qt::Key_Down} << "一"
                                              << "Combo1" << 1;
        QTest::newRow("Down, Down, Up") << "" << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "一"
                                        << "Combo1" << 3;
        QTest::newRow("past the last item")
            << "" << L{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "三"
            << "Combo1" << 3;
        QTest::newRow("Up with nothing picked") << "" << L{Qt::Key_Up} << ""
                                                << "Combo1" << 0;
        QTest::newRow("PageDown") << "" << L{Qt::Key_PageDown} << "一"
                                  << "Combo1" << 1;
        QTest::newRow("Down, Enter") << "" << L{Qt::Key_Down, Qt::Key_Return} << "一"
                                     << "Text2" << 2;
        QTest::newRow("Enter on typed text: the chain, no pick")
            << "二" << L{Qt::Key_Return} << "二"
            << "Text2" << 0;
        QTest::newRow("Enter on an item typed over")
            << "" << L{Qt::Key_Down, Qt::Key_Backspace, Qt::Key_Return} << ""
            << "Text2" << 1;
    }
    void choiceArrowsBrowseEnterCommits() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        auto* fixture = static_cast<Fixture*>(w.data());
        QComboBox* cb = w->choice("Combo1");
        w->focus("Combo1");
        kv::editorOf(cb)->insert(typed);
        for (const int k : keys)
            QTest::keyClick(kv::editorOf(cb), Qt::Key(k));
        QTEST(w->text("Combo1"), "text");
        QTEST(focused(w), "focus");
        QTEST(fixture->picks, "picks");
    }

    // The wheel steps a box as the arrows do, and leaves the focus where it was; a pick
    // from the open list moves it on.
    void choiceWheelStepsAndListPickMovesOn() {
        QComboBox* cb = w->choice("Combo1");
        w->focus("Text1");
        QWheelEvent wheel(QPointF(5, 5), cb->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(kv::editorOf(cb), &wheel);
        QCOMPARE(w->text("Combo1"), QString("一"));
        QCOMPARE(focused(w), QString("Text1"));
        w->focus("Combo1");
        cb->showPopup();
        QTRY_VERIFY(cb->view()->isVisible());
        QTest::keyClick(cb->view(), Qt::Key_Down);
        QTest::keyClick(cb->view(), Qt::Key_Return);
        QCOMPARE(w->text("Combo1"), QString("二"));
        QTRY_COMPARE(focused(w), QString("Text2"));
    }

    void typingRaisesNoSelection() {
        QSignalSpy activated(w->choice("Combo1"), &QComboBox::activated);
        w->focus("Combo1");
        QInputMethodEvent ev;
        ev.setCommitString("二");
        QCoreApplication::sendEvent(kv::editorOf(w->choice("Combo1")), &ev);
        QCOMPARE(w->text("Combo1"), QString("二"));
        QCOMPARE(activated.count(), 0);
        QCOMPARE(focused(w), QString("Combo1"));
        QCOMPARE(w->choice("Combo1")->count(), 3);
        // Leaving the box with a typed item's text is still no pick.
        QTest::keyClick(kv::editorOf(w->choice("Combo1")), Qt::Key_Tab);
        QCOMPARE(activated.count(), 0);
    }

    void resetEmptiesChoiceAndSelection() {
        // Changing the index from code emits no activated signal, so the handler that moves the
        // focus does not run here.
        w->choice("Combo1")->setCurrentIndex(2);
        QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
        // An editable choice box keeps its index and its text separately, and Reset has to empty
        // both.
        QCOMPARE(w->choice("Combo1")->currentIndex(), -1);
        QCOMPARE(w->text("Combo1"), QString());
        QCOMPARE(w->choice("Combo1")->count(), 3); // the list stays
    }

    void guardKeepsEarlierResults() {
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->text("Text3"), QString("15"));
        // 30 / 2 = 15 is above 10, so there is a colour as well as a value for the guard to
        // preserve.
        QCOMPARE(base(w->control("Text3")), QColor(255, 128, 128));
        type("Text2", "");
        w->focus("Text2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(focused(w), QString("Text1")); // the named control, though it is filled
        QCOMPARE(w->text("Text3"), QString("15"));
        QCOMPARE(base(w->control("Text3")), QColor(255, 128, 128));
    }

    // The third column names the box that must end up focused and selected. Spaces count as filled
    // in for guard() and fail only at reading, and 1e999 is well formed but larger than a double
    // can hold, which ends near 1.8e308.
    void unreadableInput_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("badBox");
        QTest::newRow("group comma") << "1,000"
                                     << "2"
                                     << "Text1";
        QTest::newRow("letter in the second box") << "30"
                                                  << "2x"
                                                  << "Text2";
        QTest::newRow("spaces only") << "30"
                                     << "   "
                                     << "Text2";
        QTest::newRow("currency sign") << "¥30"
                                       << "2"
                                       << "Text1";
        QTest::newRow("beyond the double range") << "1e999"
                                                 << "2"
                                                 << "Text1";
    }
    void unreadableInput() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, badBox);
        // A good calculation comes first, giving a value and the warning colour, so that their
        // removal can be seen.
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->text("Text3"), QString("15"));
        type("Text1", a);
        type("Text2", b);
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->text("Text3"), QString());
        QCOMPARE(w->text("Text4"), QString());
        // calculate() returns before it reaches restoreBackground(), so the normal colour has to
        // come back as part of the refused reading.
        QCOMPARE(base(w->control("Text3")), QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(focused(w), badBox);
        QLineEdit* bad = w->box(badBox.toUtf8().constData());
        // The whole text is selected, so the user's next key replaces it.
        QCOMPARE(bad->selectedText(), bad->text());
    }

    // An amount below 0 and a body weight at or below 0 are refused as unreadable
    // text is; a box is refused on its typed number, not on its text.
    void amountsAreNotNegative_data() {
        // An empty third column means that the pair is accepted. Text1 is flagged Amount and may
        // be 0; Text2 is flagged Positive and may not.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("refused");
        QTest::newRow("amount 0 is a measurement") << "0"
                                                   << "2"
                                                   << "";
        QTest::newRow("negative amount") << "-1"
                                         << "2"
                                         << "Text1";
        QTest::newRow("full-width minus") << "－１"
                                          << "2"
                                          << "Text1";
        // The check compares numbers, and -0 is not less than 0, so the sign in the text does not
        // matter.
        QTest::newRow("minus zero is zero") << "-0"
                                            << "2"
                                            << "";
        QTest::newRow("weight 0") << "1"
                                  << "0"
                                  << "Text2";
        QTest::newRow("negative weight") << "1"
                                         << "-60"
                                         << "Text2";
        QTest::newRow("the first refused box in reading order") << "-1"
                                                                << "-1"
                                                                << "Text1";
    }
    void amountsAreNotNegative() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, refused);
        // Has a window of its own, because the one opened by init() is built from a different
        // table.
        QPointer<AmountsFixture> f = new AmountsFixture;
        f->show();
        f->setText("Text1", "1");
        f->setText("Text2", "2");
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        // 1 + 2 = 3 fills the result first, so that a refusal has something to empty.
        QCOMPARE(f->text("Text3"), QString("3"));
        f->setText("Text1", a);
        f->setText("Text2", b);
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        if (refused.isEmpty()) {
            // Accepted rows only need to show that a sum was written; its value is not what is
            // being tested.
            QVERIFY(!f->text("Text3").isEmpty());
        } else {
            QCOMPARE(f->text("Text3"), QString());
            QCOMPARE(focused(f), refused);
            QLineEdit* box = f->box(refused.toUtf8().constData());
            QCOMPARE(box->selectedText(), box->text());
        }
        delete f.data();
    }

    void resetEmptiesEveryResultButARunningTotal() {
        QPointer<AmountsFixture> f = new AmountsFixture;
        f->show();
        f->setText("Text1", "1");
        f->setText("Text2", "2");
        QTest::mouseClick(f->button("Command1"), Qt::LeftButton);
        QTest::mouseClick(f->button("Command2"), Qt::LeftButton);
        QCOMPARE(f->text("Text1"), QString());
        // Reset was handed just the two inputs, so an empty Text3 shows that the form cleared the
        // result itself, while the Kept flag saved Text4.
        QCOMPARE(f->text("Text3"), QString());
        QCOMPARE(f->text("Text4"), QString("7"));
        delete f.data();
    }

    void summaryFromItsDescription() {
        open(kWithSummary);
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        // Text4 has no caption and is listed without one: its value alone.
        QCOMPARE(w->summary(), QString("Fixture\n商 15 mmHg/min ※ 高値\nA 30\n60"));
        // 30 / 20 = 1.5 is not above 10, so the colour goes back to normal and the words for it
        // leave the summary.
        type("Text2", "20");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->summary(), QString("Fixture\n商 1.5 mmHg/min\nA 30\n60"));
        QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
        // The unit label still has its text after a reset, but a label alone does not make a line.
        QCOMPARE(w->summary(), QString("Fixture")); // no value, no line
    }

    // After a handler: the lines it wrote results on, in reading order, with caption,
    // value, unit and colour meaning; a refused box its reason; Reset nothing, and the
    // boxes it empties away from the focus unheard, so the focus it moves is spoken.
    // A box's description carries its unit and, while it has one, its colour's meaning.
    void screenReaderHears() {
        open(kWithSummary);
        Heard h(w->findChild<Announcer*>());
        auto description = [&](const char* box) {
            return QAccessible::queryAccessibleInterface(w->control(box))
                ->text(QAccessible::Description);
        };
        QCOMPARE(description("Text3"), QString("mmHg/min"));
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(h.said, QStringList{"商 15 mmHg/min 高値、60"});
        QCOMPARE(description("Text3"), QString("mmHg/min、高値"));
        type("Text2", "20");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(h.said.last(), QString("商 1.5 mmHg/min、60"));
        QCOMPARE(description("Text3"), QString("mmHg/min"));
        type("Text2", "2,0");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(h.said.last(), QString("B：数値として読めません"));
        QCOMPARE(focused(w), QString("Text2"));
        h.said.clear();
        QTest::mouseClick(w->button("Command2"), Qt::LeftButton);
        QCOMPARE(focused(w), QString("Text1"));
        QCOMPARE(h.said, QStringList()); // Reset: the focus it moves speaks for itself
    }

    // F6 visits the results that hold text, in reading order, then goes back to where
    // it started; Shift+F6 the other way.
    void resultsReviewedWithF6() {
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(focused(w), QString("Command2"));
        QStringList visits;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_F6);
            visits << focused(w);
        }
        QCOMPARE(visits, (QStringList{"Text3", "Text4", "Command2"}));
        QTest::keyClick(w->focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(w), QString("Text4"));
        QVERIFY(!w->box("Text4")->hasSelectedText());      // read whole, not as a selection
        QTest::keyClick(w->focusWidget(), Qt::Key_Return); // the Enter chain is as it was
        QCOMPARE(focused(w), QString("Text4"));
    }

    void fullWidthDigitsRead() {
        // Full-width digits, point, exponent and minus all count: 3.5E1 is 35, and 35 / -2 =
        // -17.5.
        type("Text1", "３．５Ｅ１");
        type("Text2", "－２");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->text("Text3"), QString("-17.5"));
    }

    void zeroDivisorLeavesOnlyThatResultEmpty() {
        type("Text1", "30");
        type("Text2", "2");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(base(w->control("Text3")), QColor(255, 128, 128));
        // A divisor of 0 is readable input, so the calculation runs to its end: the quotient is
        // left empty with its normal colour, Text4 still gets 30 * 2 = 60, and the focus moves to
        // Reset as after any success.
        type("Text2", "0");
        QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
        QCOMPARE(w->text("Text3"), QString());
        QCOMPARE(base(w->control("Text3")), QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(w->text("Text4"), QString("60"));
        QCOMPARE(focused(w), QString("Command2"));
    }

    void escWithCancelButtonFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const char* c : {"Text1", "Combo1", "Text5", "Command2", "Text3"})
            QTest::newRow(c) << c;
    }
    void escWithCancelButtonFromEveryControl() {
        QFETCH(QString, control);
        QSignalSpy closed(w.data(), &CalcForm::closed);
        QWidget* c = w->control(control.toUtf8().constData());
        c->setFocus();
        auto* cb = qobject_cast<QComboBox*>(c);
        QTest::keyClick(cb ? kv::editorOf(cb) : c, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());
    }

    // Without a cancel button Esc leaves all the same, from every control.
    void escWithoutCancelButton_data() {
        QTest::addColumn<QString>("control");
        for (const char* c : {"Text1", "Combo1", "Command2", "Text3"})
            QTest::newRow(c) << c;
    }
    void escWithoutCancelButton() {
        QFETCH(QString, control);
        delete w.data();
        open(kWithoutCancel);
        QSignalSpy closed(w.data(), &CalcForm::closed);
        QWidget* c = w->control(control.toUtf8().constData());
        c->setFocus();
        auto* cb = qobject_cast<QComboBox*>(c);
        QTest::keyClick(cb ? kv::editorOf(cb) : c, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());
    }

    // A window on screen draws its captions and box panels from kept pictures and its
    // choice boxes without their fields until they are needed; the same window never
    // shown draws everything directly, its choice box with its field built. The two
    // are the same pixels, under a light and a dark palette.
    void drawnAsDirectlyDrawn_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void drawnAsDirectlyDrawn() {
        QFETCH(bool, dark);
        QPalette pal = dark ? QPalette(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20))
                            : QApplication::palette();
        // One colour group: the window on screen is active, the other is not.
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
        }
        // One caption underlined, which QLabel itself draws.
        static const FormTable underlined = [] {
            FormTable t = kWithCancel;
            for (Control& c : t.controls)
                if (std::string_view(c.name) == "Label1(2)") c.flags = c.flags | Underline;
            return t;
        }();
        delete w.data();
        open(underlined);
        std::unique_ptr<CalcForm> unseen(new CalcForm(underlined));
        for (QWidget* each : {static_cast<QWidget*>(w.data()), static_cast<QWidget*>(unseen.get())})
            each->setPalette(pal);
        QTest::qWait(0); // the colours each control takes from the palette
        if (QWidget* f = w->focusWidget()) f->clearFocus();
        auto* unseenChoice = qobject_cast<ChoiceBox*>(unseen->choice("Combo1"));
        QVERIFY(unseenChoice);
        QVERIFY(unseenChoice->editor());
        QVERIFY(!w->choice("Combo1")->lineEdit()); // still without its field
        // Drawn on screen twice: the second time, what is drawn is kept.
        w->repaint();
        w->repaint();
        const QImage shown = w->grab().toImage();
        const QImage direct = unseen->grab().toImage();
        QCOMPARE(shown.size(), direct.size());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != direct.pixel(x, y))
                    QFAIL(qPrintable(QString("pixel %1,%2: %3 on screen, %4 drawn directly")
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 8, 16)
                                         .arg(direct.pixel(x, y), 8, 16)));
        QVERIFY(w->grab().toImage() == shown); // drawn again from what was kept
    }

    // A choice box builds its field as it is needed, and then as it was always built:
    // in the Tab chain after the box, with the box's name, its keys through the window.
    void choiceFieldBuiltWhenNeeded() {
        QComboBox* cb = w->choice("Combo1");
        QVERIFY(!cb->lineEdit());
        w->setText("Combo1", QString());
        QVERIFY(!cb->lineEdit()); // nothing to show: still none
        cb->setFocus();
        QVERIFY(cb->lineEdit());
        QCOMPARE(cb->lineEdit()->accessibleName(), cb->accessibleName());
        QCOMPARE(cb->lineEdit()->maxLength(), NoLengthLimit);

        delete w.data();
        open(kWithCancel);
        cb = w->choice("Combo1");
        w->setText("Combo1", "二");
        QVERIFY(cb->lineEdit()); // a text to show
        QCOMPARE(w->text("Combo1"), QString("二"));

        delete w.data();
        open(kWithCancel);
        cb = w->choice("Combo1");
        cb->setCurrentIndex(2); // a pick: the field shows it
        QVERIFY(cb->lineEdit());
        QCOMPARE(cb->lineEdit()->text(), QString("三"));
        // Typed into, it empties the results as any box does.
        w->setText("Text3", "1");
        QTest::keyClick(cb->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(w->text("Text3"), QString());
        // (With a screen reader listening every box has its field at once: e2e_spoken
        // fills unfocused choice boxes through their fields.)
    }

    void closeBoxAndBackButtonBothSignal() {
        QSignalSpy closed(w.data(), &CalcForm::closed);
        QTest::mouseClick(w->button("Command3"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        // The back button has closed the first window, so the close box needs another one and a
        // spy of its own.
        open(kWithCancel);
        QSignalSpy closed2(w.data(), &CalcForm::closed);
        w->close();
        QCOMPARE(closed2.count(), 1);
        // Closing only schedules the deletion. The test does not return to an event loop here, so
        // the pending delete is carried out by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w); // destroyed with everything typed into it
    }
};

// Creates the QApplication that widgets need and then runs the tests; the tables above are already
// built before main() starts.
QTEST_MAIN(tst_calcform)
#include "tst_calcform.moc"
