// One-decimal values over grids: the anion gap, the corrected HCO3- and the expected
// compensation must show the exact decimal they stand for and be judged on it. Exact
// values are counted in tenths or hundredths, as integers, so the expectation shares
// no arithmetic with the formulas. A gap of 0.1 from Na 135.1, Cl 96.4 and HCO3- 38.6
// carries the noise of the electrolytes, not its own: it is checked like the rest.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/numbers.h"
#include "calcform/style.h"
#include "renal/aniongap.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace kv;
using namespace kv::renal;

namespace {

// A whole number of 1/`per` as its decimal text: 163 tenths is "16.3".
std::string fixedText(long v, long per) {
    std::string s = v < 0 ? "-" : "";
    v = v < 0 ? -v : v;
    s += std::to_string(v / per);
    std::string frac;
    for (long f = v % per, d = per / 10; f && d; f %= d, d /= 10)
        frac += char('0' + f / d);
    if (!frac.empty()) s += "." + frac;
    return s;
}

std::string tenthsText(long t) {
    return fixedText(t, 10);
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
};

Expected expected(long na, long cl, long hco3) {
    const long ag = na - cl - hco3;
    const long c = hco3 + ag - 120;
    return {tenthsText(ag), tenthsText(c), band(ag, 100, 140), band(c, 230, 260)};
}

// base − factor × (reference − value) in hundredths, from the value in tenths and the
// factor in hundredths (every factor is a whole number of tenths).
long expectedHundredths(long base, long factor, long reference, long value) {
    return base * 100 - factor * (reference * 10 - value) / 10;
}

BloodGas gas(long hco3, long paCO2, Course course) {
    BloodGas g;
    g.pH = 7.40;
    g.hco3 = hco3 / 10.0;
    g.paCO2 = paCO2 / 10.0;
    g.na = 140;
    g.cl = 100;
    g.course = course;
    return g;
}

QString gapWhere(long na, long cl, long hco3) {
    return QString("Na %1 Cl %2 HCO3 %3: ").arg(tenths(na), tenths(cl), tenths(hco3));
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
                    const double scale = anionGapScale(na / 10.0, cl / 10.0, hco3 / 10.0);
                    const Expected e = expected(na, cl, hco3);
                    const bool ok = numberToText(decimal(ag, scale)) == e.gap &&
                                    numberToText(decimal(c, scale)) == e.corrected &&
                                    anionGapLevel(ag, scale) == e.gapLevel &&
                                    correctedHCO3Level(c, scale) == e.correctedLevel;
                    if (!ok)
                        QFAIL(qPrintable(gapWhere(na, cl, hco3) +
                                         QString("gap %1 should be %2")
                                             .arg(ag, 0, 'g', 17)
                                             .arg(QString::fromStdString(e.gap))));
                    ++checked;
                }
        QVERIFY(checked > 200000);
    }

    // Every tenth of HCO3- from 0 to 60 for the metabolic disorders and of PaCO2 from 0
    // to 150 for the respiratory ones, with the limits of each bound.
    void compensationOverTheGrid() {
        struct PaCO2Case {
            Disorder d;
            long lowFactor, highFactor; // hundredths
            long floor, ceiling;        // hundredths; 0: none
        };
        const PaCO2Case metabolic[] = {
            {Disorder::MetabolicAcidosis, 130, 100, 1500, 0},
            {Disorder::MetabolicAlkalosis, 50, 100, 0, 6000},
        };
        for (const PaCO2Case& m : metabolic)
            for (long hco3 = 0; hco3 <= 600; ++hco3) {
                long low = expectedHundredths(40, m.lowFactor, 24, hco3);
                long high = expectedHundredths(40, m.highFactor, 24, hco3);
                if (m.floor) {
                    low = std::max(low, m.floor);
                    high = std::max(high, m.floor);
                }
                if (m.ceiling) high = std::min(high, m.ceiling);
                const Compensation c = compensation(m.d, gas(hco3, 400, Course::Chronic));
                QCOMPARE(c.kind, Compensation::PaCO2Range);
                const QString where = QString("HCO3 %1: ").arg(tenths(hco3));
                QCOMPARE(where + QString::fromStdString(numberToText(c.low)),
                         where + QString::fromStdString(fixedText(low, 100)));
                QCOMPARE(where + QString::fromStdString(numberToText(c.high)),
                         where + QString::fromStdString(fixedText(high, 100)));
            }

        struct HCO3Case {
            Disorder d;
            Course course;
            long factor;       // hundredths
            long limit;        // hundredths
            bool limitIsFloor; // else a ceiling
        };
        const HCO3Case respiratory[] = {
            {Disorder::RespiratoryAcidosis, Course::Acute, 10, 3000, false},
            {Disorder::RespiratoryAcidosis, Course::Chronic, 40, 4200, false},
            {Disorder::RespiratoryAlkalosis, Course::Acute, 20, 1800, true},
            {Disorder::RespiratoryAlkalosis, Course::Chronic, 50, 1200, true},
        };
        for (const HCO3Case& r : respiratory)
            for (long paCO2 = 0; paCO2 <= 1500; ++paCO2) {
                long e = expectedHundredths(24, r.factor, 40, paCO2);
                e = r.limitIsFloor ? std::max(e, r.limit) : std::min(e, r.limit);
                const Compensation c = compensation(r.d, gas(240, paCO2, r.course));
                QCOMPARE(c.kind, Compensation::HCO3Value);
                const QString where = QString("PaCO2 %1: ").arg(tenths(paCO2));
                QCOMPARE(where + QString::fromStdString(numberToText(c.low)),
                         where + QString::fromStdString(fixedText(e, 100)));
            }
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
                    const QString where = gapWhere(na, cl, hco3);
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
