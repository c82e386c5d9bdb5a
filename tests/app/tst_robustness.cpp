// Hostile and random input into every box of every built window, then every button,
// key and menu entry: nothing may crash, and no result may show a non-number.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <random>

using namespace kv;

namespace {

// clang-format off
const QStringList kHostile = {
    "", " ", "0", "-0", "1", "-1", "0.0000001", "1e-320", "1e308", "-1e308", "1e309",
    "9999999999999999999999", "1,000", "１２", "－３．５", "1.2.3", "..", ".", "-", "+", "e5", "1e",
    "abc", "inf", "-inf", "nan", "NaN", "0x10", "&H10", "¥100", "1 2", "\t5", "ｅ", "　",
    "💉", QString(QChar(0xFFFF)), QString(300, '9'), "%s%n", "' OR 1=1 --", "自発的に",
    "μg/kg/min", "mg/kg/hr", "覚醒している",
};
// clang-format on

// A pasted column of digits: one unbroken line a hundred thousand characters long.
const QString kLong = QString(100000, u'7');

QString randomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 3);
    if (pick(rng) > 0) {
        std::uniform_int_distribution<qsizetype> i(0, kHostile.size() - 1);
        return kHostile[i(rng)];
    }
    // Random characters from the ranges a user can type.
    static const QString alphabet = "0123456789.-+eE ,/%abc０１２．－ｅ　あ";
    std::uniform_int_distribution<int> len(0, 12), ch(0, int(alphabet.size()) - 1);
    QString s;
    for (int n = len(rng); n > 0; --n)
        s += alphabet[ch(rng)];
    return s;
}

// The result boxes and labels must never show a non-number, but for the text the loop
// typed into a box itself.
void checkNoNonNumbers(CalcForm* w, const QString& window, const QHash<QString, QString>& typed) {
    static const QRegularExpression bad("\\b(inf|nan)\\b|infinity",
                                        QRegularExpression::CaseInsensitiveOption);
    for (const Control& c : w->table().controls) {
        if (c.kind != Kind::Result && c.kind != Kind::Label) continue;
        const QString text = w->text(c.name);
        if (typed.contains(c.name) && typed[c.name] == text) continue;
        QVERIFY2(!bad.match(text).hasMatch(), qPrintable(window + " " + c.name + " shows " + text));
    }
}

} // namespace

class tst_robustness : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void everyWindow_data() {
        QTest::addColumn<QString>("window");
        for (const app::MenuEntry& e : app::menuEntries())
            if (e.create) QTest::newRow(e.window) << QString(e.window);
    }

    void everyWindow() {
        QFETCH(QString, window);
        std::mt19937 rng(20261220u ^ qHash(window));
        QPointer<CalcForm> w;
        auto reopen = [&] {
            if (!w) {
                w = app::createWindow(window.toUtf8().constData());
                w->show();
            }
        };
        for (int round = 0; round < 150; ++round) {
            reopen();
            // Once in a window's run, every box holds the long text.
            const bool long_ = round == 1;
            // A multi-line result box is a note the user may write in as well.
            QHash<QString, QString> typed;
            for (const Control& c : w->table().controls) {
                if (c.kind == Kind::Input || c.kind == Kind::Choice)
                    w->setText(c.name, long_ ? kLong : randomText(rng));
                if (c.kind == Kind::Result && (c.flags & MultiLine))
                    w->setText(c.name, typed[c.name] = long_ ? kLong : randomText(rng));
            }

            std::vector<std::function<void()>> actions;
            for (const Control& c : w->table().controls) {
                if (c.kind == Kind::Button)
                    actions.push_back([&w, name = c.name] { w->button(name)->click(); });
                if (c.kind == Kind::Check)
                    actions.push_back([&w, name = c.name] { w->checkBox(name)->click(); });
                if (c.kind == Kind::Choice)
                    actions.push_back([&w, name = c.name] {
                        w->control(name)->setFocus();
                        QTest::keyClick(kv::editorOf(w->choice(name)), Qt::Key_Down);
                    });
                if (c.kind == Kind::Input || c.kind == Kind::Choice)
                    actions.push_back([&w, name = c.name] {
                        QWidget* t = w->control(name);
                        if (auto* cb = qobject_cast<QComboBox*>(t)) t = kv::editorOf(cb);
                        t->setFocus();
                        QTest::keyClick(t, Qt::Key_Return);
                    });
                if (c.kind == Kind::Result && (c.flags & MultiLine))
                    actions.push_back([&w, &typed, name = c.name] {
                        auto* note = qobject_cast<QPlainTextEdit*>(w->control(name));
                        note->setFocus();
                        note->moveCursor(QTextCursor::End);
                        QTest::keyClicks(note, "5 a");
                        typed[name] = note->toPlainText();
                    });
            }
            for (QAction* a : w->findChildren<QAction*>())
                if (!a->menu() && !a->isSeparator()) actions.push_back([a] { a->trigger(); });
            // A card has no control to work: its keys go to the window itself.
            if (actions.empty())
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
                    actions.push_back([&w, key] { QTest::keyClick(w.data(), key); });

            std::uniform_int_distribution<std::size_t> which(0, actions.size() - 1);
            for (int k = 0; k < 6 && w; ++k) {
                actions[which(rng)]();
                QCoreApplication::processEvents();
                if (w) checkNoNonNumbers(w, window, typed);
                if (QTest::currentTestFailed()) return;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        delete w.data();
    }
};

QTEST_MAIN(tst_robustness)
#include "tst_robustness.moc"
