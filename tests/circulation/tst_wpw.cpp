// What the case file cannot show: that no sequence of answers reaches a location by
// any path but its own. Every sequence of six answers is worked through the real
// window; each begins with exactly one of the paths below, must show nothing until
// that path is complete, then its location, and nothing else after it; its copied
// summary holds the path's answers and the location.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

using namespace kv;

namespace {

// Y for Yes, N for No, from the first question.
struct Path {
    const char* answers;
    const char* location;
};
// clang-format off
const Path kPaths[] = {
    {"YY", "Left Lateral or Left Anterolateral"},
    {"YN", "Left Posterior or Left Posterolateral"},
    {"NY", "Middle Cardiac Vein or Venous Anomaly"},
    {"NNYY", "Posteroseptal Tricuspid Annulus or CS Ostium"},
    {"NNYNY", "Posteroseptal Tricuspid Annulus or Posteroseptal Mitral Annulus"},
    {"NNYNNY", "Anteroseptal or Right Anterior Paraseptal"},
    {"NNYNNN", "Mid-Septal Tricuspid Annulus"},
    {"NNNY", "Right Anterior or Right Anterolateral"},
    {"NNNNY", "Right Lateral"},
    {"NNNNN", "Right Posterior or Right Posterolateral"},
};
// clang-format on

constexpr int kLongest = 6;

} // namespace

class tst_wpw : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void everySequenceReachesOnlyTheLocationOfItsPath() {
        for (int bits = 0; bits < (1 << kLongest); ++bits) {
            QString answers;
            for (int i = 0; i < kLongest; ++i)
                answers += (bits >> i) & 1 ? u'Y' : u'N';

            const Path* path = nullptr;
            for (const Path& p : kPaths)
                if (answers.startsWith(QLatin1String(p.answers))) path = &p;
            QVERIFY2(path, qPrintable(answers + " begins with no path"));
            const int length = static_cast<int>(qstrlen(path->answers));

            std::unique_ptr<CalcForm> w(app::createWindow("frmWPW"));
            QVERIFY(w);
            for (int i = 0; i < kLongest; ++i) {
                w->button(answers[i] == u'Y' ? "Command3" : "Command4")->click();
                const QString where = answers.left(i + 1);
                if (i + 1 < length) {
                    QVERIFY2(w->text("Text1").isEmpty(), qPrintable(where + " shows a location"));
                    QVERIFY2(!w->text("Label2").isEmpty(), qPrintable(where + " asks nothing"));
                } else {
                    QCOMPARE(w->text("Text1"), QString::fromUtf8(path->location));
                    QVERIFY2(w->text("Label2").isEmpty(), qPrintable(where + " still asks"));
                    // The copied summary: the path's answers in the order given, then
                    // the location, whatever is pressed after it.
                    const QStringList lines = w->summary().split(u'\n');
                    QCOMPARE(lines.size(), length + 2);
                    for (int k = 0; k < length; ++k)
                        QVERIFY2(lines[k + 1].endsWith(answers[k] == u'Y' ? " Yes" : " No"),
                                 qPrintable(where + ": " + lines[k + 1]));
                    QVERIFY(lines.last().endsWith(QString::fromUtf8(path->location)));
                }
            }
        }
    }
};

QTEST_MAIN(tst_wpw)
#include "tst_wpw.moc"
