// Runs a window's case file through the real window, as a user would work it.
//
// A case file names its window on the first line (`window frmAaDO2`), then holds
// cases. Each case starts from a freshly opened window:
//
//   case worked example on room air
//     Text1 = 80                 type into a box or choice box (replacing its text)
//     pick Combo1 = 自発的に      choose a list item (the selection event)
//     key Combo1 Down            a key in a control (Return, Enter, Escape, Space, Tab,
//                                Backtab, Up, Down, Backspace, F1, ctrl+Q, ctrl+Z,
//                                ctrl+shift+C)
//     press Return               a key in whichever control has the focus (in the
//                                formula card while one is open)
//     click Command1             a mouse click on a button
//     menu mnuDopamine           a menu entry of the window
//     expect Text4 = 19.7        the text a control shows ("" for empty)
//     expect focus Command2      the control holding the focus
//     expect Text9 colour &H8080FF&   a background colour (`normal`: its usual one)
//     expect Combo2 items a | b  a choice box's list
//     expect mnuX items a | - | b   a menu's entries in order ("-" a separator);
//                                `menuBar items` the window's own menu bar
//     expect Text2 selected      the box's whole text is selected
//     expect Check1 checked      a check box ticked (`unchecked`: clear); `click Check1`
//                                or `key Check1 Space` ticks it
//     expect Text3 message contains %   the box's message (a refused or unusual value);
//                                `message = ""` none
//     expect Text3 caution       the box is on the caution tint of an unusual value
//     expect closed              the window has gone back to the menu (`open`: it has not)
//     expect card = A-aDO2の計算式   the formula card open with that title ("" for none)
//     expect card contains 713   a text the open card holds
//     expect clipboard = "A-aDO2\nPaO2 80 mmHg"   the clipboard's text
//     atypical                   the case's values lie beyond the typical range
//
// Every result a case expects must show whole in its box, in the faces installed:
// a result box is sized for typical values. A case of extreme values says `atypical`.
// Values run to the end of the line; quote them ("  1 ") to keep outer spaces. In a
// quoted value, \n is a line break (the lines of a multi-line box).
// Lines starting with # are comments.
//
// `tst_cases FILE.cases --shots DIR` also saves each window as it stands at the end
// of its case, for review by eye (run it under Xvfb with QT_QPA_PLATFORM=xcb).
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

struct Step {
    int line;
    QString text;
};
struct Case {
    QString name;
    QList<Step> steps;
};

QString g_file;
QString g_shots;
QString g_window;
QList<Case> g_cases;
bool g_atypical = false; // the running case's values are beyond the typical range

QString unquote(QString v) {
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        return v.mid(1, v.size() - 2).replace(QLatin1String("\\n"), QLatin1String("\n"));
    return v;
}

bool load(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = "cannot read " + path;
        return false;
    }
    int n = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++n;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(QLatin1String("window "))) {
            g_window = line.mid(7).trimmed();
        } else if (line.startsWith(QLatin1String("case "))) {
            g_cases.append({line.mid(5).trimmed(), {}});
        } else if (g_cases.isEmpty()) {
            *error = QString("%1:%2: a step before the first case").arg(path).arg(n);
            return false;
        } else {
            g_cases.last().steps.append({n, line});
        }
    }
    if (g_window.isEmpty()) {
        *error = path + ": no window line";
        return false;
    }
    return true;
}

// The named control that holds the focus (a choice box's line edit counts as the box).
QString focusName(QWidget* window) {
    QWidget* w = window->focusWidget();
    QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
    while (w && w->parentWidget() && w->parentWidget() != client)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// ASCII as key presses; anything else as an input method commits it, the way
// Japanese text reaches a box.
void typeText(QWidget* edit, const QString& text) {
    QString pending;
    auto commit = [&] {
        if (pending.isEmpty()) return;
        QInputMethodEvent ev;
        ev.setCommitString(pending);
        QCoreApplication::sendEvent(edit, &ev);
        pending.clear();
    };
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            commit();
            QTest::keyClick(edit, c.toLatin1());
        } else {
            pending += c;
        }
    }
    commit();
}

bool isResult(const kv::CalcForm* window, const QString& name) {
    for (const kv::Control& k : window->table().controls)
        if (name == QString::fromUtf8(k.name)) return k.kind == kv::Kind::Result;
    return false;
}

QWidget* keyTarget(QWidget* w) {
    if (auto* cb = qobject_cast<QComboBox*>(w)) return kv::editorOf(cb);
    return w;
}

bool parseKey(const QString& name, Qt::Key* key, Qt::KeyboardModifiers* mods) {
    static const QHash<QString, Qt::Key> keys = {
        {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
        {"Escape", Qt::Key_Escape}, {"Space", Qt::Key_Space},
        {"Tab", Qt::Key_Tab},       {"Backtab", Qt::Key_Backtab},
        {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
        {"Q", Qt::Key_Q},           {"F1", Qt::Key_F1},
        {"F4", Qt::Key_F4},         {"C", Qt::Key_C},
        {"Z", Qt::Key_Z},           {"Backspace", Qt::Key_Backspace},
    };
    QString k = name;
    *mods = Qt::NoModifier;
    for (const auto& [prefix, mod] : {std::pair{QLatin1String("ctrl+"), Qt::ControlModifier},
                                      std::pair{QLatin1String("shift+"), Qt::ShiftModifier}}) {
        if (k.startsWith(prefix, Qt::CaseInsensitive)) {
            *mods |= mod;
            k = k.mid(prefix.size());
        }
    }
    if (k == QLatin1String("Backtab")) *mods |= Qt::ShiftModifier;
    const auto it = keys.constFind(k);
    if (it == keys.cend()) return false;
    *key = it.value();
    return true;
}

} // namespace

class tst_cases : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kv::setupApplication(); }

    void run_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < g_cases.size(); ++i)
            QTest::newRow(g_cases[i].name.toUtf8().constData()) << i;
    }

    void run() {
        QFETCH(int, index);
        const Case& c = g_cases[index];
        g_atypical = false;
        QPointer<kv::CalcForm> window = kv::app::createWindow(g_window.toUtf8().constData());
        QVERIFY2(window, qPrintable(g_window + " is not a built window"));
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        for (const Step& s : c.steps) {
            const QString where = QString("%1:%2: %3").arg(g_file).arg(s.line).arg(s.text);
            runStep(window, s.text, where);
            if (QTest::currentTestFailed()) break;
        }
        if (window && !g_shots.isEmpty()) {
            const QString shot =
                QString("%1/%2-%3").arg(g_shots, g_window).arg(index, 2, 10, QChar(u'0'));
            window->grab().save(shot + ".png");
            if (QWidget* card = window->openFormulaCard()) card->grab().save(shot + "-card.png");
        }
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    QWidget* named(kv::CalcForm* w, const QString& name, const QString& where) {
        QWidget* c = w->findChild<QWidget*>(name);
        if (!c) QTest::qFail(qPrintable(where + ": no control " + name), __FILE__, __LINE__);
        return c;
    }

    void runStep(QPointer<kv::CalcForm>& window, const QString& step, const QString& where) {
        const QString verb = step.section(u' ', 0, 0);
        const QString rest = step.section(u' ', 1);

        if (step == QLatin1String("atypical")) {
            g_atypical = true;
            return;
        }
        if (verb == QLatin1String("expect")) {
            expect(window, rest, where);
            return;
        }
        if (!window) {
            QTest::qFail(qPrintable(where + ": the window has closed"), __FILE__, __LINE__);
            return;
        }
        if (verb == QLatin1String("click")) {
            auto* b = qobject_cast<QAbstractButton*>(named(window, rest, where));
            if (b) QTest::mouseClick(b, Qt::LeftButton);
        } else if (verb == QLatin1String("menu")) {
            window->buildMenus();
            QAction* a = window->findChild<QAction*>(rest);
            if (!a)
                QTest::qFail(qPrintable(where + ": no menu entry " + rest), __FILE__, __LINE__);
            else
                a->trigger();
        } else if (verb == QLatin1String("pick")) {
            const QString name = rest.section(QLatin1String(" = "), 0, 0);
            const QString item = unquote(rest.section(QLatin1String(" = "), 1));
            auto* cb = qobject_cast<QComboBox*>(named(window, name, where));
            if (!cb) return;
            const int i = cb->findText(item, Qt::MatchExactly);
            if (i < 0) {
                QTest::qFail(qPrintable(where + ": no item " + item), __FILE__, __LINE__);
                return;
            }
            // As a mouse pick from the open list does: the item, then the event.
            cb->setFocus();
            cb->setCurrentIndex(i);
            emit cb->activated(i);
        } else if (verb == QLatin1String("key") || verb == QLatin1String("press")) {
            QWidget* target = nullptr;
            QString keyName = rest;
            if (verb == QLatin1String("key")) {
                target = named(window, rest.section(u' ', 0, 0), where);
                keyName = rest.section(u' ', 1);
                if (!target) return;
                target->setFocus();
            }
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            if (!parseKey(keyName, &key, &mods)) {
                QTest::qFail(qPrintable(where + ": unknown key"), __FILE__, __LINE__);
                return;
            }
            QWidget* focused = window->focusWidget();
            if (QWidget* card = window->openFormulaCard(); card && !target)
                focused = card->focusWidget();
            QWidget* to = keyTarget(target ? target : focused);
            QTest::keyClick(to ? to : window.data(), key, mods);
        } else if (step.contains(QLatin1String(" = "))) {
            const QString name = step.section(QLatin1String(" = "), 0, 0);
            const QString value = unquote(step.section(QLatin1String(" = "), 1));
            QWidget* c = named(window, name, where);
            if (!c) return;
            c->setFocus();
            QWidget* edit = keyTarget(c);
            if (auto* e = qobject_cast<QLineEdit*>(edit))
                e->selectAll();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(edit))
                p->selectAll();
            if (value.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
            else
                typeText(edit, value);
        } else {
            QTest::qFail(qPrintable(where + ": unknown step"), __FILE__, __LINE__);
        }
        QCoreApplication::processEvents();
    }

    void expect(QPointer<kv::CalcForm>& window, const QString& what, const QString& where) {
        if (what == QLatin1String("closed") || what == QLatin1String("open")) {
            QCoreApplication::processEvents();
            const bool open = window && window->isVisible();
            if (open != (what == QLatin1String("open")))
                QTest::qFail(qPrintable(where + ": the window is " + (open ? "open" : "closed")),
                             __FILE__, __LINE__);
            return;
        }
        if (!window) {
            QTest::qFail(qPrintable(where + ": the window has closed"), __FILE__, __LINE__);
            return;
        }
        if (what.startsWith(QLatin1String("card "))) {
            QCoreApplication::processEvents();
            QWidget* card = window->openFormulaCard();
            const QString title = card ? card->windowTitle() : QString();
            if (what.startsWith(QLatin1String("card = "))) {
                if (title != unquote(what.mid(7)))
                    QTest::qFail(qPrintable(where + ": the card open is \"" + title + "\""),
                                 __FILE__, __LINE__);
            } else if (what.startsWith(QLatin1String("card contains "))) {
                auto* text = card ? card->findChild<QPlainTextEdit*>() : nullptr;
                if (!text || !text->toPlainText().contains(unquote(what.mid(14))))
                    QTest::qFail(qPrintable(where + ": no open card holds that"), __FILE__,
                                 __LINE__);
            } else {
                QTest::qFail(qPrintable(where + ": unknown expectation"), __FILE__, __LINE__);
            }
            return;
        }
        if (what.startsWith(QLatin1String("clipboard = "))) {
            const QString actual = QGuiApplication::clipboard()->text();
            if (actual != unquote(what.mid(12)))
                QTest::qFail(qPrintable(where + ": the clipboard holds \"" + actual + "\""),
                             __FILE__, __LINE__);
            return;
        }
        if (what.startsWith(QLatin1String("focus "))) {
            const QString actual = focusName(window);
            if (actual != what.mid(6))
                QTest::qFail(qPrintable(where + ": focus is on " + actual), __FILE__, __LINE__);
            return;
        }
        const QString name = what.section(u' ', 0, 0);
        QWidget* c = named(window, name, where);
        if (!c) return;
        const QString rest = what.section(u' ', 1);
        if (rest.startsWith(QLatin1String("= "))) {
            const QString expected = unquote(rest.mid(2));
            const QString actual = window->text(name.toUtf8().constData());
            if (actual != expected)
                QTest::qFail(qPrintable(where + ": shows \"" + actual + "\""), __FILE__, __LINE__);
            // A result the case file expects is a typical one: it shows whole in its box.
            else if (auto* e = qobject_cast<QLineEdit*>(c);
                     e && !e->text().isEmpty() && !g_atypical && isResult(window, name)) {
                const int room = e->width() - 2 * 2 - (e->hasFrame() ? 2 * 2 : 0);
                const int need = e->fontMetrics().horizontalAdvance(e->text());
                if (need > room)
                    QTest::qFail(
                        qPrintable(where +
                                   QString(": needs %1 px, the box shows %2").arg(need).arg(room)),
                        __FILE__, __LINE__);
            }
        } else if (rest.startsWith(QLatin1String("colour "))) {
            const QString colour = rest.mid(7);
            const QPalette::ColorRole role =
                qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ? QPalette::Base
                                                                                : QPalette::Window;
            QColor expected;
            if (colour == QLatin1String("normal")) {
                const kv::Control* ctl = nullptr;
                for (const kv::Control& k : window->table().controls)
                    if (name == QString::fromUtf8(k.name)) ctl = &k;
                expected = kv::qtColour(kv::usualBackground(*ctl), window->palette());
            } else {
                bool ok = false;
                QString hex = colour;
                hex.remove(QLatin1String("&H")).remove(u'&');
                expected = kv::qtColour(hex.toUInt(&ok, 16), window->palette());
            }
            const QColor actual = c->palette().color(role);
            if (actual != expected)
                QTest::qFail(qPrintable(where + ": colour is " + actual.name()), __FILE__,
                             __LINE__);
        } else if (rest == QLatin1String("checked") || rest == QLatin1String("unchecked")) {
            auto* b = qobject_cast<QAbstractButton*>(c);
            if (!b || !b->isCheckable() || b->isChecked() != (rest == QLatin1String("checked")))
                QTest::qFail(qPrintable(where + ": the box is not " + rest), __FILE__, __LINE__);
        } else if (rest.startsWith(QLatin1String("message "))) {
            const QString actual = window->message(name.toUtf8().constData());
            const QString m = rest.mid(8);
            const bool ok = m.startsWith(QLatin1String("= "))
                                ? actual == unquote(m.mid(2))
                                : m.startsWith(QLatin1String("contains ")) && !actual.isEmpty() &&
                                      actual.contains(unquote(m.mid(9)));
            if (!ok)
                QTest::qFail(qPrintable(where + ": the message is \"" + actual + "\""), __FILE__,
                             __LINE__);
        } else if (rest == QLatin1String("caution")) {
            if (!window->cautioned(name.toUtf8().constData()))
                QTest::qFail(qPrintable(where + ": not on the caution tint"), __FILE__, __LINE__);
        } else if (rest == QLatin1String("selected")) {
            auto* e = qobject_cast<QLineEdit*>(keyTarget(c));
            if (!e || e->text().isEmpty() || e->selectedText() != e->text())
                QTest::qFail(qPrintable(where + ": the text is not selected"), __FILE__, __LINE__);
        } else if (rest.startsWith(QLatin1String("items"))) {
            auto* cb = qobject_cast<QComboBox*>(c);
            QStringList actual;
            for (int i = 0; cb && i < cb->count(); ++i)
                actual << cb->itemText(i);
            // A menu or the window's menu bar lists its entries, a separator as "-".
            if (qobject_cast<QMenu*>(c)) window->buildMenus();
            if (!cb && (qobject_cast<QMenu*>(c) || qobject_cast<QMenuBar*>(c)))
                for (const QAction* a : c->actions())
                    actual << (a->isSeparator() ? QStringLiteral("-") : a->text());
            QStringList expected;
            for (const QString& item : rest.mid(5).split(u'|', Qt::SkipEmptyParts))
                expected << unquote(item.trimmed());
            if (actual != expected)
                QTest::qFail(qPrintable(where + ": items are " + actual.join(" | ")), __FILE__,
                             __LINE__);
        } else {
            QTest::qFail(qPrintable(where + ": unknown expectation"), __FILE__, __LINE__);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // The first argument that names a case file is ours; the rest go to Qt Test.
    const auto file = std::find_if(args.begin() + 1, args.end(),
                                   [](const QString& a) { return a.endsWith(".cases"); });
    if (file == args.end()) {
        qCritical("usage: tst_cases FILE.cases [Qt Test options]");
        return 2;
    }
    g_file = *file;
    args.erase(file);
    if (const auto shots = args.indexOf(QStringLiteral("--shots"));
        shots > 0 && shots + 1 < args.size()) {
        g_shots = args[shots + 1];
        args.remove(shots, 2);
    }
    QString error;
    if (!load(g_file, &error)) {
        qCritical("%s", qPrintable(error));
        return 2;
    }
    tst_cases test;
    return QTest::qExec(&test, args);
}

#include "tst_cases.moc"
