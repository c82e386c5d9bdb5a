// The age window against a day of the test's choosing, so that birthdays around
// "today" are checked on the same days whatever day the tests run; and once against
// the system clock, which is what the shipped window reads.
#include "app/menutable.h"
#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"
#include "tools/age.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kv;

namespace {

struct Birth {
    QString era, year, month, day;
};

QString ageShown(CalcForm* w, const Birth& b) {
    w->setText("Combo1", b.era);
    w->setText("Text1", b.year);
    w->setText("Text2", b.month);
    w->setText("Text3", b.day);
    w->button("Command1")->click();
    return w->text("Text4");
}

std::unique_ptr<CalcForm> windowOn(QDate today) {
    return std::unique_ptr<CalcForm>(tools::createAgeWindow([today] {
        return tools::CivilDate{today.year(), today.month(), today.day()};
    }));
}

} // namespace

class tst_age : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplication(); }

    void ageOnAGivenDay_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("age");

        const QDate nov10(2001, 11, 10);
        QTest::newRow("昭和35/11/10 on its birthday") << nov10 << "昭和"
                                                      << "35"
                                                      << "11"
                                                      << "10"
                                                      << "41";
        QTest::newRow("昭和35/11/11 the day before") << nov10 << "昭和"
                                                     << "35"
                                                     << "11"
                                                     << "11"
                                                     << "40";
        QTest::newRow("西暦1960/12/1 a month before") << nov10 << "西暦"
                                                      << "1960"
                                                      << "12"
                                                      << "1"
                                                      << "40";
        // A birth after today has no age: the box stays empty.
        QTest::newRow("平成20 born in the future") << nov10 << "平成"
                                                   << "20"
                                                   << "1"
                                                   << "1"
                                                   << "";

        const QDate dec20(2026, 12, 20);
        QTest::newRow("born yesterday") << dec20 << "令和"
                                        << "8"
                                        << "12"
                                        << "19"
                                        << "0";
        QTest::newRow("born today") << dec20 << "令和"
                                    << "8"
                                    << "12"
                                    << "20"
                                    << "0";
        QTest::newRow("born tomorrow") << dec20 << "令和"
                                       << "8"
                                       << "12"
                                       << "21"
                                       << "";
        QTest::newRow("birthday was yesterday") << dec20 << "昭和"
                                                << "61"
                                                << "12"
                                                << "19"
                                                << "40";
        QTest::newRow("birthday is today") << dec20 << "昭和"
                                           << "61"
                                           << "12"
                                           << "20"
                                           << "40";
        QTest::newRow("birthday is tomorrow") << dec20 << "昭和"
                                              << "61"
                                              << "12"
                                              << "21"
                                              << "39";
        QTest::newRow("new year's day, born on new year's eve") << QDate(2027, 1, 1) << "令和"
                                                                << "8"
                                                                << "12"
                                                                << "31"
                                                                << "0";

        // The leap-day birthday comes on 1 March in a common year, on the day in a leap year.
        QTest::newRow("29 Feb birth on 28 Feb of a common year") << QDate(2025, 2, 28) << "平成"
                                                                 << "8"
                                                                 << "2"
                                                                 << "29"
                                                                 << "28";
        QTest::newRow("29 Feb birth on 1 Mar of a common year") << QDate(2025, 3, 1) << "平成"
                                                                << "8"
                                                                << "2"
                                                                << "29"
                                                                << "29";
        QTest::newRow("29 Feb birth on 28 Feb of a leap year") << QDate(2024, 2, 28) << "平成"
                                                               << "8"
                                                               << "2"
                                                               << "29"
                                                               << "27";
        QTest::newRow("29 Feb birth on 29 Feb of a leap year") << QDate(2024, 2, 29) << "平成"
                                                               << "8"
                                                               << "2"
                                                               << "29"
                                                               << "28";

        // Each era's offset, the last years of the old eras and the first of the new.
        QTest::newRow("明治45") << nov10 << "明治"
                                << "45"
                                << "7"
                                << "29"
                                << "89";
        QTest::newRow("大正1") << nov10 << "大正"
                               << "1"
                               << "7"
                               << "30"
                               << "89";
        QTest::newRow("大正15") << nov10 << "大正"
                                << "15"
                                << "12"
                                << "24"
                                << "74";
        QTest::newRow("平成31") << dec20 << "平成"
                                << "31"
                                << "4"
                                << "30"
                                << "7";
        QTest::newRow("令和1") << dec20 << "令和"
                               << "1"
                               << "5"
                               << "1"
                               << "7";

        // Half to even: 3.5 reads as 4 and 2.5 as 2.
        QTest::newRow("era year 3.5 reads as 4") << nov10 << "平成"
                                                 << "3.5"
                                                 << "1"
                                                 << "1"
                                                 << "9";
        QTest::newRow("era year 2.5 reads as 2") << nov10 << "平成"
                                                 << "2.5"
                                                 << "1"
                                                 << "1"
                                                 << "11";
        QTest::newRow("day 10.5 reads as 10: birthday today") << nov10 << "昭和"
                                                              << "35"
                                                              << "11"
                                                              << "10.5"
                                                              << "41";
        QTest::newRow("day 11.5 reads as 12: not yet") << nov10 << "昭和"
                                                       << "35"
                                                       << "11"
                                                       << "11.5"
                                                       << "40";
        QTest::newRow("month 11.5 reads as 12: not yet") << nov10 << "昭和"
                                                         << "35"
                                                         << "11.5"
                                                         << "1"
                                                         << "40";

        // Wide integers: a birth year far in the future is no 16-bit wrap into an age.
        QTest::newRow("a birth year in the far future") << nov10 << "西暦"
                                                        << "1e15"
                                                        << "1"
                                                        << "1"
                                                        << "";
        QTest::newRow("full-width digits") << nov10 << "昭和"
                                           << "３５"
                                           << "１１"
                                           << "１０"
                                           << "41";
    }

    void ageOnAGivenDay() {
        QFETCH(QDate, today);
        QFETCH(QString, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, age);
        const auto w = windowOn(today);
        QCOMPARE(ageShown(w.get(), {era, year, month, day}), age);
        QCOMPARE(w->focusWidget(), w->control("Command2"));
    }

    // A date its calendar does not have gives no age: the box of the part that is not
    // there is selected. Month 13, day 0 and 西暦 -40000 used to count as dates.
    void aDateNoCalendarHasIsRefused_data() {
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("box");
        const auto row = [](const char* name, const char* era, const char* year, const char* month,
                            const char* day, const char* box) {
            QTest::newRow(name) << era << year << month << day << box;
        };
        row("month 13", "昭和", "35", "13", "1", "Text2");
        row("month 13.5 reads as 14", "昭和", "35", "13.5", "1", "Text2");
        row("day 0", "昭和", "35", "11", "0", "Text3");
        row("30 February", "平成", "8", "2", "30", "Text3");
        row("29 February of a common year", "平成", "9", "2", "29", "Text3");
        row("西暦 0", "西暦", "0", "1", "1", "Text1");
        row("西暦 -40000", "西暦", "-40000", "1", "1", "Text1");
        row("era year 0", "平成", "0", "1", "1", "Text1");
        row("昭和65: the era ended in its 64th year", "昭和", "65", "1", "1", "Text1");
        row("明治46", "明治", "46", "1", "1", "Text1");
        row("平成32", "平成", "32", "1", "1", "Text1");
        row("平成1年1月7日 was 昭和64年", "平成", "1", "1", "7", "Text3");
        row("昭和64年1月8日 was 平成1年", "昭和", "64", "1", "8", "Text3");
        row("昭和64年2月: no day of it was 昭和", "昭和", "64", "2", "1", "Text2");
        row("令和1年4月: 令和 began on 1 May", "令和", "1", "4", "30", "Text2");
        row("大正1年7月29日 was 明治45年", "大正", "1", "7", "29", "Text3");
        row("平成31年5月: 令和 began on 1 May", "平成", "31", "5", "1", "Text2");
    }

    void aDateNoCalendarHasIsRefused() {
        QFETCH(QString, era);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, box);
        const auto w = windowOn(QDate(2001, 11, 10));
        w->show();
        QCOMPARE(ageShown(w.get(), {"昭和", "35", "11", "10"}), QString("41"));
        QCOMPARE(ageShown(w.get(), {era, year, month, day}), QString());
        const QByteArray name = box.toUtf8();
        QCOMPARE(w->focusWidget(), w->control(name.constData()));
        QCOMPARE(w->box(name.constData())->selectedText(), w->text(name.constData()));
        QVERIFY(!w->message(name.constData()).isEmpty());
    }

    void unreadableEmptiesTheAgeAndSelectsTheBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("era year beyond any whole number") << "Text1"
                                                          << "1e300";
        QTest::newRow("month with letters") << "Text2"
                                            << "1l";
        QTest::newRow("day with a group comma") << "Text3"
                                                << "1,0";
        QTest::newRow("era year a single space") << "Text1"
                                                 << " ";
        // An era that is not in the list is no calendar at all: read as 西暦 it would
        // give an age of about 2000.
        QTest::newRow("era cut short") << "Combo1"
                                       << "昭";
        QTest::newRow("era with a trailing space") << "Combo1"
                                                   << "昭和 ";
        QTest::newRow("era in Latin letters") << "Combo1"
                                              << "Showa";
    }

    void unreadableEmptiesTheAgeAndSelectsTheBox() {
        QFETCH(QString, box);
        QFETCH(QString, value);
        const auto w = windowOn(QDate(2001, 11, 10));
        w->show();
        QCOMPARE(ageShown(w.get(), {"昭和", "35", "11", "10"}), QString("41"));
        const QByteArray name = box.toUtf8();
        w->setText(name.constData(), value);
        w->button("Command1")->click();
        QCOMPARE(w->text("Text4"), QString());
        QCOMPARE(w->focusWidget(), w->control(name.constData()));
        const QLineEdit* edit =
            box == "Combo1" ? kv::editorOf(w->choice("Combo1")) : w->box(name.constData());
        QCOMPARE(edit->selectedText(), value);
    }

    void anEmptyBoxKeepsTheAgeAndSendsTheCaretToTheEra() {
        const auto w = windowOn(QDate(2001, 11, 10));
        w->show();
        QCOMPARE(ageShown(w.get(), {"昭和", "35", "11", "10"}), QString("41"));
        w->setText("Text3", "");
        w->button("Command1")->click();
        QCOMPARE(w->text("Text4"), QString("41"));
        QCOMPARE(w->focusWidget(), w->control("Combo1"));
    }

    // Ctrl+Shift+C: the birth date on one line, in its units, and the age in years.
    void theCopiedSummaryHoldsTheBirthDateAndTheAge() {
        const auto w = windowOn(QDate(2001, 11, 10));
        QCOMPARE(ageShown(w.get(), {"昭和", "35", "11", "11"}), QString("40"));
        QCOMPARE(w->summary(), QString("年齢計算\n生年月日 昭和 35 年 11 月 11 日\n年齢 40 歳"));
    }

    // The window the menu opens reads the system clock.
    void theMenuWindowCountsFromTheSystemDate() {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QDate today = QDate::currentDate();
            std::unique_ptr<CalcForm> w(app::createWindow("frmAge"));
            QVERIFY(w);
            const QString year = QString::number(today.year() - 30);
            const QString month = QString::number(today.month());
            const QString onTheDay =
                ageShown(w.get(), {"西暦", year, month, QString::number(today.day())});
            const QString dayAfter =
                ageShown(w.get(), {"西暦", year, month, QString::number(today.day() + 1)});
            if (QDate::currentDate() != today) continue; // midnight passed meanwhile
            QCOMPARE(onTheDay, QString("30"));
            QCOMPARE(dayAfter, QString("29"));
            return;
        }
        QFAIL("the date kept changing");
    }
};

QTEST_MAIN(tst_age)
#include "tst_age.moc"
