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
        qunsetenv("WAYLAND_DISPLAY"); // the desktop is then named by DISPLAY alone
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

    void oneLockPerDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("same");
        QTest::newRow(":N and :N.0") << ":11"
                                     << ":11.0";
        QTest::newRow(":N.1 and unix:N") << ":11.1"
                                         << "unix:11";
        QTest::newRow("localhost:N.0 and :N") << "localhost:11.0"
                                              << ":11";
        QTest::newRow("remote host, screen ignored") << "ward7:3"
                                                     << "ward7:3.2";
    }
    void oneLockPerDisplay() {
        QFETCH(QString, display);
        QFETCH(QString, same);
        qputenv("DISPLAY", display.toUtf8());
        SingleInstance first(SingleInstance::currentDesktop());
        QVERIFY(first.acquire());
        qputenv("DISPLAY", same.toUtf8());
        QVERIFY(!SingleInstance(SingleInstance::currentDesktop()).acquire());
    }

    void otherDisplaysAreOthers_data() {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("other");
        QTest::newRow("another number") << ":12"
                                        << ":13";
        QTest::newRow("not the prefix of a longer number") << ":1"
                                                           << ":12";
        QTest::newRow("another host") << ":14"
                                      << "ward7:14";
    }
    void otherDisplaysAreOthers() {
        QFETCH(QString, display);
        QFETCH(QString, other);
        qputenv("DISPLAY", display.toUtf8());
        SingleInstance first(SingleInstance::currentDesktop());
        QVERIFY(first.acquire());
        qputenv("DISPLAY", other.toUtf8());
        QVERIFY(SingleInstance(SingleInstance::currentDesktop()).acquire());
    }

    void noLockSaysSoOnceAndStarts() {
        // A directory where the lock file should be: the lock cannot be had.
        QTemporaryDir other;
        const QString lock =
            QDir(other.path()).filePath(QFileInfo(SingleInstance("x11-:20").lockPath()).fileName());
        QVERIFY(QDir().mkdir(lock));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", other.path());
        env.insert("KV_PROBE_LOCK", "x11-:20");
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath());
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(err.count("single-instance lock"), 1);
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

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // As a child of noLockSaysSoOnceAndStarts: take the lock as the program does.
    if (const QString probe = qEnvironmentVariable("KV_PROBE_LOCK"); !probe.isEmpty())
        return SingleInstance(probe).acquire() ? 0 : 1;
    tst_singleinstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
