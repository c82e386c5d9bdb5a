// The keyboard: the Enter chain and moves, Esc and the cancel button, tab order and
// the first focus, all from the control table; the arrows on a choice box.
#include "calcform.h"

#include "widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>

namespace kv {

namespace {

// A control's place in one of the table's name lists (Enter chain, Esc controls).
std::vector<const char*>::const_iterator findName(const std::vector<const char*>& names,
                                                  const char* name) {
    return std::find_if(names.begin(), names.end(),
                        [&](const char* n) { return qstrcmp(n, name) == 0; });
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void CalcForm::wireKeys() {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        const Entry* e = &it.value();
        if (e->control->kind == Kind::Label || e->control->kind == Kind::Line ||
            e->control->kind == Kind::Picture)
            continue;
        owners_.insert(e->widget, e);
        e->widget->installEventFilter(this);
        // A choice box's field built already, for a text the table gives it; the
        // others are wired as they are built.
        if (auto* cb = qobject_cast<QComboBox*>(e->widget); cb && cb->lineEdit())
            wireEditor(*e, cb->lineEdit());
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
    for (const EnterMove& m : table_.enterMoves) {
        (void)control(m.from);
        (void)control(m.to);
    }
}

// A closed box's item stands as picked: its text is that item's, not typed over it.
bool CalcForm::pickedItem(const QComboBox* cb) const {
    return cb->currentIndex() >= 0 && cb->itemText(cb->currentIndex()) == cb->currentText();
}

// One step through a closed box's list, as QComboBox's own arrows step, skipping
// disabled items; the selection event comes with the focus held in the box, so that
// the arrows browse. The item changes as any pick changes it: a value change like
// another.
bool CalcForm::stepChoice(QComboBox* cb, int rows) {
    int i = cb->currentIndex();
    const auto enabled = [cb](int row) {
        return (cb->model()->index(row, cb->modelColumn()).flags() & Qt::ItemIsEnabled) != 0;
    };
    do
        i += rows;
    while (i >= 0 && i < cb->count() && !enabled(i));
    if (i < 0 || i >= cb->count() || i == cb->currentIndex()) return true;
    cb->setCurrentIndex(i);
    raisePick(cb, true);
    return true;
}

bool CalcForm::handleKey(const Entry& e, QKeyEvent* key) {
    const Kind kind = e.control->kind;
    auto* cb = kind == Kind::Choice ? static_cast<QComboBox*>(e.widget) : nullptr;
    const bool listOpen = cb && cb->view()->isVisible();
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (cb && !listOpen && mods == Qt::NoModifier) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp: return stepChoice(cb, -1);
        case Qt::Key_Down:
        case Qt::Key_PageDown: return stepChoice(cb, 1);
        default: break;
        }
        // Enter commits a browsed item as a pick from the list does.
        if (isEnter(key->key()) && picks_.contains(cb) && pickedItem(cb)) {
            raisePick(cb, false);
            return true;
        }
    }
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
        if (listOpen) return false; // Esc closes an open list first
        escape();
        return true;
    }
    return false;
}

// Esc goes back to the menu from anywhere in the window: through the back button
// where the window has one as its cancel button, so that its handler runs.
void CalcForm::escape() {
    if (cancel_)
        cancel_->click();
    else
        leave();
}

// F10 and Alt open the window's first menu where it can be seen, its first entry
// highlighted as the arrow keys leave it: Alt alone only puts the menu bar into a
// keyboard mode the style draws as nothing.
void CalcForm::wireMenuKeys() {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (!menuBar_->actions().isEmpty()) openMenu(menuBar_, menuBar_->actions().first());
    });
    menuBar_->installEventFilter(this);
}

// A menu closed with Esc leaves the keys with the menu bar, in that invisible mode:
// give them back to the control that had them, as Esc on the bar itself does.
void CalcForm::leaveMenuBar() {
    if (!menuBar_ || !menuBar_->hasFocus() || QApplication::activePopupWidget()) return;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(menuBar_, &esc);
}

bool CalcForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && menuBar_) {
        // The menu bar has taken the Alt press as a press alone and highlights its
        // first menu by now: open it.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && menuBar_->activeAction() &&
            !QApplication::activePopupWidget())
            openMenu(menuBar_, menuBar_->activeAction());
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        // The wheel over a closed box steps it as the arrows do: it never moves the focus.
        const Entry* e = owner(watched);
        auto* cb =
            e && e->control->kind == Kind::Choice ? static_cast<QComboBox*>(e->widget) : nullptr;
        if (cb && !cb->view()->isVisible()) {
            const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
            if (dy != 0) stepChoice(cb, dy > 0 ? -1 : 1);
            return true;
        }
        return false;
    }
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
    if (event->key() == Qt::Key_Escape) {
        escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CalcForm::reviewResults(bool backwards) {
    std::vector<QWidget*> results;
    for (const Control& c : table_.controls)
        if (c.kind == Kind::Result && !text(c.name).isEmpty() && control(c.name)->isVisible())
            results.push_back(control(c.name));
    if (results.empty()) {
        announcer_->say(QStringLiteral("結果はありません"));
        return;
    }
    QWidget* now = focusWidget();
    const auto at = std::find(results.begin(), results.end(), now);
    QWidget* next = nullptr;
    if (at == results.end()) {
        reviewFrom_ = now;
        next = backwards ? results.back() : results.front();
    } else if (backwards) {
        next = at == results.begin() ? reviewFrom_.data() : *(at - 1);
    } else {
        next = at + 1 == results.end() ? reviewFrom_.data() : *(at + 1);
    }
    if (!next) next = results.front();    // the control it started from is gone
    next->setFocus(Qt::OtherFocusReason); // its text unselected, to be read whole
}

} // namespace kv
