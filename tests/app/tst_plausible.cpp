// Every number box of every window, with the ranges its control-table row gives, through
// the real window: a value just inside and one just outside each limit of its possible
// range (outside: refused, the focus in the box with its text selected, every result
// empty, a message naming the unit) and of its usual range (outside: computed, the
// caution tint, "※ 通常範囲外" in the copied summary, a message; inside: none of them). The table
// is generated from the control tables; the other boxes hold the values of the first case of the
// window's case file that types every ranged box and computes. A window that reads a
// number from a box whose row says nothing of its unit and range fails the check below.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/numbers.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

using namespace kv;

namespace {

struct Step {
    bool pick = false;
    QString box, value;
};

// A case's typing up to its first click of a button, and that button.
struct Setup {
    QList<Step> steps;
    QString button;
};

QString unquote(QString v) {
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"')) return v.mid(1, v.size() - 2);
    return v;
}

// The cases of a window's file that type and then click, in file order.
QList<Setup> setupsOf(const QString& window) {
    QList<Setup> out;
    QFile f(QStringLiteral(KV_CASES_DIR "/%1.cases").arg(window));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    Setup now;
    bool open = false; // still typing in the running case
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (raw.startsWith(QLatin1String("case "))) {
            now = Setup{};
            open = true;
            continue;
        }
        if (!open || !raw.startsWith(u' ')) continue;
        if (line.startsWith(QLatin1String("click "))) {
            now.button = line.mid(6);
            out << now;
            open = false;
        } else if (line.startsWith(QLatin1String("pick "))) {
            now.steps << Step{true, line.mid(5).section(QLatin1String(" = "), 0, 0),
                              unquote(line.mid(5).section(QLatin1String(" = "), 1))};
        } else if (line.contains(QLatin1String(" = ")) &&
                   !line.startsWith(QLatin1String("expect"))) {
            now.steps << Step{false, line.section(QLatin1String(" = "), 0, 0),
                              unquote(line.section(QLatin1String(" = "), 1))};
        } else if (!line.startsWith(QLatin1String("expect")) && line != QLatin1String("atypical")) {
            open = false; // keys or menus before the click: not a plain calculation
        }
    }
    return out;
}

bool ranged(const Control& c) {
    return (c.kind == Kind::Input || c.kind == Kind::Choice) && hasLimits(c.range.possible);
}

std::unique_ptr<CalcForm> opened(const QString& window) {
    std::unique_ptr<CalcForm> w(app::createWindow(window.toUtf8().constData()));
    w->show();
    return w;
}

void replay(CalcForm* w, const Setup& s) {
    for (const Step& step : s.steps) {
        const QByteArray box = step.box.toUtf8();
        if (step.pick) {
            QComboBox* cb = w->choice(box.constData());
            const int i = cb->findText(step.value, Qt::MatchExactly);
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        } else {
            w->setText(box.constData(), step.value);
        }
    }
}

bool anyResult(const CalcForm* w) {
    for (const Control& c : w->table().controls)
        if (c.kind == Kind::Result && !(c.flags & Kept) && !w->text(c.name).isEmpty()) return true;
    return false;
}

// The first setup that types every ranged box and computes, with its own values.
const Setup* computing(const QString& window, const QList<Setup>& setups) {
    for (const Setup& s : setups) {
        auto w = opened(window);
        bool typesAll = true;
        for (const Control& c : w->table().controls) {
            if (!ranged(c)) continue;
            bool typed = false;
            for (const Step& step : s.steps)
                typed = typed || step.box == QString::fromUtf8(c.name);
            typesAll = typesAll && typed;
        }
        if (!typesAll || !w->findChild<QPushButton*>(s.button)) continue;
        replay(w.get(), s);
        w->button(s.button.toUtf8().constData())->click();
        if (anyResult(w.get())) return &s;
    }
    return nullptr;
}

// A step small beside the limit, in its decimal places: 100 → 0.1, 0.2 → 0.001.
double stepBeside(double limit) {
    return std::pow(10.0, std::floor(std::log10(std::max(std::abs(limit), 1.0))) - 3);
}

QString typed(double v) {
    return QString::fromStdString(numberToText(decimal(v)));
}

} // namespace

class tst_plausible : public QObject {
    Q_OBJECT

    QHash<QString, QList<Setup>> setups_;

private slots:
    void initTestCase() { setupApplication(); }

    void limits_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        for (const app::MenuEntry& e : app::menuEntries()) {
            if (!e.create) continue;
            const QString window = QString::fromUtf8(e.window);
            std::unique_ptr<CalcForm> w(e.create());
            for (const Control& c : w->table().controls) {
                if (!ranged(c)) continue;
                const Plausible& p = c.range;
                for (const auto& [which, limit, inward] :
                     {std::tuple{"possible low", p.possible.low, 1.0},
                      std::tuple{"possible high", p.possible.high, -1.0},
                      std::tuple{"usual low", p.usual.low, 1.0},
                      std::tuple{"usual high", p.usual.high, -1.0}}) {
                    if (!hasLimit(limit)) continue;
                    const double d = stepBeside(limit);
                    for (const double v : {limit + inward * d, limit - inward * d})
                        QTest::addRow("%s %s %s %s", e.window, c.name, which, qPrintable(typed(v)))
                            << window << QString::fromUtf8(c.name) << typed(v);
                }
            }
        }
    }

    void limits() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, value);
        if (!setups_.contains(window)) setups_.insert(window, setupsOf(window));
        const Setup* setup = computing(window, setups_[window]);
        QVERIFY2(setup, "no case of the window's file types every ranged box and computes");

        auto w = opened(window);
        const QByteArray name = box.toUtf8();
        const Control* c = nullptr;
        for (const Control& k : w->table().controls)
            if (box == QString::fromUtf8(k.name)) c = &k;
        replay(w.get(), *setup);
        w->setText(name.constData(), value);
        w->button(setup->button.toUtf8().constData())->click();

        const double v = value.toDouble();
        const bool refused = !withinLimits(v, c->range.possible.low, c->range.possible.high);
        const bool unusual = !refused && !withinLimits(v, c->range.usual.low, c->range.usual.high);
        const QString message = w->message(name.constData());
        if (refused) {
            QVERIFY2(!anyResult(w.get()), "a result beside a value no patient has");
            QWidget* f = w->focusWidget();
            if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
            QCOMPARE(f ? f->objectName() : QString(), box);
            auto* e = qobject_cast<QLineEdit*>(w->control(name.constData()));
            if (!e) e = kv::editorOf(w->choice(name.constData()));
            QCOMPARE(e->selectedText(), e->text());
            QVERIFY2(message.contains(QString::fromUtf8(c->unit)), qPrintable(message));
            QVERIFY(!w->cautioned(name.constData()));
        } else {
            // Computed (a result the formula cannot give beside these values may stay
            // empty: a peak pressure below the case's PEEP), never refused.
            QVERIFY2(!message.contains(QStringLiteral("測定できない")), qPrintable(message));
            QCOMPARE(w->cautioned(name.constData()), unusual);
            QCOMPARE(message.isEmpty(), !unusual);
            // The copied summary marks the value on its line.
            bool marked = false;
            for (const QString& line : w->summary().split(u'\n'))
                if (line.contains(u' ' + w->text(name.constData()) + u' ') ||
                    line.endsWith(u' ' + w->text(name.constData())))
                    marked = marked || line.contains(QStringLiteral("※ 通常範囲外"));
            QCOMPARE(marked, unusual);
        }
        // A screen reader hears the message after the box's unit.
        const QString described = w->control(name.constData())->accessibleDescription();
        QVERIFY2(message.isEmpty() ? !described.contains(QStringLiteral("範囲"))
                                   : described.endsWith(message),
                 qPrintable(described));
    }

    // Every box a window reads as a number says what it takes: its unit ("" for a
    // pure number) and its ranges, or AnyValue where its meaning allows any number.
    void everyNumberBoxIsDeclared_data() {
        QTest::addColumn<QString>("window");
        for (const app::MenuEntry& e : app::menuEntries())
            if (e.create) QTest::newRow(e.window) << QString::fromUtf8(e.window);
    }

    void everyNumberBoxIsDeclared() {
        QFETCH(QString, window);
        auto w = opened(window);
        for (const Setup& s : setupsOf(window)) {
            if (!w->findChild<QPushButton*>(s.button)) continue;
            replay(w.get(), s);
            w->button(s.button.toUtf8().constData())->click();
        }
        bool readsNumbers = !w->numberBoxesRead().isEmpty();
        for (const Control& c : w->table().controls) {
            const bool read = w->numberBoxesRead().contains(QString::fromUtf8(c.name));
            if (!read && !(readsNumbers && c.kind == Kind::Input)) continue;
            QVERIFY2(c.unit, qPrintable(QString("%1 has no unit").arg(c.name)));
            QVERIFY2(declared(c.range), qPrintable(QString("%1 has no range").arg(c.name)));
        }
    }
};

QTEST_MAIN(tst_plausible)
#include "tst_plausible.moc"
