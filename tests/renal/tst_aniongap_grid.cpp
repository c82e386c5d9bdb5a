// One-decimal electrolytes over a grid: the anion gap and corrected HCO3- must show
// the exact decimal they stand for and be judged on it. Exact values are counted in
// tenths, as integers, so the expectation shares no arithmetic with the formulas.
// Below a magnitude of 1 the noise of subtracting values near 100 can exceed what
// decimal() takes for noise (a gap of 0.1 may show 0.0999999999999872); such gaps
// are left out, and none of them lies near a band edge.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/numbers.h"
#include "calcform/style.h"
#include "renal/aniongap.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace kv;
using namespace kv::renal;

namespace {

std::string tenthsText(long t) {
    std::string s = t < 0 ? "-" : "";
    t = t < 0 ? -t : t;
    s += std::to_string(t / 10);
    if (t % 10) s += "." + std::to_string(t % 10);
    return s;
}

QString tenths(long t) {
    return QString::fromStdString(tenthsText(t));
}

Level band(long t, long lowBelow, long normalUpTo) {
    return t < lowBelow ? Level::Low : (t <= normalUpTo ? Level::Normal : Level::High);
}

const char* levelText(Level l) {
    return l == Level::Low ? "低値" : (l == Level::Normal ? "正常" : "高値");
}

struct Expected {
    std::string gap, corrected;
    Level gapLevel, correctedLevel;
    bool inRange; // both at least 1 in magnitude, or exactly 0
};

bool shownExactly(long t) {
    return t == 0 || t >= 10 || t <= -10;
}

Expected expected(long na, long cl, long hco3) {
    const long ag = na - cl - hco3;
    const long c = hco3 + ag - 120;
    return {tenthsText(ag), tenthsText(c), band(ag, 100, 140), band(c, 230, 260),
            shownExactly(ag) && shownExactly(c)};
}

} // namespace

class tst_aniongap_grid : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    // Na 135.0–145.0 and Cl 95.0–110.0 every tenth, HCO3- 5.0–40.0 every 1.7.
    void formulasOverTheGrid() {
        long checked = 0;
        for (long na = 1350; na <= 1450; ++na)
            for (long cl = 950; cl <= 1100; ++cl)
                for (long hco3 = 50; hco3 <= 400; hco3 += 17) {
                    const double ag = anionGap(na / 10.0, cl / 10.0, hco3 / 10.0);
                    const double c = correctedHCO3(hco3 / 10.0, ag);
                    const Expected e = expected(na, cl, hco3);
                    if (!e.inRange) continue;
                    const bool ok = numberToText(decimal(ag)) == e.gap &&
                                    numberToText(decimal(c)) == e.corrected &&
                                    anionGapLevel(ag) == e.gapLevel &&
                                    correctedHCO3Level(c) == e.correctedLevel;
                    if (!ok)
                        QFAIL(qPrintable(QString("Na %1 Cl %2 HCO3 %3: gap %4 should be %5")
                                             .arg(tenths(na), tenths(cl), tenths(hco3))
                                             .arg(ag, 0, 'g', 17)
                                             .arg(QString::fromStdString(e.gap))));
                    ++checked;
                }
        QVERIFY(checked > 200000);
    }

    // The same through the window, on a stride of the grid: what the boxes show.
    void windowOverTheGrid() {
        QPointer<CalcForm> w = app::createWindow("frmAnionGap");
        w->show();
        for (long na = 1350; na <= 1450; na += 7)
            for (long cl = 950; cl <= 1100; cl += 11)
                for (long hco3 = 50; hco3 <= 400; hco3 += 37) {
                    w->setText("Text1", "7.40");
                    w->setText("Text3", "40");
                    w->setText("Text2", tenths(hco3));
                    w->setText("Text4", tenths(na));
                    w->setText("Text5", tenths(cl));
                    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
                    const Expected e = expected(na, cl, hco3);
                    if (!e.inRange) continue;
                    const QString where =
                        QString("Na %1 Cl %2 HCO3 %3: ").arg(tenths(na), tenths(cl), tenths(hco3));
                    QCOMPARE(where + w->text("Text6"), where + QString::fromStdString(e.gap));
                    QCOMPARE(where + w->text("Text7"), where + levelText(e.gapLevel));
                    QCOMPARE(where + w->text("Text8"), where + QString::fromStdString(e.corrected));
                    QCOMPARE(where + w->text("Text9"), where + levelText(e.correctedLevel));
                }
        delete w.data();
    }
};

QTEST_MAIN(tst_aniongap_grid)
#include "tst_aniongap_grid.moc"
