#include "calcform.h"

#include "formulacard.h"
#include "numbers.h"
#include "style.h"
#include "widgets.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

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

// A box takes text of any length: Qt's default would cut it at 32767 characters.
constexpr int NoLengthLimit = std::numeric_limits<int>::max();

// A control's place in one of the table's name lists (Enter chain, Esc controls).
std::vector<const char*>::const_iterator findName(const std::vector<const char*>& names,
                                                  const char* name) {
    return std::find_if(names.begin(), names.end(),
                        [&](const char* n) { return qstrcmp(n, name) == 0; });
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Numbers typed through a Japanese input method arrive in full width.
QString foldFullWidth(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19)
            c = QChar(u - 0xFF10 + '0');
        else if (u == 0xFF0E)
            c = QLatin1Char('.');
        else if (u == 0xFF0D)
            c = QLatin1Char('-');
        else if (u == 0xFF0B)
            c = QLatin1Char('+');
        else if (u == 0xFF45)
            c = QLatin1Char('e');
        else if (u == 0xFF25)
            c = QLatin1Char('E');
        else if (u == 0x3000)
            c = QLatin1Char(' ');
    }
    return text;
}

QString fromNumber(double x, int decimals) {
    if (!std::isfinite(x)) return {};
    // Rounded values keep the tie rule on the double; unrounded ones lose binary noise.
    const double shown = decimals >= 0 ? roundHalfEven(x, decimals) : decimal(x);
    return QString::fromStdString(numberToText(shown));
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

// A wrapping caption whose lines run taller in the installed faces than in the faces
// the layout was drawn for grows downward instead of losing its last line.
void fitLines(QLabel* label) {
    const int need = label->heightForWidth(label->width());
    if (need > label->height()) label->resize(label->width(), need);
}

// A one-line caption wider than its box in the installed faces (which run wider
// than the faces the layout was drawn for) grows sideways instead of losing letters:
// labels are transparent, so the overhang covers nothing.
void fitOneLine(QLabel* label) {
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    const int need = fm.horizontalAdvance(text) + 1;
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
    if (table.back != NoColour) {
        // Before the controls are built, so that the labels take it on too.
        QPalette pal = client_->palette();
        pal.setColor(QPalette::Window, qtColour(table.back, palette()));
        client_->setPalette(pal);
        client_->setAutoFillBackground(true);
    }
    layout->addWidget(client_);

    build();
    wireKeys();

    auto* card = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(card, &QShortcut::activated, this, &CalcForm::showFormulaCard);
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this,
            [this] { QGuiApplication::clipboard()->setText(summary()); });
    layout->activate(); // fixed to its client area from the start, not only once shown
}

void CalcForm::build() {
    for (const Control& c : table_.controls) {
        QWidget* w = nullptr;
        const QString text = QString::fromUtf8(c.text);
        switch (c.kind) {
        case Kind::Label: {
            auto* l = new QLabel(text, client_);
            l->setAlignment(labelAlignment(c.align));
            l->setWordWrap(true);
            w = l;
            break;
        }
        case Kind::Input:
        case Kind::Result:
            if (c.flags & MultiLine) {
                auto* e = new QPlainTextEdit(text, client_);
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
                e->setMaxLength(NoLengthLimit);
                e->setAlignment(boxAlignment(c.align));
                e->setFrame(!(c.flags & NoBorder));
                w = e;
            }
            break;
        case Kind::Choice: {
            auto* cb = new ChoiceBox(client_);
            // Editable through a line edit of our own: setEditable() also builds the
            // drop-down list's popup at once, which the box builds anyway on first use.
            // Its line edit comes with a bare stand-in completer: without one, QComboBox
            // builds a completer over its model (a proxy model and a dozen connections,
            // most of what the box costs), only for it to be dropped below, where the
            // box deletes whichever completer it holds.
            auto* edit = new QLineEdit(cb);
            edit->setCompleter(new QCompleter(edit));
            cb->setLineEdit(edit);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->setCompleter(nullptr); // typing must not pick or complete an item
            cb->lineEdit()->setMaxLength(NoLengthLimit);
            // Qt picks a typed item when the box loses the focus and raises the
            // selection event for it; only a pick or an arrow step may raise it.
            QObject::disconnect(cb->lineEdit(), &QLineEdit::editingFinished, cb, nullptr);
            for (const char* item : c.items)
                cb->addItem(QString::fromUtf8(item));
            cb->setCurrentIndex(-1);
            cb->setEditText(text);
            connect(cb, &QComboBox::editTextChanged, cb, [cb](const QString& t) {
                if (t.isEmpty() && cb->currentIndex() != -1) cb->setCurrentIndex(-1);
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

        QPalette pal = w->palette();
        const QPalette::ColorRole backRole =
            c.kind == Kind::Label || c.kind == Kind::Picture ? QPalette::Window : QPalette::Base;
        const QPalette::ColorRole foreRole =
            c.kind == Kind::Label
                ? QPalette::WindowText
                : (c.kind == Kind::Button ? QPalette::ButtonText : QPalette::Text);
        VbColour back = c.back;
        if (c.kind == Kind::Result) back = usualBackground(c);
        if (back != NoColour) {
            pal.setColor(backRole, qtColour(back, palette()));
            if (backRole == QPalette::Window) w->setAutoFillBackground(true);
        }
        if (c.fore != NoColour) pal.setColor(foreRole, qtColour(c.fore, palette()));
        w->setPalette(pal);

        switch (c.kind) {
        case Kind::Input:
        case Kind::Choice:
        case Kind::Button:
            w->setFocusPolicy((c.flags & NoTabStop) ? Qt::ClickFocus : Qt::StrongFocus);
            break;
        case Kind::Result:
            w->setFocusPolicy((c.flags & TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            break;
        default: w->setFocusPolicy(Qt::NoFocus);
        }

        entries_.insert(QString::fromUtf8(c.name), Entry{&c, w});
    }

    // Captions name their boxes, for the keyboard (buddy) and for screen readers.
    for (const Control& c : table_.controls) {
        if (c.kind != Kind::Label || !c.buddy) continue;
        QWidget* target = control(c.buddy);
        label(c.name)->setBuddy(target);
        target->setAccessibleName(QString::fromUtf8(c.text));
    }
    // A choice box's text field is what takes the focus, so it speaks the box's name.
    for (const Control& c : table_.controls)
        if (c.kind == Kind::Choice) {
            QComboBox* cb = choice(c.name);
            cb->lineEdit()->setAccessibleName(cb->accessibleName());
        }
}

void CalcForm::wireKeys() {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const Entry* e = &it.value();
        if (e->control->kind == Kind::Label || e->control->kind == Kind::Line ||
            e->control->kind == Kind::Picture)
            continue;
        owners_.insert(e->widget, e);
        e->widget->installEventFilter(this);
        if (auto* cb = qobject_cast<QComboBox*>(e->widget); cb && cb->lineEdit()) {
            owners_.insert(cb->lineEdit(), e);
            cb->lineEdit()->installEventFilter(this);
        }
    }

    // Tab order: as given, or the table's order of the controls Tab visits.
    std::vector<QWidget*> order;
    if (!table_.tabOrder.empty()) {
        for (const char* n : table_.tabOrder)
            order.push_back(control(n));
    } else {
        for (const Control& c : table_.controls)
            if (entry(c.name).widget->focusPolicy() & Qt::TabFocus)
                order.push_back(entry(c.name).widget);
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    const char* first = table_.firstFocus;
    if (!first && !table_.enterChain.empty()) first = table_.enterChain.front();
    if (first)
        focus(first);
    else if (!order.empty())
        order.front()->setFocus(Qt::OtherFocusReason);

    for (const char* n : table_.enterChain)
        (void)control(n); // an Enter chain naming a missing control fails here, at once
    for (const char* n : table_.escControls)
        (void)control(n);
    for (const EnterMove& m : table_.enterMoves) {
        (void)control(m.from);
        (void)control(m.to);
    }
}

const CalcForm::Entry& CalcForm::entry(const char* name) const {
    const auto it = entries_.constFind(QString::fromUtf8(name));
    if (it == entries_.cend()) qFatal("%s has no control named %s", table_.name, name);
    return it.value();
}

const CalcForm::Entry* CalcForm::owner(QObject* object) const {
    return owners_.value(object, nullptr);
}

QWidget* CalcForm::control(const char* name) const {
    return entry(name).widget;
}

namespace {
template <typename T> T* as(QWidget* w, const char* form, const char* name, const char* kind) {
    T* t = qobject_cast<T*>(w);
    if (!t) qFatal("%s: control %s is not a %s", form, name, kind);
    return t;
}
} // namespace

QLineEdit* CalcForm::box(const char* name) const {
    return as<QLineEdit>(control(name), table_.name, name, "text box");
}
QComboBox* CalcForm::choice(const char* name) const {
    return as<QComboBox>(control(name), table_.name, name, "choice box");
}
QPushButton* CalcForm::button(const char* name) const {
    return as<QPushButton>(control(name), table_.name, name, "button");
}
QLabel* CalcForm::label(const char* name) const {
    return as<QLabel>(control(name), table_.name, name, "label");
}

QString CalcForm::text(const char* name) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    qFatal("%s: control %s has no text", table_.name, name);
}

void CalcForm::setText(const char* name, const QString& text) {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (text.isEmpty()) cb->setCurrentIndex(-1);
        cb->setEditText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
        b->setText(text);
    } else {
        qFatal("%s: control %s has no text", table_.name, name);
    }
}

void CalcForm::leave() {
    close();
}

QWidget* CalcForm::openFormulaCard() const {
    for (FormulaCard* card : findChildren<FormulaCard*>())
        if (card->isVisible()) return card;
    return nullptr;
}

void CalcForm::showFormulaCard() {
    if (!table_.formulaCard || openFormulaCard()) return;
    QPointer<QWidget> back = focusWidget();
    auto* card = new FormulaCard(windowTitle(), QString::fromUtf8(table_.formulaCard), this);
    connect(card, &QDialog::finished, this, [this, back] {
        activateWindow();
        if (back) back->setFocus(Qt::OtherFocusReason);
    });
    card->move(geometry().center() - card->rect().center());
    card->open();
}

namespace {

bool isBox(const Control& c) {
    return c.kind == Kind::Input || c.kind == Kind::Result || c.kind == Kind::Choice;
}

// What stands right of a box on its row, nearest first. A unit label and a verdict box
// sit at the box's top or a little below it, never as far down as its bottom.
std::vector<const Control*> rowRightOf(const Control& box, const std::vector<Control>& all) {
    std::vector<const Control*> row;
    for (const Control& c : all) {
        if (&c == &box || c.kind == Kind::Line || c.kind == Kind::Picture) continue;
        if (c.top >= box.top - box.height / 3 && c.top < box.top + box.height * 5 / 6 &&
            c.left >= box.left + box.width / 2)
            row.push_back(&c);
    }
    std::stable_sort(row.begin(), row.end(),
                     [](const Control* a, const Control* b) { return a->left < b->left; });
    return row;
}

} // namespace

QString CalcForm::summary() const {
    const auto& controls = table_.controls;
    auto captionOf = [&](const Control& box) -> const Control* {
        for (const Control& c : controls)
            if (c.kind == Kind::Label && c.buddy && qstrcmp(c.buddy, box.name) == 0) return &c;
        return nullptr;
    };
    auto shown = [&](const Control& c) {
        return text(c.name).simplified(); // a multi-line box on one line
    };
    auto warned = [&](const Control& c) {
        const QColor usual = qtColour(usualBackground(c), palette());
        return !shown(c).isEmpty() && control(c.name)->palette().color(QPalette::Base) != usual;
    };

    QStringList lines{windowTitle()};
    QList<const Control*> told; // verdict boxes already written beside their box
    for (const Control& c : controls) {
        if (!isBox(c) || told.contains(&c)) continue;
        const Control* caption = captionOf(c);
        QStringList parts;
        const QString name = caption ? text(caption->name) : control(c.name)->accessibleName();
        if (!name.trimmed().isEmpty()) parts << name.trimmed();
        parts << shown(c);
        bool warning = warned(c);
        // Along the row: the unit, then the caption-less boxes that judge the value,
        // up to the next captioned box, caption or button.
        bool unitTaken = false;
        for (const Control* r : rowRightOf(c, controls)) {
            if (r->kind == Kind::Label && !r->buddy) {
                const QString unit = text(r->name).trimmed();
                if (!unitTaken && !unit.isEmpty()) parts << unit;
                unitTaken = true;
                continue;
            }
            if (!caption || !isBox(*r) || captionOf(*r)) break;
            told.append(r);
            if (!shown(*r).isEmpty()) parts << shown(*r);
            warning = warning || warned(*r);
        }
        if (shown(c).isEmpty()) continue;
        if (warning) parts << QStringLiteral("※");
        lines << parts.join(u' ');
    }
    return lines.join(u'\n');
}

bool CalcForm::guard(std::initializer_list<const char*> boxes, const char* focusTo) {
    for (const char* b : boxes) {
        if (text(b).isEmpty()) {
            focus(focusTo);
            return false;
        }
    }
    return true;
}

bool CalcForm::readNumbers(std::initializer_list<std::pair<const char*, double*>> boxes,
                           std::initializer_list<const char*> results) {
    return readBoxes(boxes, results, false);
}

bool CalcForm::readNumbersOrZero(std::initializer_list<std::pair<const char*, double*>> boxes,
                                 std::initializer_list<const char*> results) {
    return readBoxes(boxes, results, true);
}

bool CalcForm::readBoxes(std::initializer_list<std::pair<const char*, double*>> boxes,
                         std::initializer_list<const char*> results, bool emptyIsZero) {
    for (const auto& [name, out] : boxes) {
        if (emptyIsZero && text(name).isEmpty()) {
            *out = 0;
            continue;
        }
        const std::optional<double> v = parseNumber(foldFullWidth(text(name)).toStdString());
        if (!v) {
            rejectInput(name, results);
            return false;
        }
        *out = *v;
    }
    return true;
}

std::optional<std::int64_t> CalcForm::readWhole(const char* box,
                                                std::optional<std::int64_t> (*whole)(double),
                                                std::initializer_list<const char*> results) {
    double x = 0;
    if (!readNumbers({{box, &x}}, results)) return std::nullopt;
    const std::optional<std::int64_t> n = whole(x);
    if (!n) rejectInput(box, results);
    return n;
}

void CalcForm::rejectInput(const char* box, std::initializer_list<const char*> results) {
    clear(results);
    focus(box);
    if (auto* e = qobject_cast<QLineEdit*>(control(box)))
        e->selectAll();
    else if (auto* cb = qobject_cast<QComboBox*>(control(box)))
        cb->lineEdit()->selectAll();
}

void CalcForm::writeNumber(const char* box, double x, int decimals) {
    if (!std::isfinite(x)) restoreBackground(box);
    setText(box, fromNumber(x, decimals));
}

void CalcForm::writeValue(const char* box, double x) {
    writeNumber(box, x, -1);
}

void CalcForm::writeRange(const char* box, double low, double high, int decimals) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        clear({box});
        return;
    }
    setText(box, fromNumber(low, decimals) + QStringLiteral("～") + fromNumber(high, decimals));
}

QString CalcForm::valueText(double x) {
    return fromNumber(x, -1);
}

void CalcForm::clear(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        setText(n, QString());
        restoreBackground(n);
    }
}

void CalcForm::setItems(const char* name, const std::vector<const char*>& items) {
    QComboBox* cb = choice(name);
    cb->clear();
    for (const char* item : items)
        cb->addItem(QString::fromUtf8(item));
    // Adding to an empty list selects the first item; a refilled box starts unchosen.
    cb->setCurrentIndex(-1);
    cb->setEditText(QString());
}

void CalcForm::setBackground(const char* name, VbColour colour) {
    QWidget* w = control(name);
    QPalette pal = w->palette();
    pal.setColor(qobject_cast<QLabel*>(w) ? QPalette::Window : QPalette::Base,
                 qtColour(colour, palette()));
    w->setPalette(pal);
}

void CalcForm::restoreBackground(const char* name) {
    const Control& c = *entry(name).control;
    if (c.kind == Kind::Label && c.back == NoColour) return;
    setBackground(name, usualBackground(c));
}

void CalcForm::focus(const char* name) {
    control(name)->setFocus(Qt::OtherFocusReason);
}

void CalcForm::onClick(const char* name, std::function<void()> handler) {
    connect(button(name), &QPushButton::clicked, this, [h = std::move(handler)] { h(); });
}

void CalcForm::onSelect(const char* name, std::function<void()> handler) {
    QComboBox* cb = choice(name);
    connect(cb, &QComboBox::activated, this, [cb, h = std::move(handler)] {
        // An item wider than its box shows its start, not its end; one that fits stays
        // whole in view.
        QLineEdit* e = cb->lineEdit();
        if (e->fontMetrics().horizontalAdvance(e->text()) > e->width()) e->setCursorPosition(0);
        h();
    });
}

QMenu* CalcForm::addMenu(const char* name, const char* caption) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // Menus speak in the program's font, as the drop-downs do, not the window's.
        menuBar_->setFont(QApplication::font(menuBar_));
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
    }
    QMenu* menu = menuBar_->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    return menu;
}

QAction* CalcForm::addMenuEntry(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    return a;
}

bool CalcForm::handleKey(const Entry& e, QKeyEvent* key) {
    const Kind kind = e.control->kind;
    if (isEnter(key->key())) {
        for (const EnterMove& m : table_.enterMoves) {
            if (qstrcmp(m.from, e.control->name) == 0) {
                focus(m.to);
                return true;
            }
        }
    }
    if (isEnter(key->key()) && kind != Kind::Button) {
        const auto& chain = table_.enterChain;
        const auto at = findName(chain, e.control->name);
        // A multi-line box with no key handling of its own takes Enter as a line break.
        if ((e.control->flags & MultiLine) && at == chain.end()) return false;
        // Elsewhere Enter never reaches a box: it moves along the chain or does nothing.
        if (at != chain.end() && at + 1 != chain.end()) focus(*(at + 1));
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        if (auto* cb = qobject_cast<QComboBox*>(e.widget); cb && cb->view()->isVisible())
            return false; // Esc closes an open list first
        const auto& listed = table_.escControls;
        if (cancel_)
            cancel_->click();
        else if (table_.escFromWindow || findName(listed, e.control->name) != listed.end())
            leave();
        return true;
    }
    return false;
}

bool CalcForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const Entry* e = owner(watched)) {
            // A choice box's line edit passes unhandled keys up to the box, where
            // the filter sees them again; Enter and Esc are consumed the first time.
            return handleKey(*e, static_cast<QKeyEvent*>(event));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalcForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && (cancel_ || table_.escFromWindow)) {
        if (cancel_)
            cancel_->click();
        else
            leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CalcForm::showEvent(QShowEvent* event) {
    // Centred once it is complete: a subclass's menu bar adds to the height.
    if (!event->spontaneous() && !centred_) {
        centreOnScreen(this);
        centred_ = true;
    }
    QWidget::showEvent(event);
}

void CalcForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace kv
