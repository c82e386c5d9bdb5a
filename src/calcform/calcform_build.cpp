// Building the widgets from the control table: geometry, faces, palettes, focus
// policies, captions fitted to the installed faces, the names screen readers speak.
#include "calcform.h"

#include "formulacard.h"
#include "style.h"
#include "widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace kv {

namespace {

Qt::Alignment boxAlignment(Align a) {
    switch (a) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignCenter;
    }
}

Qt::Alignment labelAlignment(Align a) {
    switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Whether a caption wrapped in the layout as drawn: its box holds two lines at the
// face's size, and its text, a full em for each Japanese character and half an em for
// the rest, runs wider than the box.
bool wrapsAsDrawn(const QLabel* label) {
    const int em = QFontInfo(label->font()).pixelSize();
    if (label->height() < 2 * em) return false;
    int halfEms = 0;
    for (const QChar c : label->text())
        halfEms +=
            c.unicode() >= 0x2000 && !(c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F) ? 2 : 1;
    return halfEms * em > 2 * label->width();
}

// Laying out a caption is a good part of a window's cost: each is measured once for
// its text, face and width, the same on every open.
int measured(const QLabel* label, int width, const std::function<int()>& measure) {
    static QHash<QString, int> known;
    const QString key =
        fontKey(label->font()) + u'\n' + QString::number(width) + u'\n' + label->text();
    auto it = known.constFind(key);
    if (it == known.constEnd()) it = known.insert(key, measure());
    return *it;
}

// A wrapping caption whose lines run taller in the installed faces than in the faces
// the layout was drawn for grows downward instead of losing its last line.
void fitLines(QLabel* label) {
    const int need =
        measured(label, label->width(), [label] { return label->heightForWidth(label->width()); });
    if (need > label->height()) label->resize(label->width(), need);
}

// A one-line caption wider than its box in the installed faces (which run wider
// than the faces the layout was drawn for) grows sideways instead of losing letters:
// labels are transparent, so the overhang covers nothing.
void fitOneLine(QLabel* label) {
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    // Width -1: on one line, whatever the box.
    const int need = measured(label, -1, [&] { return fm.horizontalAdvance(text) + 1; });
    if (text.isEmpty() || text.contains(u'\n') || need <= label->width() ||
        label->height() >= 2 * fm.lineSpacing())
        return;
    QRect r = label->geometry();
    const int extra = need - r.width();
    if (label->alignment() & Qt::AlignRight)
        r.setLeft(r.left() - extra);
    else if (label->alignment() & Qt::AlignHCenter)
        r.adjust(-extra / 2, 0, extra - extra / 2, 0);
    else
        r.setRight(r.right() + extra);
    // Never past the window's edge, where the letters would be lost all the same.
    const int room = label->parentWidget()->width();
    if (r.left() < 0) r.moveLeft(0);
    if (r.right() >= room) r.moveRight(std::max(room - 1, r.width() - 1));
    label->setGeometry(r);
}

// A plain QWidget is a nameless "filler" to assistive technology; a calculator is a
// window there, named by its title, so a screen reader announces it when it opens.
QAccessibleInterface* accessibleWindow(const QString& key, QObject* object) {
    if (key == QLatin1String("kv::CalcForm") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

CalcForm::CalcForm(const FormTable& table, QWidget* parent) : QWidget(parent), table_(table) {
    static const bool accessible = (QAccessible::installFactory(&accessibleWindow), true);
    (void)accessible;
    setObjectName(QString::fromUtf8(table.name));
    setWindowTitle(QString::fromUtf8(table.caption));
    setWindowFlags(FixedWindowFlags);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setFont(qtFont(table.font, font()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(px(table.width), px(table.height));
    layout->addWidget(client_);

    build();
    applyColours();
    wireKeys();
    wireChanges();
    wirePlausibility();

    auto* card = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(card, &QShortcut::activated, this, &CalcForm::showFormulaCard);
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this,
            [this] { QGuiApplication::clipboard()->setText(summary()); });
    auto* review = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(review, &QShortcut::activated, this, [this] { reviewResults(false); });
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    connect(back, &QShortcut::activated, this, [this] { reviewResults(true); });
    announcer_ = new Announcer(this);
    unheard([this] { describeAll(); }); // a new window: nothing yet to tell
    layout->activate(); // fixed to its client area from the start, not only once shown
}

void CalcForm::build() {
    for (const Control& c : table_.controls) {
        QWidget* w = nullptr;
        const QString text = QString::fromUtf8(c.text);
        switch (c.kind) {
        case Kind::Label: {
            auto* l = new Caption(text, client_);
            l->setAlignment(labelAlignment(c.align));
            l->setWordWrap(true);
            w = l;
            break;
        }
        case Kind::Input:
        case Kind::Result:
            if (c.flags & MultiLine) {
                auto* e = new NoteBox(text, client_);
                e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                e->setTabChangesFocus(true);
                if (c.flags & NoBorder) e->setFrameShape(QFrame::NoFrame);
                // Aligned like a single-line box, and with a margin narrow enough that
                // a box one line high shows its line whole.
                QTextOption option = e->document()->defaultTextOption();
                option.setAlignment(boxAlignment(c.align) & Qt::AlignHorizontal_Mask);
                e->document()->setDefaultTextOption(option);
                e->document()->setDocumentMargin(1);
                w = e;
            } else {
                auto* e = new QLineEdit(text, client_);
                e->setStyle(boxStyle());
                e->setMaxLength(NoLengthLimit);
                e->setAlignment(boxAlignment(c.align));
                e->setFrame(!(c.flags & NoBorder));
                w = e;
            }
            break;
        case Kind::Choice: {
            auto* cb = new ChoiceBox(client_);
            // All at once: the box takes each insertion singly, item by item. Unheard
            // by the box, which would pick the first item only for it to be unpicked:
            // nothing watches the model yet (no popup, no completer), and its current
            // index stays none.
            QStringList items;
            items.reserve(qsizetype(c.items.size()));
            for (const char* item : c.items)
                items << QString::fromUtf8(item);
            {
                const QSignalBlocker quiet(cb->model());
                cb->addItems(items);
            }
            cb->setCurrentIndex(-1);
            cb->writeText(text);
            connect(cb, &QComboBox::editTextChanged, cb, [cb](const QString& t) {
                if (t.isEmpty() && cb->currentIndex() != -1) cb->setCurrentIndex(-1);
            });
            // The field, whenever it is built, is wired as the box is.
            connect(cb, &ChoiceBox::editorBuilt, this,
                    [this, name = QString::fromUtf8(c.name)](QLineEdit* edit) {
                        wireEditor(entry(name.toUtf8().constData()), edit);
                    });
            w = cb;
            break;
        }
        case Kind::Button: {
            auto* b = new CaptionButton(text, client_);
            b->setAutoDefault(true); // Enter presses the focused button
            b->setDefault(false);
            if (c.flags & Cancel) cancel_ = b;
            w = b;
            break;
        }
        case Kind::Check: {
            auto* cb = new CheckBox(text, client_);
            cb->setAccessibleName(text); // named by its caption, as a captioned box is
            connect(cb, &QCheckBox::toggled, this,
                    [this, name = QString::fromUtf8(c.name)](bool on) {
                        // The user's tick empties the results before anything hears of it.
                        if (!byProgram_) userChanged(entry(name.toUtf8().constData()));
                        emit checkToggled(name, on);
                    });
            w = cb;
            break;
        }
        case Kind::Line: w = new RuleLine(c, client_); break;
        case Kind::Picture: {
            auto* l = new QLabel(client_);
            l->setPixmap(programIcon().pixmap(32, 32));
            w = l;
            break;
        }
        }

        w->setObjectName(QString::fromUtf8(c.name));
        if (c.kind != Kind::Line) {
            w->setGeometry(px(c.left), px(c.top), px(c.width), px(c.height));
            QFont f =
                qtFont(Font{c.font.family, c.font.points, c.font.bold || (c.flags & Bold)}, font());
            f.setUnderline((c.flags & Underline) != 0);
            w->setFont(f);
        }
        if (c.kind == Kind::Label) {
            auto* l = static_cast<QLabel*>(w);
            if (wrapsAsDrawn(l))
                fitLines(l);
            else
                fitOneLine(l);
        }
        if (c.kind == Kind::Picture) w->adjustSize(); // a picture box sizes itself to its picture
        if (c.accessibleName) w->setAccessibleName(QString::fromUtf8(c.accessibleName));

        switch (c.kind) {
        case Kind::Input:
        case Kind::Choice:
        case Kind::Button:
        case Kind::Check:
            w->setFocusPolicy((c.flags & NoTabStop) ? Qt::ClickFocus : Qt::StrongFocus);
            break;
        case Kind::Result:
            w->setFocusPolicy((c.flags & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            break;
        default: w->setFocusPolicy(Qt::NoFocus);
        }

        entries_.insert(QString::fromUtf8(c.name), Entry{&c, w, restingBackground(c)});
    }

    // Captions name their boxes, for the keyboard (buddy) and for screen readers.
    for (const Control& c : table_.controls) {
        if (c.kind != Kind::Label || !c.buddy) continue;
        QWidget* target = control(c.buddy);
        label(c.name)->setBuddy(target);
        target->setAccessibleName(QString::fromUtf8(c.text));
    }
    // A field built already (a box given a text) speaks the box's name as well.
    for (const Control& c : table_.controls)
        if (c.kind == Kind::Choice)
            if (QLineEdit* edit = choice(c.name)->lineEdit())
                edit->setAccessibleName(choice(c.name)->accessibleName());
}

// A value's change, told apart by who made it: the user's empties the results; the
// program's only notes which inputs a calculation wrote.
void CalcForm::wireChanges() {
    for (const Control& c : table_.controls) {
        const Entry* e = &entry(c.name);
        if (c.kind == Kind::Input || (c.kind == Kind::Result && (c.flags & Total))) {
            if (auto* edit = qobject_cast<QLineEdit*>(e->widget)) {
                // textEdited: typing, pasting, deleting, cutting and undoing, never setText.
                connect(edit, &QLineEdit::textEdited, this, [this, e] { userChanged(*e); });
                if (c.kind == Kind::Input)
                    connect(edit, &QLineEdit::textChanged, this, [this, e](const QString& t) {
                        if (byProgram_) programWrote(*e, !t.isEmpty());
                    });
            } else if (auto* note = qobject_cast<QPlainTextEdit*>(e->widget)) {
                connect(note, &QPlainTextEdit::textChanged, this, [this, e, note] {
                    if (byProgram_)
                        programWrote(*e, !note->document()->isEmpty());
                    else
                        userChanged(*e);
                });
            }
        } else if (c.kind == Kind::Choice) {
            auto* cb = static_cast<QComboBox*>(e->widget);
            connect(cb, &QComboBox::editTextChanged, this, [this, e](const QString& t) {
                if (byProgram_) programWrote(*e, !t.isEmpty());
            });
            // A pick from the list, an arrow step or the wheel: the index changes before
            // any selection event, so the results go before its handler runs. The item
            // already chosen, picked again, changes no index.
            connect(cb, &QComboBox::currentIndexChanged, this, [this, e, cb](int i) {
                if (byProgram_)
                    programWrote(*e, i >= 0 || !cb->currentText().isEmpty());
                else
                    userChanged(*e);
            });
        }
    }
}

// A choice box's text field, as it is built: its keys go through the window's filter,
// its typing is the user's change, and it says what the box says.
void CalcForm::wireEditor(const Entry& e, QLineEdit* edit) {
    owners_.insert(edit, &e);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, p = &e] { userChanged(*p); });
    describe(e.control->name);
}

} // namespace kv
