// The single-instance lock: held across processes, per desktop, and released by
// the kernel when its holder is killed.
#include "app/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using kv::app::SingleInstance;

class tst_singleinstance : public QObject {
    Q_OBJECT

    QTemporaryDir runtime; // mode 0700, as a runtime directory must be

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void secondOnTheSameDesktopIsRefused() {
        SingleInstance first("x11-:5");
        QVERIFY(first.acquire());
        SingleInstance second("x11-:5");
        QVERIFY(!second.acquire());
        SingleInstance elsewhere("x11-:6");
        QVERIFY(elsewhere.acquire());
    }

    void releasedWhenTheFirstEnds() {
        {
            SingleInstance first("x11-:7");
            QVERIFY(first.acquire());
        }
        SingleInstance next("x11-:7");
        QVERIFY(next.acquire());
    }

    void heldByAnotherProcessUntilItIsKilled() {
        const QString path = SingleInstance("x11-:8").lockPath();
        // Another process takes the same lock (through flock(1) on its own descriptor,
        // then becomes `sleep`) and is killed outright: nothing it leaves behind may
        // block the next start.
        QProcess holder;
        holder.start("sh", {"-c", "exec 9>>\"$0\" && flock -n 9 && exec sleep 60", path});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(QFileInfo::exists(path));
        QTest::qWait(100);
        QVERIFY(!SingleInstance("x11-:8").acquire());
        ::kill(static_cast<pid_t>(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished());
        SingleInstance after("x11-:8");
        QVERIFY(after.acquire());
    }

    void lockStaysInTheUsersRuntimeDirectory_data() {
        QTest::addColumn<QString>("desktop");
        QTest::newRow("x11") << "x11-:0.0";
        QTest::newRow("wayland") << "wayland-wayland-0";
        QTest::newRow("path characters") << "x11-../../etc/passwd";
        QTest::newRow("empty") << "";
    }
    void lockStaysInTheUsersRuntimeDirectory() {
        QFETCH(QString, desktop);
        const QFileInfo lock(SingleInstance(desktop).lockPath());
        QCOMPARE(lock.absolutePath(), QDir(runtime.path()).absolutePath());
        QVERIFY(lock.fileName().startsWith("korvanda-"));
    }

    void lockFileIsPrivate() {
        SingleInstance guard("x11-:9");
        QVERIFY(guard.acquire());
        const QFile::Permissions p = QFileInfo(guard.lockPath()).permissions();
        QVERIFY(
            !(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }
};

QTEST_GUILESS_MAIN(tst_singleinstance)
#include "tst_singleinstance.moc"
