// What the case files cannot show well: that every drug row's texts use the exact
// characters the program compares and shows, and that a window with its own menu
// bar keeps its client area and sits centred with the bar counted in.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "drugs/bolusdose.h"
#include "drugs/infusionrate.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace kv;
using namespace kv::drugs;

namespace {

// Characters that pass for the ones the drug texts use but compare differently.
const QList<QPair<QChar, const char*>> kLookAlikes = {
    {QChar(0x00B5), "micro sign for μ"}, {QChar(u'~'), "ASCII tilde for ～"},
    {QChar(0x301C), "wave dash for ～"}, {QChar(0x2212), "minus sign for -"},
    {QChar(0x00A0), "no-break space"},   {QChar(0x3000), "ideographic space"},
};

QString lookAlikeIn(const char* text) {
    const QString s = QString::fromUtf8(text ? text : "");
    for (const auto& [c, what] : kLookAlikes)
        if (s.contains(c)) return QString("\"%1\" has a %2").arg(s, what);
    return {};
}

} // namespace

class tst_drugs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void everyInfusionEntrySetsAUnitTheFormulasKnow() {
        for (const InfusionDrug& d : infusionDrugs())
            QVERIFY2(doseUnit(d.doseUnit), qPrintable(QString(d.entry) + " sets " + d.doseUnit));
    }

    void noLookAlikeCharacters() {
        for (const InfusionDrug& d : infusionDrugs())
            for (const char* t :
                 {d.caption, d.name, d.dose, d.preparation, d.note, d.doseUnit, d.amountUnit}) {
                const QString bad = lookAlikeIn(t);
                QVERIFY2(bad.isEmpty(), qPrintable(QString(d.entry) + ": " + bad));
            }
        for (const BolusDrug& d : bolusDrugs())
            for (const char* t :
                 {d.caption, d.name, d.preparation, d.dose, d.note, d.presetPerKg}) {
                const QString bad = lookAlikeIn(t);
                QVERIFY2(bad.isEmpty(), qPrintable(QString(d.entry) + ": " + bad));
            }
    }

    void menuBarAboveAnUnchangedClientArea_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmDrug1") << "frmDrug1";
        QTest::newRow("frmDrug2") << "frmDrug2";
    }
    void menuBarAboveAnUnchangedClientArea() {
        QFETCH(QString, window);
        std::unique_ptr<CalcForm> w(app::createWindow(window.toUtf8().constData()));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto* bar = w->findChild<QMenuBar*>("menuBar");
        auto* client = w->findChild<QWidget*>("client");
        QVERIFY(bar && client);
        QVERIFY(bar->height() > 0);
        QCOMPARE(client->size(), QSize(px(3225), px(3300)));
        QCOMPARE(client->y(), bar->geometry().bottom() + 1);
        QCOMPARE(w->size(), QSize(client->width(), client->height() + bar->height()));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // One row of menus: the four captions fit the window's width.
        QCOMPARE(bar->actionGeometry(bar->actions().last()).top(),
                 bar->actionGeometry(bar->actions().first()).top());
        QCOMPARE(bar->font().family(), QApplication::font().family());

        // Centred with the bar counted in; the frame, added once shown, may shift it
        // by its own few pixels, the bar alone would by half its height.
        const QPoint off = w->frameGeometry().center() - w->screen()->availableGeometry().center();
        QVERIFY2(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3,
                 qPrintable(QString("off centre by %1,%2").arg(off.x()).arg(off.y())));
    }
};

QTEST_MAIN(tst_drugs)
#include "tst_drugs.moc"
