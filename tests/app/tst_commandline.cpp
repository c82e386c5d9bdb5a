// The command line as main() reads it before any QApplication exists: our two options,
// Qt's own options left for Qt (with their values), and everything else refused.
#include "app/commandline.h"

#include <QTest>

using kv::app::CommandLine;

// Runs the parser over a table of argument lists and checks the action, display, platform and
// message text it returns. Each row gives the arguments without the program name, plus the
// expected action and display; the expected platform is worked out from the arguments, and the
// text is checked according to the action. Declaring the enum as a metatype lets it serve as a
// column of that table.
Q_DECLARE_METATYPE(CommandLine::Action)

class tst_commandline : public QObject {
    Q_OBJECT

private slots:
    void parse_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("display");
        using A = CommandLine::Action;
        QTest::newRow("nothing") << QStringList{} << A::Run << "";
        QTest::newRow("Qt's options with values")
            << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse"} << A::Run
            << "";
        // The same option as the row above, but joined to its value by an equals sign, is an error
        // and not a run.
        QTest::newRow("Qt's option spelt --name=value, which Qt leaves unread")
            << QStringList{"--platform=xcb"} << A::Error << "";
        QTest::newRow("-display=:7, the same") << QStringList{"-display=:7"} << A::Error << "";
        QTest::newRow("--display, as Qt reads it")
            << QStringList{"--display", ":7"} << A::Run << ":7";
        QTest::newRow("-display names the display")
            << QStringList{"-display", ":7"} << A::Run << ":7";
        QTest::newRow("--help") << QStringList{"--help"} << A::Help << "";
        // Help wins over a run here, and the platform is then expected empty although xcb was
        // given.
        QTest::newRow("-h beside a Qt option")
            << QStringList{"-platform", "xcb", "-h"} << A::Help << "";
        QTest::newRow("--version") << QStringList{"--version"} << A::Version << "";
        QTest::newRow("-v") << QStringList{"-v"} << A::Version << "";
        QTest::newRow("unknown long option") << QStringList{"--bogus"} << A::Error << "";
        QTest::newRow("unknown single-dash word") << QStringList{"-geometryx"} << A::Error << "";
        // An unknown option outranks help even when --help comes first.
        QTest::newRow("unknown beside --help")
            << QStringList{"--help", "--bogus"} << A::Error << "";
        QTest::newRow("a stray argument") << QStringList{"patient.txt"} << A::Error << "";
        // The option is known, but the list ends where its value should be.
        QTest::newRow("a Qt option without its value") << QStringList{"-style"} << A::Error << "";
    }

    void parse() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, display);
        // The parser takes the whole list with the program name first, as main() receives it;
        // without this the first real argument would stand in that place.
        arguments.prepend(QStringLiteral("korvanda"));
        const CommandLine c = kv::app::parseCommandLine(arguments);
        QCOMPARE(c.action, action);
        QCOMPARE(c.display, display);
        // For -platform offscreen the index is 1 after the program name, so the entry at 2,
        // offscreen, is expected. The action is tested first, so a row that does not run expects
        // an empty platform.
        QCOMPARE(c.platform, arguments.contains("-platform") && action == CommandLine::Action::Run
                                 ? QString(arguments.at(arguments.indexOf("-platform") + 1))
                                 : QString());
        switch (action) {
        case CommandLine::Action::Run: QVERIFY(c.text.isEmpty()); break;
        case CommandLine::Action::Help:
            QVERIFY(c.text.startsWith(QLatin1String("Usage: korvanda [options]\n")));
            QVERIFY(c.text.contains(QLatin1String("--version")));
            QVERIFY(!c.text.contains(QLatin1String("-stylesheet"))); // Qt's stay out of the list
            break;
        case CommandLine::Action::Version:
            QCOMPARE(c.text, QStringLiteral("Korvanda " KORVANDA_VERSION "\n"));
            break;
        case CommandLine::Action::Error:
            QVERIFY2(c.text.startsWith(QLatin1String("korvanda: ")), qPrintable(c.text));
            // One newline in all, and the next check puts it at the end, so the error is a single
            // complete line.
            QCOMPARE(c.text.count(u'\n'), 1);
            QVERIFY(c.text.endsWith(u'\n'));
            break;
        }
    }
};

// Starts the test without an application object, the state in which main() calls the parser.
QTEST_APPLESS_MAIN(tst_commandline)
#include "tst_commandline.moc"
