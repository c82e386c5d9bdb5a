// No result stands beside an input it was not computed from: in every window, the
// inputs of a case in its case file are worked until results show, then the user
// edits one input, and every result box is empty, on its resting colour, and out of
// the copied summary.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace kv;

namespace {

using Steps = QStringList;

// The cases of a window's case file, each as its step lines.
QList<Steps> casesOf(const QString& window) {
    QList<Steps> cases;
    QFile f(QString("%1/%2.cases").arg(KV_CASES_DIR, window));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return cases;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("case ")))
            cases.append(Steps{});
        else if (!cases.isEmpty() && !line.isEmpty() && !line.startsWith(u'#'))
            cases.last().append(line);
    }
    return cases;
}

QString unquote(const QString& v) {
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"')) return v.mid(1, v.size() - 2);
    return v;
}

QWidget* editOf(QWidget* w) {
    if (auto* cb = qobject_cast<QComboBox*>(w)) return kv::editorOf(cb);
    return w;
}

// ASCII as key presses, the rest as an input method commits it.
void type(QWidget* edit, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QInputMethodEvent ev;
            ev.setCommitString(c);
            QCoreApplication::sendEvent(edit, &ev);
        }
    }
}

QStringList results(const CalcForm* w) {
    QStringList texts;
    for (const Control& c : w->table().controls)
        if (isEmptiedResult(c)) texts << w->text(c.name);
    return texts;
}

bool showsResult(const CalcForm* w) {
    const QStringList texts = results(w);
    return std::any_of(texts.begin(), texts.end(), [](const QString& t) { return !t.isEmpty(); });
}

// One step as the user takes it. Returns the box it changed, if any.
const char* act(CalcForm* w, const QString& step) {
    const QString verb = step.section(u' ', 0, 0);
    const QString rest = step.section(u' ', 1);
    if (verb == QLatin1String("expect") || verb == QLatin1String("atypical")) return nullptr;
    if (verb == QLatin1String("click")) {
        if (auto* b = w->findChild<QAbstractButton*>(rest)) QTest::mouseClick(b, Qt::LeftButton);
    } else if (verb == QLatin1String("menu")) {
        if (auto* a = w->findChild<QAction*>(rest)) a->trigger();
    } else if (verb == QLatin1String("key") || verb == QLatin1String("press")) {
        static const QHash<QString, Qt::Key> keys = {{"Return", Qt::Key_Return},
                                                     {"Enter", Qt::Key_Enter},
                                                     {"Space", Qt::Key_Space},
                                                     {"Up", Qt::Key_Up},
                                                     {"Down", Qt::Key_Down}};
        QWidget* target = w->focusWidget();
        QString key = rest;
        if (verb == QLatin1String("key")) {
            target = w->findChild<QWidget*>(rest.section(u' ', 0, 0));
            key = rest.section(u' ', 1);
            if (target) target->setFocus();
        }
        if (target && keys.contains(key)) QTest::keyClick(editOf(target), keys.value(key));
    } else if (step.contains(QLatin1String(" = "))) {
        const bool pick = verb == QLatin1String("pick");
        const QString name = (pick ? rest : step).section(QLatin1String(" = "), 0, 0);
        const QString value = unquote(step.section(QLatin1String(" = "), 1));
        QWidget* c = w->findChild<QWidget*>(name);
        if (!c) return nullptr;
        c->setFocus();
        if (auto* cb = qobject_cast<QComboBox*>(c); pick && cb) {
            const int i = cb->findText(value, Qt::MatchExactly);
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        } else if (auto* e = qobject_cast<QLineEdit*>(editOf(c))) {
            e->selectAll();
            if (value.isEmpty())
                QTest::keyClick(e, Qt::Key_Delete);
            else
                type(e, value);
        }
        for (const Control& k : w->table().controls)
            if (name == QString::fromUtf8(k.name)) return k.name;
    }
    return nullptr;
}

} // namespace

class tst_results : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void editAfterCalculate_data() {
        QTest::addColumn<QString>("window");
        for (const app::MenuEntry& e : app::menuEntries())
            if (e.create) QTest::newRow(e.window) << QString::fromUtf8(e.window);
    }

    void editAfterCalculate() {
        QFETCH(QString, window);
        {
            const std::unique_ptr<CalcForm> w(app::createWindow(window.toUtf8().constData()));
            const auto& controls = w->table().controls;
            if (std::none_of(controls.begin(), controls.end(), changesResults))
                QSKIP("no box the user changes (a card, a pathway of questions)");
        }
        const QList<Steps> cases = casesOf(window);
        QVERIFY2(!cases.isEmpty(), "no case file");
        // The first case that brings results, worked up to the step that brings them.
        for (const Steps& steps : cases) {
            QPointer<CalcForm> w = app::createWindow(window.toUtf8().constData());
            QVERIFY(w);
            w->show();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            const char* changed = nullptr;
            QString before; // the summary before the results came
            for (const QString& step : steps) {
                before = w->summary();
                const QStringList shown = results(w);
                if (const char* box = act(w, step); box && changesResults(*tableRow(w, box)))
                    changed = box;
                QCoreApplication::processEvents();
                if (!w || !w->isVisible() || (showsResult(w) && results(w) != shown)) break;
            }
            if (!w || !w->isVisible() || !showsResult(w)) {
                delete w.data();
                continue;
            }
            editAndCheck(w, changed, before);
            delete w.data();
            return;
        }
        QFAIL("no case of the window shows a result");
    }

private:
    static const Control* tableRow(const CalcForm* w, const char* name) {
        for (const Control& c : w->table().controls)
            if (qstrcmp(c.name, name) == 0) return &c;
        return nullptr;
    }

    // The user edits the box the case changed last (a running total where the case
    // only picked what the next Calculate adds): one more digit at its end.
    void editAndCheck(CalcForm* w, const char* changed, const QString& before) {
        // A tick box, where the window has nothing else to change.
        if (!changed)
            for (const Control& c : w->table().controls)
                if (changesResults(c) && c.kind != Kind::Check && !w->text(c.name).isEmpty()) {
                    changed = c.name;
                    break;
                }
        if (!changed)
            for (const Control& c : w->table().controls)
                if (c.kind == Kind::Check) {
                    changed = c.name;
                    break;
                }
        QVERIFY2(changed, "no input to edit");
        const QString calculated = w->summary();
        QWidget* edit = editOf(w->control(changed));
        edit->setFocus();
        if (tableRow(w, changed)->kind == Kind::Check) {
            QTest::keyClick(edit, Qt::Key_Space);
        } else {
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, '1');
        }

        for (const Control& c : w->table().controls) {
            if (!isEmptiedResult(c)) continue;
            QVERIFY2(w->text(c.name).isEmpty(),
                     qPrintable(QString("%1 still shows \"%2\" after %3 was edited")
                                    .arg(c.name, w->text(c.name), changed)));
            const QWidget* box = w->control(c.name);
            QCOMPARE(box->palette().color(QPalette::Base),
                     qtColour(usualBackground(c), w->palette()));
        }
        const QString edited =
            tableRow(w, changed)->kind == Kind::Check ? QString() : w->text(changed);
        // The summary holds the inputs as they were before the results came, but the
        // edited one: no line and no verdict of a result.
        const QStringList was = before.split(u'\n');
        QStringList extra;
        for (const QString& line : w->summary().split(u'\n'))
            if (!was.contains(line)) extra << line;
        QVERIFY2(extra.size() <= 1 && (extra.isEmpty() || extra.front().contains(edited)),
                 qPrintable("calculated:\n" + calculated + "\nedited:\n" + w->summary()));
    }
};

QTEST_MAIN(tst_results)
#include "tst_results.moc"
