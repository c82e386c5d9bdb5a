// Start-up, window opening and memory, measured side by side with an empty Qt main
// window that carries a seven-menu menu bar: the floor any Qt program pays.
//
//   kv_bench                 the whole report
//   kv_bench --child MODE    one measured process (used by the report itself)
#include "app/menutable.h"
#include "app/menuwindow.h"
#include "calcform/calcform.h"
#include "calcform/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void waitExposed(QWidget* w) {
    w->show();
    for (int i = 0; i < 1000 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<const kv::app::MenuEntry*> builtWindows() {
    std::vector<const kv::app::MenuEntry*> out;
    for (const auto& e : kv::app::menuEntries())
        if (e.create) out.push_back(&e);
    return out;
}

void openAndCloseEach() {
    for (const auto* e : builtWindows()) {
        QPointer<kv::CalcForm> w = e->create();
        waitExposed(w);
        w->close();
        settle();
    }
}

std::unique_ptr<QMainWindow> emptyWindow() {
    auto w = std::make_unique<QMainWindow>();
    // The same seven captions as the menu window: drawing Japanese is the floor for
    // this program, not a cost of its own.
    for (const auto& top : kv::app::topMenus())
        w->menuBar()->addMenu(QString::fromUtf8(top.caption))->addAction(QStringLiteral("entry"));
    w->setCentralWidget(new QWidget);
    w->resize(357, 73);
    return w;
}

// One measured process: shows its window, says so on stdout, reports memory, ends.
int child(const QString& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    if (mode == "empty" || mode == "memory-empty") {
        auto w = emptyWindow();
        waitExposed(w.get());
        std::printf("shown %.3f\n", residentMb());
        return 0;
    }
    kv::setupApplication();
    kv::app::MenuWindow menu;
    waitExposed(&menu);
    if (mode == "korvanda") {
        std::printf("shown %.3f\n", residentMb());
        return 0;
    }
    // memory-korvanda: every window once, then a thousand more cycles.
    menu.hide();
    openAndCloseEach();
    const double afterAll = residentMb();
    const auto windows = builtWindows();
    for (int i = 0; i < 1000; ++i) {
        QPointer<kv::CalcForm> w = windows[std::size_t(i) % windows.size()]->create();
        waitExposed(w);
        w->close();
        settle();
    }
    std::printf("shown %.3f %.3f\n", afterAll, residentMb());
    return 0;
}

struct Run {
    double ms = 0;
    QList<double> figures;
};

Run spawn(const QString& mode) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), {"--child", mode});
    p.waitForStarted();
    QByteArray out;
    while (!out.contains('\n') && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    Run r;
    r.ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(60000);
    out += p.readAllStandardOutput();
    for (const QByteArray& f : out.trimmed().split(' ').mid(1))
        r.figures << f.toDouble();
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLatin1(argv[2]), argc, argv);

    QApplication app(argc, argv);
    kv::setupApplication();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    // Start-up, alternating the two programs so that both see the same machine.
    constexpr int runs = 21;
    std::vector<double> empty, korvanda;
    spawn("empty"); // warm the caches for both
    spawn("korvanda");
    for (int i = 0; i < runs; ++i) {
        empty.push_back(spawn("empty").ms);
        korvanda.push_back(spawn("korvanda").ms);
    }
    const double e = median(empty), k = median(korvanda);
    std::printf(
        "start-up to window shown (median of %d): empty Qt window %.1f ms, Korvanda menu %.1f ms, "
        "ratio %.3f (target <= 1.15)\n",
        runs, e, k, k / e);

    // Opening and closing each built window in this process, after the menu window
    // has been shown as it always is before a calculator opens.
    {
        kv::app::MenuWindow menu;
        waitExposed(&menu);
    }
    settle();
    std::printf("open / close, median and worst of 50 (target open < 16 ms):\n");
    double worst = 0;
    for (const auto* entry : builtWindows()) {
        std::vector<double> open, close;
        for (int i = 0; i < 50; ++i) {
            QElapsedTimer t;
            t.start();
            QPointer<kv::CalcForm> w = entry->create();
            waitExposed(w);
            open.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            w->close();
            settle();
            close.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const double o = *std::max_element(open.begin(), open.end());
        worst = std::max(worst, o);
        std::printf("  %-20s open %6.2f ms (worst %6.2f)   close %6.2f ms\n", entry->window,
                    median(open), o, median(close));
    }
    std::printf("worst open of any window: %.2f ms\n", worst);

    // Memory, each in a fresh process.
    const Run me = spawn("memory-empty");
    const Run mk = spawn("memory-korvanda");
    if (!me.figures.isEmpty() && mk.figures.size() >= 2)
        std::printf("resident memory: empty Qt window %.1f MB; Korvanda after every window %.1f MB "
                    "(+%.1f MB, target <= 10); after 1000 more open/close cycles %.1f MB (growth "
                    "%.2f MB)\n",
                    me.figures[0], mk.figures[0], mk.figures[0] - me.figures[0], mk.figures[1],
                    mk.figures[1] - mk.figures[0]);
    return 0;
}
