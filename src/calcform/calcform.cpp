// The controls by name, their texts, the formula card, and the helpers of the
// calculation sequence that apply the rule for input that cannot be computed.
#include "calcform.h"

#include "formulacard.h"
#include "numbers.h"
#include "plausible.h"
#include "style.h"
#include "widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {

// Numbers typed through a Japanese input method arrive in full width.
QString foldFullWidth(QString text) {
    // Replaces characters in place, one for one, so the length never changes. A character not
    // listed here passes through as typed and is left for parseNumber() to judge.
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // The ten digits are contiguous in both ranges, so an offset converts them: U+FF13 less
        // 0xFF10 is 3, and 3 past '0' is '3'.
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

// A negative `decimals` selects the unrounded path, the only one that uses `scale`. NaN and the
// infinities give an empty string, which the write helpers put in the box as it is.
QString fromNumber(double x, int decimals, double scale = 0) {
    if (!std::isfinite(x)) return {};
    // Rounded values keep the tie rule on the double; unrounded ones lose binary noise.
    const double shown = decimals >= 0 ? roundHalfEven(x, decimals) : decimal(x, scale);
    return QString::fromStdString(numberToText(shown));
}

// An amount below 0, or a body measure at 0, is no measurement to compute with.
bool admissible(const Control& c, double v) {
    // Positive is tested first, so a control carrying both flags gets the stricter rule: 0 passes
    // as an Amount but not as Positive.
    if (c.flags & Positive) return v > 0;
    if (c.flags & Amount) return v >= 0;
    return true;
}

// Marks a stretch in which the program, not the user, changes boxes.
class ByProgram {
public:
    explicit ByProgram(int& depth) : depth_(depth) { ++depth_; }
    ~ByProgram() { --depth_; }
    ByProgram(const ByProgram&) = delete;
    ByProgram& operator=(const ByProgram&) = delete;

private:
    int& depth_;
};

} // namespace

// qFatal() does not return, so the iterator is dereferenced only when the name was found.
const CalcForm::Entry& CalcForm::entry(const char* name) const {
    const auto it = entries_.constFind(QString::fromUtf8(name));
    if (it == entries_.cend()) qFatal("%s has no control named %s", table_.name, name);
    return it.value();
}

const Control& CalcForm::limitsOf(const char* name) const {
    const auto it = limits_.constFind(QString::fromUtf8(name));
    return it == limits_.cend() ? *entry(name).control : it.value();
}

// Gives nullptr for an object that is not registered, where entry() stops the program: callers
// must test the result.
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
QCheckBox* CalcForm::checkBox(const char* name) const {
    return as<QCheckBox>(control(name), table_.name, name, "check box");
}

bool CalcForm::checked(const char* name) const {
    return checkBox(name)->isChecked();
}

void CalcForm::setChecked(const char* name, bool on) {
    const ByProgram quiet(byProgram_);
    checkBox(name)->setChecked(on);
}

QString CalcForm::text(const char* name) const {
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    qFatal("%s: control %s has no text", table_.name, name);
}

void CalcForm::setText(const char* name, const QString& text) {
    const ByProgram quiet(byProgram_);
    const Entry& entered = entry(name);
    QWidget* w = entered.widget;
    // What a handler writes is spoken once it has run: results, and the inputs a
    // conversion computes into.
    if (handling_ && (entered.control->kind == Kind::Result ||
                      ((entered.control->flags & TwoWay) && calculating_)))
        wroteResults_.push_back(entered.control);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0);
    } else if (auto* cb = qobject_cast<ChoiceBox*>(w)) {
        if (text.isEmpty()) cb->setCurrentIndex(-1);
        cb->writeText(text);
    } else if (auto* n = dynamic_cast<NoteBox*>(w)) {
        n->setNote(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else {
        qFatal("%s: control %s has no text", table_.name, name);
    }
}

// close() leads to closeEvent(), which emits closed(), so this path and the title bar's close
// button end alike.
void CalcForm::leave() {
    close();
}

QWidget* CalcForm::openFormulaCard() const {
    for (FormulaCard* card : findChildren<FormulaCard*>())
        if (card->isVisible()) return card;
    return nullptr;
}

QString CalcForm::formulaCardText() const {
    QString text = QString::fromUtf8(table_.formulaCard);
    const auto& all = table_.controls;
    if (std::any_of(all.begin(), all.end(), isEmptiedResult) &&
        std::any_of(all.begin(), all.end(), changesResults))
        text += QStringLiteral(
            "\n\n結果の計算に使った値を変えると、結果は次の Calculate まで空欄です。");
    // Then the inputs read as numbers, with their units and ranges.
    if (const QString inputs = inputsOfCard(table_); !inputs.isEmpty()) {
        while (text.endsWith(u'\n'))
            text.chop(1);
        text += QStringLiteral("\n\n") + inputs;
    }
    return text;
}

void CalcForm::showFormulaCard() {
    if (!table_.formulaCard || openFormulaCard()) return;
    QPointer<QWidget> back = focusWidget();
    auto* card = new FormulaCard(windowTitle(), formulaCardText(), this);
    connect(card, &QDialog::finished, this, [this, back] {
        activateWindow();
        if (back) back->setFocus(Qt::OtherFocusReason);
    });
    // Over the window, and wholly on the screen however near its edge the window is.
    QRect place = card->rect();
    place.moveCenter(geometry().center());
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    card->move(place.topLeft());
    card->open();
}

bool CalcForm::guard(std::initializer_list<const char*> boxes, const char* focusTo) {
    for (const char* b : boxes) {
        // Only an exactly empty box stops here. One holding just a space passes, and is left to
        // the reading step.
        if (text(b).isEmpty()) {
            focus(focusTo);
            return false;
        }
    }
    return true;
}

bool CalcForm::guard(std::initializer_list<const char*> boxes) {
    for (const char* b : boxes) {
        if (text(b).isEmpty()) {
            focus(b);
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
        read_.insert(QString::fromUtf8(name));
        if (emptyIsZero && text(name).isEmpty()) {
            *out = 0;
            continue;
        }
        const Control& c = limitsOf(name);
        const std::optional<double> v = parseNumber(foldFullWidth(text(name)).toStdString());
        if (!v) {
            refusedWhy_ = "数値として読めません";
            rejectInput(name, results);
            return false;
        }
        if (!admissible(c, *v) || !withinLimits(*v, c.range.possible.low, c.range.possible.high)) {
            rejectInput(name, results, impossibleMessage(c, boxCaption(table_, c), *v));
            return false;
        }
        *out = *v;
    }
    // All read: a value outside its usual range is computed with, and flagged.
    bool told = false;
    for (const auto& [name, out] : boxes) {
        const Control& c = limitsOf(name);
        if (emptyIsZero && text(name).isEmpty()) continue;
        if (withinLimits(*out, c.range.usual.low, c.range.usual.high)) {
            dropNote(QString::fromUtf8(name));
            continue;
        }
        showNote(name, unusualMessage(c, boxCaption(table_, c), *out), true, !told);
        told = true;
    }
    return true;
}

std::optional<std::int64_t> CalcForm::readWhole(const char* box,
                                                std::optional<std::int64_t> (*whole)(double),
                                                std::initializer_list<const char*> results) {
    double x = 0;
    // readNumbers() has already emptied the results and moved the focus when it fails, so nothing
    // more is rejected here. `whole` therefore sees only numbers the flags admit.
    if (!readNumbers({{box, &x}}, results)) return std::nullopt;
    const std::optional<std::int64_t> n = whole(x);
    if (!n) rejectInput(box, results);
    return n;
}

void CalcForm::rejectInput(const char* box, std::initializer_list<const char*> results,
                           const QString& why) {
    if (!refused_) refused_ = entry(box).control->name;
    clear(results);
    focus(box);
    if (auto* e = qobject_cast<QLineEdit*>(control(box)))
        e->selectAll();
    else if (auto* cb = qobject_cast<QComboBox*>(control(box)))
        editorOf(cb)->selectAll();
    if (!why.isEmpty()) showNote(box, why, false, true);
}

void CalcForm::rejectChoice(const char* box, std::initializer_list<const char*> results) {
    const Control& c = *entry(box).control;
    QStringList items;
    for (const char* item : c.items)
        items << QString::fromUtf8(item);
    rejectInput(box, results,
                boxCaption(table_, c) + QStringLiteral("「") + text(box) +
                    QStringLiteral("」は一覧にありません。一覧から選んでください（") +
                    items.join(u'・') + QStringLiteral("）。"));
}

void CalcForm::setLimits(const char* box, const char* unit, const Plausible& range) {
    Control c = *entry(box).control;
    c.unit = unit;
    c.range = range;
    limits_.insert(QString::fromUtf8(box), c);
}

// A finite number leaves the background alone, so a warning colour is the caller's to set or
// restore. Ties go to the even digit: with 0 decimals, 2.5 becomes 2 and 3.5 becomes 4.
void CalcForm::writeNumber(const char* box, double x, int decimals) {
    if (!std::isfinite(x)) restoreBackground(box);
    setText(box, fromNumber(x, decimals));
}

void CalcForm::writeValue(const char* box, double x, double scale) {
    if (!std::isfinite(x)) restoreBackground(box);
    setText(box, fromNumber(x, -1, scale));
}

void CalcForm::writeRange(const char* box, double low, double high, int decimals) {
    // One unusable end empties the whole box, so half a range is never shown. Usable ends may
    // round to the same number: 1.38 and 1.42 both become 1.4 at one decimal.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        clear({box});
        return;
    }
    setText(box, fromNumber(low, decimals) + QStringLiteral("～") + fromNumber(high, decimals));
}

// Shares fromNumber() and its arguments with writeValue(), so a value quoted in a sentence matches
// the one in its box.
QString CalcForm::valueText(double x, double scale) {
    return fromNumber(x, -1, scale);
}

void CalcForm::clear(std::initializer_list<const char*> names) {
    const ByProgram quiet(byProgram_);
    for (const char* n : names) {
        if (entry(n).control->kind == Kind::Check) {
            setChecked(n, false); // its caption stays
            continue;
        }
        // Emptied unheard unless it has the focus, so that a focus moved after the
        // clearing (Reset's) is spoken; the box's text is read when it is visited.
        QWidget* w = control(n);
        if (w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus()) ||
            (QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget())))
            setText(n, QString());
        else
            unheard([&] { setText(n, QString()); });
        restoreBackground(n);
    }
}

void CalcForm::clearAll(std::initializer_list<const char*> names) {
    clear(names);
    for (const QString& box : notes_.keys())
        dropNote(box);
    for (const Control& c : table_.controls)
        if (c.kind == Kind::Result && !(c.flags & Kept)) clear({c.name});
}

void CalcForm::setItems(const char* name, const std::vector<const char*>& items) {
    const ByProgram quiet(byProgram_);
    QComboBox* cb = choice(name);
    cb->clear();
    for (const char* item : items)
        cb->addItem(QString::fromUtf8(item));
    // Adding to an empty list selects the first item; a refilled box starts unchosen.
    cb->setCurrentIndex(-1);
    cb->setEditText(QString());
}

void CalcForm::programWrote(const Entry& e, bool holdsValue) {
    // Only a conversion computes into an input box; a pick's handler fills in inputs,
    // and Reset puts back their first texts, which are no results.
    if ((e.control->flags & TwoWay) && calculating_ && holdsValue)
        written_.insert(&e);
    else
        written_.remove(&e);
}

void CalcForm::userChanged(const Entry& e) {
    if (byProgram_ || !changesResults(*e.control)) return;
    const ByProgram quiet(byProgram_);
    const QSet<const Entry*> written = std::exchange(written_, {});
    if (!written.contains(&e))
        for (const Entry* w : written)
            clear({w->control->name});
    for (const Control& c : table_.controls)
        if (isEmptiedResult(c)) clear({c.name});
}

void CalcForm::focus(const char* name) {
    QWidget* target = control(name);
    if (holdFocus_) return;
    target->setFocus(Qt::OtherFocusReason);
}

void CalcForm::onClick(const char* name, std::function<void()> handler) {
    connect(button(name), &QPushButton::clicked, this, [this, h = heard(std::move(handler))] {
        const ByProgram quiet(byProgram_);
        const bool outer = std::exchange(calculating_, true);
        h();
        calculating_ = outer;
    });
}

void CalcForm::onSelect(const char* name, std::function<void()> handler) {
    QComboBox* cb = choice(name);
    picks_.insert(cb, heard(std::move(handler)));
    // Arrow steps never reach here: the key filter steps the box itself.
    connect(cb, &QComboBox::activated, this, [this, cb] { raisePick(cb, false); });
}

void CalcForm::raisePick(QComboBox* cb, bool holdFocus) {
    // What the handler writes is the program's, not a change of the user's.
    const ByProgram quiet(byProgram_);
    // An item wider than its box shows its start, not its end; one that fits stays
    // whole in view.
    QLineEdit* e = editorOf(cb);
    if (e->fontMetrics().horizontalAdvance(e->text()) > e->width()) e->setCursorPosition(0);
    const auto pick = picks_.constFind(cb);
    if (pick == picks_.constEnd()) return;
    const bool held = std::exchange(holdFocus_, holdFocus);
    pick.value()();
    holdFocus_ = held;
}

QMenu* CalcForm::addMenu(const char* name, const char* caption, std::function<void(QMenu*)> fill) {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setObjectName(QStringLiteral("menuBar"));
        // Menus speak in the program's font, as the drop-downs do, not the window's.
        menuBar_->setFont(QApplication::font(menuBar_));
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
        wireMenuKeys();
    }
    QMenu* menu = menuBar_->addMenu(QString::fromUtf8(caption));
    connect(menu, &QMenu::aboutToHide, this, &CalcForm::leaveMenuBar, Qt::QueuedConnection);
    menu->setObjectName(QString::fromUtf8(name));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    if (fill) {
        // Most windows close without a look at their menus: their entries are built
        // when first wanted.
        unbuiltMenus_.emplace_back(menu, std::move(fill));
        connect(menu, &QMenu::aboutToShow, this, &CalcForm::buildMenus);
    }
    return menu;
}

void CalcForm::buildMenus() {
    auto unbuilt = std::move(unbuiltMenus_);
    unbuiltMenus_.clear();
    for (auto& [menu, fill] : unbuilt) {
        disconnect(menu, &QMenu::aboutToShow, this, &CalcForm::buildMenus);
        fill(menu);
    }
}

QAction* CalcForm::addMenuEntry(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    // The entry's own handler is connected after this: what it wrote is spoken once
    // it has run, from the event loop.
    connect(a, &QAction::triggered, this, [this] {
        beginHandler();
        QMetaObject::invokeMethod(this, &CalcForm::endHandler, Qt::QueuedConnection);
    });
    return a;
}

void CalcForm::showEvent(QShowEvent* event) {
    // Centred once it is complete: a subclass's menu bar adds to the height.
    if (!event->spontaneous() && !centred_) {
        // Done on the first show only, so a window the user has moved is not pulled back when it
        // is hidden and shown again.
        centreOnScreen(this);
        centred_ = true;
    }
    QWidget::showEvent(event);
}

void CalcForm::closeEvent(QCloseEvent* event) {
    // Closing is never refused. Directly connected receivers of closed() run inside this event,
    // while the window still exists.
    event->accept();
    emit closed();
}

} // namespace kv
