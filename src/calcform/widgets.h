// The widgets Qt lacks in the form the windows need them.
#pragma once

#include "formtable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <limits>

class QAction;
class QPainter;
class QStaticText;
class QStyle;
class QMenuBar;

namespace kv {

// Opens the menu of `top` on `bar` with its first entry that can be chosen
// highlighted, as F10 and Alt open a menu: the arrow keys and Enter then work it.
void openMenu(QMenuBar* bar, QAction* top);

// A drawn rule (a "line" control): a horizontal or vertical stroke in one colour.
class RuleLine : public QWidget {
public:
    RuleLine(const Control& line, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    int thickness_;
    QPoint from_, to_; // in the widget's own coordinates
};

// A push button whose caption wraps onto more lines when the button is too narrow
// for it, as the narrow "Back to Menu" buttons need.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A check box that a click anywhere on its control ticks, as its twip geometry
// draws it, not only on its square and caption.
class CheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A caption. Plain text is drawn from a layout kept for its text, face, width and
// alignment, shared by every caption and window that shows the same: shaping a long
// wrapped caption anew on every paint is most of what drawing a window costs. On
// screen over a plain colour, the caption as drawn is kept as a picture, and copied.
class Caption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawnByQLabel() const;
    const QStaticText& laidOut() const;
    void drawText(QPainter& p) const;
};

// A box takes text of any length: Qt's default would cut it at 32767 characters.
inline constexpr int NoLengthLimit = std::numeric_limits<int>::max();

// An editable combo box that builds its parts when they are first used. Its drop-down
// list: QComboBox builds the list's popup on every font change, which is most of what
// a box costs to create, and the popup takes the box's font when it is built. Its text
// field (editor()): most of what is left, and a window of choices (HDS-R has 15) opens
// with one in focus at most. The field is built at the focus, a pick, a text written
// or a popup, or at once while a screen reader listens; the box without one is empty
// and unfocused, and draws as the empty editable box it becomes. Qt's own lineEdit()
// is null until then.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget* parent);

    // The text field, built if it is not yet: typing must not pick or complete an item,
    // and only a pick or an arrow step raises the selection event.
    QLineEdit* editor();
    // Writes a text into the field (an empty one needs no field).
    void writeText(const QString& text);

signals:
    void editorBuilt(QLineEdit* editor);

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
};

// The text field of an editable choice box, built if it is not yet.
QLineEdit* editorOf(QComboBox* box);

// A multi-line box. It wraps at word boundaries, so that "0.25 mg" never breaks inside
// a number; but a line holding a run that has no boundary for hundreds of characters
// (a pasted column of digits) wraps anywhere, since Qt's search for a boundary makes
// each key in such a run cost time in proportion to the whole text.
class NoteBox : public QPlainTextEdit {
public:
    NoteBox(const QString& text, QWidget* parent);

    // Replaces the text, with the wrap mode the new text needs set before its layout.
    void setNote(const QString& text);

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void fitWrapMode();
    void arriving(const QString& text, const std::function<void()>& insert);

    const QString* incoming_ = nullptr; // text on its way in, which the mode must fit
};

// The message a number box's value earns (a value no patient has, or one outside the
// usual range), beside the box. Unlike a tool tip it needs no mouse and does not time
// out: it stays until the next key or click anywhere in the program. It never takes
// the focus, and it lies wholly on the screen.
class Balloon : public QLabel {
public:
    explicit Balloon(QWidget* window);

    // Right of `beside` (global; the box itself when empty: with its unit label, so
    // that the unit stays in view), else below it.
    void showBeside(QWidget* box, const QString& text, QRect beside = {});
    QWidget* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* box_ = nullptr;
};

// Words a screen reader is to speak beyond what the focus tells it (results written,
// a refused box, nothing found). Qt 6.4 has no announcement call; Orca 43 speaks an
// object of role notification as it shows, so this one shows again, named with the
// words, on each say(). It draws nothing and takes no room or focus.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void say(const QString& words);
    // The words last said.
    QString words() const { return accessibleName(); }
};

// Every text box of the program read whole by a screen reader (Qt's own reading loses
// its last character in Orca); installed before the first box is read.
void installAccessibleBoxes();

// A container's property that says it draws nothing of its own (no paint event, no
// background), so that what its children draw over its parent's colour can be kept.
inline constexpr char DrawsNothing[] = "kvDrawsNothing";

// The style of the program's text boxes: the application's, except that a box's panel
// is drawn once for its size, state and colours and then copied (see widgets.cpp).
QStyle* boxStyle();

// Runs `change` without telling assistive technology: a box emptied while another
// control has the focus sends caret events that Orca takes for the focus itself, so
// the focus that follows is never spoken.
void unheard(const std::function<void()>& change);

// QFont::key(), kept for the last few faces asked for: a caption's cached layout is
// looked up by it on every paint and every open, and building it each time cost more
// than the look-up.
QString fontKey(const QFont& font);

} // namespace kv
