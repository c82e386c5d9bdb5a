// CalcForm is the one calculator window. A window unit describes its controls in a
// FormTable; CalcForm builds the widgets, names them after the table, and owns every
// behaviour the windows share: fixed size and centring, the Enter chain, Esc and the
// cancel button, tab order, choice boxes, and the helpers of the calculation sequence
// that apply the rule for input that cannot be computed. Subclasses (one per window,
// named after it: frmAaDO2) connect their handlers and keep their formulas elsewhere.
#pragma once

#include "formtable.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kv {

class Announcer;
class Balloon;

class CalcForm : public QWidget {
    Q_OBJECT

public:
    explicit CalcForm(const FormTable& table, QWidget* parent = nullptr);

    const FormTable& table() const { return table_; }

    // Controls by their table name. A name the table lacks, or a control of another
    // kind, is a programming error and stops the program at once.
    QWidget* control(const char* name) const;
    QLineEdit* box(const char* name) const;
    QComboBox* choice(const char* name) const;
    QPushButton* button(const char* name) const;
    QLabel* label(const char* name) const;
    QCheckBox* checkBox(const char* name) const;

    // The text a control shows: a box's or choice box's text, a caption (a check
    // box's too, ticked or not).
    QString text(const char* name) const;
    void setText(const char* name, const QString& text);

    // A check box ticked or not. Setting it raises checkToggled as the user's tick does.
    bool checked(const char* name) const;
    void setChecked(const char* name, bool on);

    // The back path: closes (and so destroys) the window; the shell shows the menu.
    void leave();

    // F1: the window's formula card, over the window; the focus comes back to where
    // it was when the card closes. Nothing is computed.
    void showFormulaCard();
    // The card's text: the table's; for a window with results the rule that empties
    // them on a change; then the inputs read as numbers with their units and ranges.
    QString formulaCardText() const;
    // The formula card open over the window, if any (a closed one may linger until it
    // is deleted).
    QWidget* openFormulaCard() const;

    // The entries of the window's own menus, which are built when a menu first opens:
    // built now, for whatever looks an entry up by its name.
    void buildMenus();

    // Ctrl+Shift+C: the window as plain text for the patient's record. The caption,
    // then a line for each box that holds text, in table order: "caption value unit",
    // a verdict beside the box after it, "※" where the box is on a warning colour
    // ("※ 通常範囲外" on the caution tint of a value outside its usual range).
    QString summary() const;

    // What a screen reader is told about a box beyond its name (its accessible
    // description): the unit, what its colour means, the message at the box.
    QString description(const char* name) const;

    // A background set at run time (a warning colour), and the usual one back. The text
    // on it turns black or white, whichever reads; nothing is redone when the colour
    // is the one the control already has.
    void setBackground(const char* name, VbColour colour);
    void restoreBackground(const char* name);

    // What the box's value earned at the last Calculate, in words: why a value no
    // patient has was refused, or that it lies outside the usual range; empty when
    // neither. The same text is shown in a balloon beside the box, and a screen reader
    // hears it with the box (its description, after the unit) until its value changes
    // or Reset.
    QString message(const char* box) const;
    // Whether the box stands on the caution tint of a value outside its usual range.
    bool cautioned(const char* box) const;
    // The boxes read as numbers since the window opened, so that a check can find a
    // number box whose row gives no unit or range.
    const QSet<QString>& numberBoxesRead() const { return read_; }

signals:
    void closed();
    // A check box was ticked or cleared, by the user or by a handler (Reset): a change
    // of a value the window's results may have been computed from.
    void checkToggled(const QString& name, bool checked);

protected:
    // Calculation helpers, in the order the sequence uses them.

    // True when none of the boxes is exactly empty; otherwise the focus goes to
    // `focusTo` and the caller stops, leaving every result as it was.
    bool guard(std::initializer_list<const char*> boxes, const char* focusTo);
    // The same, the focus going to the first empty box in the order given: never to
    // Reset, whose next Enter would wipe what was typed.
    bool guard(std::initializer_list<const char*> boxes);

    // Reads each box as a number (full-width digits read as ASCII). On the first box
    // that does not read, or whose typed number its table refuses (an Amount below 0,
    // a Positive box at or below 0, a value outside the row's possible range), the
    // `results` are emptied and their colours restored, the focus goes to that box with
    // its text selected, a value outside its range is told why (message()), and false
    // is returned. When every box reads, each one outside its usual range takes the
    // caution tint and its message.
    bool readNumbers(std::initializer_list<std::pair<const char*, double*>> boxes,
                     std::initializer_list<const char*> results);
    // The same, for the boxes a window counts as 0 when they are exactly empty (an
    // empty box is not refused by its flags).
    bool readNumbersOrZero(std::initializer_list<std::pair<const char*, double*>> boxes,
                           std::initializer_list<const char*> results);
    // A box read as a whole number through `whole` (the window's own reading: exact,
    // or rounded); a box that does not read, or whose number `whole` refuses, follows
    // the same rule and gives nothing.
    std::optional<std::int64_t> readWhole(const char* box,
                                          std::optional<std::int64_t> (*whole)(double),
                                          std::initializer_list<const char*> results);
    // The same rule for a box whose number reads but cannot be used (a year no era
    // has, 30 February): the `results` are emptied and their colours restored, and
    // the focus goes to the box with its text selected; `why`, where given, is the
    // box's message, shown beside it as message() says.
    void rejectInput(const char* box, std::initializer_list<const char*> results,
                     const QString& why = {});
    // A choice box whose typed text is no item of its list: rejectInput with the
    // message that names the items to pick from.
    void rejectChoice(const char* box, std::initializer_list<const char*> results);
    // For a number box whose unit follows another box (a drug's dose unit): the unit
    // and ranges its value is read against from now on, in place of its row's. The
    // unit is a text of static storage (a table's).
    void setLimits(const char* box, const char* unit, const Plausible& range);

    // Writes x rounded half to even to n decimals; a non-number leaves the box empty
    // and on its usual colour.
    void writeNumber(const char* box, double x, int decimals);
    // Writes an unrounded value, as the windows that give no rounding do, through
    // decimal(x, scale) so that it shows the decimal its verdict was taken on; the
    // scale of a sum or difference is its largest term.
    void writeValue(const char* box, double x, double scale = 0);
    // A range "low～high", each end rounded half to even on its own to n decimals; an
    // end that is not a number leaves the box empty and on its usual colour.
    void writeRange(const char* box, double low, double high, int decimals);
    // The text writeValue writes, for a value that stands inside a sentence; empty
    // for a non-number.
    static QString valueText(double x, double scale = 0);

    // Results belong to the inputs beside them. Once the user changes a value (types,
    // pastes, deletes, cuts or undoes in an input or choice box, picks another item,
    // steps to one with an arrow key or the wheel, ticks or unticks a box), every result
    // box but those flagged
    // Kept is emptied and put back on its resting colour, before any handler of that
    // change runs (a window that computes on a pick computes again in its handler); so
    // is every input box flagged TwoWay that the last conversion wrote (a converter's
    // other side), unless the change is to one of those, which the user then takes as
    // their own. A
    // box flagged Total counts as an input, a choice flagged Ahead as none; typing into
    // a result box changes no input. What the program writes (setText, setItems, clear,
    // any handler's work: a pick filling other boxes, Reset) empties nothing, and the
    // item already chosen picked again changes nothing.

    // Empties boxes and choice boxes (no item selected), clears check boxes, and
    // restores their colours.
    void clear(std::initializer_list<const char*> names);
    // Reset: empties the named boxes and every result box of the window but those
    // flagged Kept, so that no result stands beside inputs it was not computed from.
    void clearAll(std::initializer_list<const char*> names);

    // Replaces a choice box's list, for boxes that another box's choice refills: the
    // new items, an empty text and no item selected.
    void setItems(const char* name, const std::vector<const char*>& items);

    void focus(const char* name);

    // Wiring of handlers to the table's controls.
    void onClick(const char* name, std::function<void()> handler);
    // The selection event of a choice box: a pick from its open list (a click, or
    // Enter there), or Enter on the closed box with an item picked. An arrow-key or
    // wheel step on the closed box changes the item and raises the event with the
    // focus held in the box: the arrows browse, Enter commits. Typing raises nothing.
    void onSelect(const char* name, std::function<void()> handler);

    // A menu bar above the client area, for the windows that carry their own menus.
    // `fill` adds the menu's entries when it first opens, or at buildMenus().
    QMenu* addMenu(const char* name, const char* caption, std::function<void(QMenu*)> fill = {});
    QAction* addMenuEntry(QMenu* menu, const char* name, const char* caption);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A line of the summary as it stands: the controls it reads, its caption (none
    // where the value begins with it), the texts shown (a unit its row gives where no
    // label shows one), and the warning colour of the first that holds text on one,
    // with its words.
    struct ShownLine {
        std::vector<const char*> controls;
        QString caption;
        QStringList texts;
        VbColour warning = NoColour;
        QString meaning;
    };
    std::vector<ShownLine> shownLines() const;
    std::vector<SummaryLine> lines() const;
    QString unitOf(const Control& box, const std::vector<SummaryLine>& lines) const;
    QString description(const char* name, const std::vector<SummaryLine>& lines) const;
    QString colourMeaning(VbColour colour) const;
    void describe(const char* name);
    void describe(const char* name, const std::vector<SummaryLine>& lines);
    void describeAll();

    // Around every handler (a button, a pick, a menu entry): what it wrote and what it
    // refused, spoken once it has run.
    std::function<void()> heard(std::function<void()> handler);
    void beginHandler();
    void endHandler();
    QString refusal(const char* box) const;
    // F6: the next result box that holds text, in reading order; after the last, the
    // control the review started from.
    void reviewResults(bool backwards);

    struct Entry {
        const Control* control;
        QWidget* widget;
        VbColour back; // the background it stands on now; NoColour: its parent's
    };
    const Entry& entry(const char* name) const;
    // The row a box's value is read against: its own, or the one setLimits gave.
    const Control& limitsOf(const char* name) const;
    const Entry* owner(QObject* object) const;
    void build();
    void applyColours(const Entry& e);
    void applyColours();
    void wireKeys();
    void wireEditor(const Entry& e, QLineEdit* edit);
    void wireMenuKeys();
    void leaveMenuBar();
    void escape();
    bool handleKey(const Entry& e, QKeyEvent* key);
    void raisePick(QComboBox* box, bool holdFocus);
    bool stepChoice(QComboBox* box, int rows);
    bool pickedItem(const QComboBox* box) const;
    bool readBoxes(std::initializer_list<std::pair<const char*, double*>> boxes,
                   std::initializer_list<const char*> results, bool emptyIsZero);
    void wireChanges();
    void programWrote(const Entry& e, bool holdsValue);
    void userChanged(const Entry& e);
    // The message of a box and the balloon that shows it; a note is dropped when the
    // box's value changes, and on Reset.
    void wirePlausibility();
    void showNote(const char* box, const QString& text, bool caution, bool balloon);
    void dropNote(const QString& box);

    const FormTable& table_;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::pair<QMenu*, std::function<void(QMenu*)>>> unbuiltMenus_;
    QHash<QString, Entry> entries_;
    QHash<const QObject*, const Entry*> owners_;
    QPushButton* cancel_ = nullptr;
    QHash<const QComboBox*, std::function<void()>> picks_; // the selection events
    bool holdFocus_ = false; // an arrow step's selection event leaves the focus where it is
    Balloon* balloon_ = nullptr;
    QHash<QString, QString> notes_;  // box → its message
    QHash<QString, Control> limits_; // box → its row with the limits set at run time
    QSet<QString> read_;
    bool centred_ = false;
    int byProgram_ = 0;          // > 0 while the program itself changes boxes
    bool calculating_ = false;   // in a button's handler: the inputs it writes hold results
    QSet<const Entry*> written_; // TwoWay boxes the last conversion wrote
    Announcer* announcer_ = nullptr;
    int handling_ = 0;                         // handlers running (one may raise another)
    std::vector<const Control*> wroteResults_; // result boxes the running handler wrote
    const char* refused_ = nullptr;            // the box it refused, if any
    const char* refusedWhy_ = nullptr;         // and why, where the reading knew
    QPointer<QWidget> reviewFrom_;             // where F6 started
};

} // namespace kv
