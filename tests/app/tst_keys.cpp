// The keys every calculator window shares, window by window from the menu table: Esc
// goes back to the menu from anywhere, the arrows browse a closed choice box without
// leaving it, and Enter on a browsed item commits it as a pick from the list does.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kv;

namespace {

std::unique_ptr<CalcForm> open(const QString& window) {
    std::unique_ptr<CalcForm> w(app::createWindow(window.toUtf8().constData()));
    if (!w) qFatal("no window %s", qPrintable(window));
    w->show();
    return w;
}

// The control that holds the focus, by its table name (a choice box for its field).
QString focused(const CalcForm& w) {
    for (QWidget* f = w.focusWidget(); f; f = f->parentWidget())
        if (!f->objectName().isEmpty()) return f->objectName();
    return {};
}

// What a window shows: every control's text and the focus.
QStringList state(const CalcForm& w) {
    QStringList out{"focus " + focused(w)};
    for (const Control& c : w.table().controls)
        if (c.kind != Kind::Line && c.kind != Kind::Picture)
            out << QString::fromUtf8(c.name) + " " + w.text(c.name);
    return out;
}

// Each choice box with a list when its window opens (a box a pick fills is browsed
// in its window's case file).
template <typename Add> void eachChoice(Add add) {
    for (const app::MenuEntry& e : app::menuEntries()) {
        if (!e.create) continue;
        const std::unique_ptr<CalcForm> w(e.create());
        for (const Control& c : w->table().controls)
            if (c.kind == Kind::Choice && w->choice(c.name)->count() > 0) add(e.window, c.name);
    }
}

void key(CalcForm& w, const char* name, Qt::Key k) {
    QWidget* c = w.control(name);
    c->setFocus();
    auto* cb = qobject_cast<QComboBox*>(c);
    QTest::keyClick(cb ? kv::editorOf(cb) : c, k);
}

} // namespace

class tst_keys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    // From the first box the user types into (or picks in) and from the first button;
    // a window with neither (a reference card) from the window itself.
    void escReturnsToTheMenu_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const app::MenuEntry& e : app::menuEntries()) {
            if (!e.create) continue;
            const std::unique_ptr<CalcForm> w(e.create());
            const Control* box = nullptr;
            const Control* button = nullptr;
            for (const Control& c : w->table().controls) {
                if (!box && (c.kind == Kind::Input || c.kind == Kind::Choice)) box = &c;
                if (!button && c.kind == Kind::Button) button = &c;
            }
            for (const Control* c : {box, button})
                if (c) QTest::addRow("%s %s", e.window, c->name) << e.window << c->name;
            if (!box && !button) QTest::addRow("%s window", e.window) << e.window << "";
        }
    }
    void escReturnsToTheMenu() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QPointer<CalcForm> w = open(window).release();
        QSignalSpy closed(w.data(), &CalcForm::closed);
        if (control.isEmpty())
            QTest::keyClick(w.data(), Qt::Key_Escape);
        else
            key(*w, control.toUtf8().constData(), Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    void arrowsBrowseEveryChoiceBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        eachChoice([](const char* window, const char* box) {
            QTest::addRow("%s %s", window, box) << window << box;
        });
    }
    void arrowsBrowseEveryChoiceBox() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        const auto w = open(window);
        const QByteArray name = box.toUtf8();
        QComboBox* cb = w->choice(name.constData());
        const int last = cb->count() - 1;
        key(*w, name.constData(), Qt::Key_Down);
        QCOMPARE(cb->currentIndex(), 0);
        QCOMPARE(cb->currentText(), cb->itemText(0));
        QCOMPARE(focused(*w), box);
        for (int i = 0; i < last + 1; ++i) // one past the end: it stays on the last
            QTest::keyClick(kv::editorOf(cb), Qt::Key_Down);
        QCOMPARE(cb->currentIndex(), last);
        QTest::keyClick(kv::editorOf(cb), Qt::Key_Up);
        QCOMPARE(cb->currentIndex(), std::max(last - 1, 0));
        QCOMPARE(cb->currentText(), cb->itemText(cb->currentIndex()));
        QCOMPARE(focused(*w), box);
    }

    // Down then Enter leaves the window as a pick of the same item from the open list
    // does: the same focus, the same texts (a refilled list, a result emptied).
    void enterOnABrowsedItemIsAPick_data() { arrowsBrowseEveryChoiceBox_data(); }
    void enterOnABrowsedItemIsAPick() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        const QByteArray name = box.toUtf8();
        const auto picked = open(window);
        QComboBox* cb = picked->choice(name.constData());
        picked->control(name.constData())->setFocus();
        cb->setCurrentIndex(0);
        emit cb->activated(0);

        const auto entered = open(window);
        key(*entered, name.constData(), Qt::Key_Down);
        QTest::keyClick(kv::editorOf(entered->choice(name.constData())), Qt::Key_Return);
        QCOMPARE(state(*entered), state(*picked));
    }
};

QTEST_MAIN(tst_keys)
#include "tst_keys.moc"
