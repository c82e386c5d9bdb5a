// The rule the program keeps on every desktop: a window without a maximise box does not
// stay maximised, whoever asks (Qt's Wayland title bar draws the box on every window).
#include "app/platform.h"

#include "calcform/style.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class tst_platform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { kv::app::keepUnmaximised(*qApp); }

    void maximised_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("after");
        QTest::newRow("no maximise box: put back")
            << int(kv::FixedWindowFlags) << int(Qt::WindowNoState);
        QTest::newRow("a dialog: put back") << int(Qt::Dialog) << int(Qt::WindowNoState);
        QTest::newRow("the window system's own boxes: left alone")
            << int(Qt::Window) << int(Qt::WindowMaximized);
        QTest::newRow("a maximise box: left alone")
            << int(kv::FixedWindowFlags | Qt::WindowMaximizeButtonHint) << int(Qt::WindowMaximized);
    }
    void maximised() {
        QFETCH(int, flags);
        QFETCH(int, after);
        QWidget window(nullptr, Qt::WindowFlags(flags));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setWindowState(Qt::WindowMaximized);
        QTest::qWait(50); // a queued revert, wrong or right, has run by then
        QTRY_COMPARE(int(window.windowState()), after);
    }
};

QTEST_MAIN(tst_platform)
#include "tst_platform.moc"
