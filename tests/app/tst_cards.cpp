// Every calculator's formula card: F1 opens it over the window and changes nothing,
// Esc brings the focus back where it was, and the card names each input the window
// reads by the caption the window shows it under.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace kv;

class tst_cards : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void eachWindow_data() {
        QTest::addColumn<QString>("window");
        for (const app::MenuEntry& e : app::menuEntries())
            if (e.create) QTest::newRow(e.window) << QString::fromUtf8(e.window);
    }

    void eachWindow() {
        QFETCH(QString, window);
        QPointer<CalcForm> w = app::createWindow(window.toUtf8().constData());
        QVERIFY(w);
        QVERIFY2(w->table().formulaCard, "the window has no formula card");
        const QString card = QString::fromUtf8(w->table().formulaCard);

        // The card names every caption of an input the window reads.
        for (const Control& c : w->table().controls) {
            if (c.kind != Kind::Label || !c.buddy) continue;
            const Control* box = nullptr;
            for (const Control& b : w->table().controls)
                if (qstrcmp(b.name, c.buddy) == 0) box = &b;
            if (!box || (box->kind != Kind::Input && box->kind != Kind::Choice)) continue;
            const QString caption = QString::fromUtf8(c.text).simplified();
            QVERIFY2(card.contains(caption), qPrintable("the card does not name " + caption));
        }

        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // A reference card has no control to hold the focus: its keys go to the window.
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before ? before : w.data(), Qt::Key_F1);
        QWidget* shown = w->openFormulaCard();
        QVERIFY(shown);
        QCOMPARE(shown->windowTitle(), w->windowTitle() + "の計算式");
        auto* text = shown->findChild<QPlainTextEdit*>();
        QCOMPARE(text->toPlainText(), card);
        // Every line fits the card as laid out, so nothing is cut off or hidden behind a
        // scroll bar; only a card taller than the screen has room for scrolls, and then
        // only up and down (frmAnionGap's 53 lines on the 800-pixel test screen).
        QTextDocument* doc = text->document();
        const qreal margin = 2 * doc->documentMargin();
        qreal height = margin;
        for (QTextBlock b = doc->firstBlock(); b.isValid(); b = b.next()) {
            height += doc->documentLayout()->blockBoundingRect(b).height();
            for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i)
                QVERIFY2(b.layout()->lineAt(i).naturalTextWidth() + margin <=
                             text->viewport()->width(),
                         qPrintable(b.text()));
        }
        if (height <= shown->screen()->availableGeometry().height() * 9 / 10) {
            QVERIFY(height <= text->viewport()->height());
            QVERIFY(!text->verticalScrollBar()->isVisible());
        } else {
            QVERIFY(text->verticalScrollBar()->isVisible());
        }
        QVERIFY(!text->horizontalScrollBar()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY2(w, "Esc in the card closed the calculator too");
        QTRY_VERIFY(!w->openFormulaCard());
        QVERIFY(w->isVisible());
        if (before)
            QTRY_COMPARE(QApplication::focusWidget(), before);
        else
            QTRY_VERIFY(w->isActiveWindow());
        delete w.data();
    }
};

QTEST_MAIN(tst_cards)
#include "tst_cards.moc"
