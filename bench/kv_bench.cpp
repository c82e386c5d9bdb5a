// Start-up, window opening and memory, measured side by side with an empty Qt main
// window that carries a seven-menu menu bar: the floor any Qt program pays. Two
// paths: Qt's offscreen platform, and a private Xvfb through the xcb platform, the
// path a user's desktop takes, where a window is opened from its menu entry and
// timed until its first frame is on the server.
//
//   kv_bench [offscreen|x11]       the whole report, or one path of it
//   kv_bench --child MODE [ARG]    one measured process (used by the report itself;
//                                  `--child warm frmGCS` under a profiler times one window,
//                                  `--child find 300` the find box)
#include "app/findbox.h"
#include "app/menutable.h"
#include "app/menuwindow.h"
#include "calcform/calcform.h"
#include "calcform/style.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The heap in use, apart from what the allocator keeps for reuse.
double heapMb() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Resident memory that is the process's own (heap, stacks, private mappings): the
// rest of the resident figure is file pages (libraries, fonts) shared with the page cache.
double anonymousMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "RssAnon:") return status >> kb ? double(kb) / 1024.0 : 0;
    return 0;
}

// The resident pages of font files the process maps (FreeType maps each face it opens).
double fontFilesMb() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool font = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        if (line.empty()) continue;
        if (line.rfind("Rss:", 0) == 0) {
            if (font) kb += std::stol(line.substr(4));
        } else if (const std::string range = line.substr(0, line.find(' '));
                   range.find('-') != std::string::npos &&
                   range.find_first_not_of("0123456789abcdef-") == std::string::npos) {
            // A mapping's own line: its address range, then its path, if any.
            const auto path = line.find('/');
            font = path != std::string::npos && line.find("/fonts/", path) != std::string::npos;
        }
    }
    return double(kb) / 1024.0;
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

// Lets the event loop run for a while, as it does while the user looks or reaches.
void idle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(ms - t.elapsed()));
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

// One window worked as a user works it: a value in every empty box and the first item
// of every list, Calculate, Reset, the formula card opened and closed, then closed.
void workAndClose(const kv::app::MenuEntry& entry) {
    QPointer<kv::CalcForm> w = entry.create();
    waitExposed(w);
    auto press = [&](const char* caption) {
        for (const kv::Control& c : w->table().controls)
            if (c.kind == kv::Kind::Button && qstrcmp(c.text, caption) == 0) {
                w->button(c.name)->click();
                QCoreApplication::processEvents();
                return;
            }
    };
    for (const kv::Control& c : w->table().controls) {
        if (c.kind == kv::Kind::Input && w->text(c.name).isEmpty()) w->setText(c.name, "1");
        if (c.kind == kv::Kind::Choice && w->choice(c.name)->count() > 0) {
            w->choice(c.name)->setCurrentIndex(0);
            emit w->choice(c.name)->activated(0);
        }
    }
    press("Calculate");
    press("Reset");
    if (w) w->showFormulaCard();
    QCoreApplication::processEvents();
    if (w && w->openFormulaCard()) w->openFormulaCard()->close();
    settle();
    if (w) w->close();
    settle();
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

// The plain form the windows are measured against: a typical calculator's controls
// (frmAaDO2's table) as stock Qt widgets, laid out as a Qt form usually is: each
// caption beside its box in a grid, the buttons in a row under it. Nothing of
// CalcForm's own (no captions fitted, no colours, no key handling).
const kv::FormTable& plainTable() {
    static const kv::FormTable* table = [] {
        const std::unique_ptr<kv::CalcForm> w(kv::app::findWindow("frmAaDO2")->create());
        return &w->table();
    }();
    return *table;
}

QWidget* plainForm() {
    const kv::FormTable& table = plainTable();
    auto* form = new QWidget;
    form->setObjectName(QStringLiteral("plainForm"));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowTitle(QString::fromUtf8(table.caption));
    auto* column = new QVBoxLayout(form);
    auto* grid = new QGridLayout;
    auto* buttons = new QHBoxLayout;
    column->addLayout(grid);
    column->addLayout(buttons);
    for (const kv::Control& c : table.controls) {
        const QString text = QString::fromUtf8(c.text);
        QWidget* w = nullptr;
        switch (c.kind) {
        case kv::Kind::Label: w = new QLabel(text, form); break;
        case kv::Kind::Input:
        case kv::Kind::Result: w = new QLineEdit(text, form); break;
        case kv::Kind::Choice: {
            auto* cb = new QComboBox(form);
            for (const char* item : c.items)
                cb->addItem(QString::fromUtf8(item));
            w = cb;
            break;
        }
        case kv::Kind::Button: w = new QPushButton(text, form); break;
        default: continue;
        }
        w->setFont(kv::qtFont(c.font, form->font()));
        if (c.kind == kv::Kind::Button)
            buttons->addWidget(w);
        else if (c.kind == kv::Kind::Label)
            grid->addWidget(w, grid->rowCount(), 0);
        else
            grid->addWidget(w, std::max(0, grid->rowCount() - 1), 1);
    }
    kv::centreOnScreen(form);
    return form;
}

// Waits for the first frame of a top-level window other than `except`: its first paint
// while exposed, and the event loop back from painting and flushing it, then a round
// trip so that the server has drawn it.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(const QWidget* except = nullptr) : except_(except) {
        qApp->installEventFilter(this);
    }
    // The first frame of a part of a window: the widget named `part`, once painted.
    explicit FrameWatch(const char* part) : part_(part) { qApp->installEventFilter(this); }
    ~FrameWatch() override { qApp->removeEventFilter(this); }

    // `then` runs as soon as the frame is flushed, before anything else the event loop
    // holds.
    bool wait(const std::function<void()>& then = {}, int timeoutMs = 10000) {
        then_ = then;
        QTimer::singleShot(timeoutMs, this, [this] { timedOut_ = true; });
        while (!flushed_ && !timedOut_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!then) QGuiApplication::sync();
        return flushed_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!painted_ && e->type() == QEvent::Paint && o->isWidgetType()) {
            // Any widget of the window counts: a window whose client area is opaque
            // (a card on its own colour) gets no paint event of its own.
            QWidget* w = static_cast<QWidget*>(o)->window();
            if (w != except_ && w->windowHandle() && w->windowHandle()->isExposed() &&
                within(static_cast<QWidget*>(o))) {
                painted_ = true;
                // The window's whole tree is painted and flushed before this runs.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        flushed_ = true;
                        if (then_) then_();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool within(const QWidget* w) const {
        if (!part_) return true;
        for (; w; w = w->parentWidget())
            if (w->objectName() == QLatin1String(part_)) return true;
        return false;
    }

    const QWidget* except_ = nullptr;
    const char* part_ = nullptr;
    std::function<void()> then_;
    bool painted_ = false, flushed_ = false, timedOut_ = false;
};

// The menu window shown, as the program shows it, up to its first frame.
void showMenu(kv::app::MenuWindow& menu, const std::function<void()>& then = {}) {
    FrameWatch frame;
    menu.show();
    frame.wait(then);
}

// From the trigger of the window's menu entry to its first frame on the server.
double openFromMenu(kv::app::MenuWindow& menu, const kv::app::MenuEntry& entry) {
    QAction* action = menu.findChild<QAction*>(QString::fromUtf8(entry.name));
    if (!action) qFatal("no menu entry %s", entry.name);
    FrameWatch frame(&menu);
    QElapsedTimer t;
    t.start();
    action->trigger();
    if (!frame.wait()) qFatal("%s showed no frame", entry.window);
    return double(t.nsecsElapsed()) / 1e6;
}

// The plain form, opened as a menu entry opens a window: the menu hidden, the form
// shown, until its first frame; then closed and the menu shown again.
double openPlain(kv::app::MenuWindow& menu) {
    FrameWatch frame(&menu);
    QElapsedTimer t;
    t.start();
    menu.hide();
    QPointer<QWidget> form = plainForm();
    form->show();
    form->activateWindow();
    if (!frame.wait()) qFatal("the plain form showed no frame");
    const double ms = double(t.nsecsElapsed()) / 1e6;
    {
        FrameWatch back(form.data());
        form->close();
        menu.show();
        back.wait();
    }
    settle();
    return ms;
}

// Back to the menu by the window's close box, and the menu on screen again.
void closeToMenu(kv::app::MenuWindow& menu) {
    QWidget* w = menu.openWindow();
    FrameWatch frame(w);
    w->close();
    frame.wait();
    settle();
}

// A run that failed (NaN) makes its median NaN, printed "nan", never a plausible 0.
double median(std::vector<double> v) {
    if (std::any_of(v.begin(), v.end(), [](double x) { return std::isnan(x); }))
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

constexpr int WarmOpens = 15;

// A key typed into the menu window, delivered as the platform delivers one.
void typeKey(kv::app::MenuWindow& menu, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(menu.windowHandle(), &press);
    QCoreApplication::sendEvent(menu.windowHandle(), &release);
}

// From a letter typed in the menu window to the find box's first frame.
double openFind(kv::app::MenuWindow& menu) {
    FrameWatch frame("findBox");
    QElapsedTimer t;
    t.start();
    typeKey(menu, Qt::Key_Q, QStringLiteral("q"));
    if (!frame.wait()) qFatal("the find box showed no frame");
    return double(t.nsecsElapsed()) / 1e6;
}

// One measured process: shows its window, says so on stdout, reports its figures, ends.
int child(const QString& mode, const QString& arg, int argc, char** argv) {
    QApplication app(argc, argv);
    // Start-up ends at the window's first frame, said at once: what the program does
    // after that (its exit here, the menu's warm-up) is not the user's wait.
    // The memory figures beyond the resident one read /proc/self/smaps, which takes
    // longer than a start-up may: only the memory mode reads them.
    const bool memory = mode.startsWith("memory");
    const auto sayShown = [memory] {
        if (memory)
            std::printf("shown %.3f %.3f %.3f\n", residentMb(), anonymousMb(), fontFilesMb());
        else
            std::printf("shown %.3f\n", residentMb());
        std::fflush(stdout);
    };
    if (mode == "empty") {
        auto w = emptyWindow();
        FrameWatch frame;
        w->show();
        frame.wait(sayShown);
        return 0;
    }
    if (mode == "memory-empty") {
        // Settled: shown, and left alone for a second.
        auto w = emptyWindow();
        FrameWatch frame;
        w->show();
        frame.wait();
        idle(1000);
        sayShown();
        return 0;
    }
    kv::setupApplication();
    // Off every window: the pointer over a window costs its enter and hover events,
    // and Xvfb starts it at the centre, over the centred windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());
    if (mode == "keys") {
        // Keystrokes into the find box against the same into a plain QLineEdit of
        // its width, each to its next frame, the two in turn.
        kv::app::MenuWindow menu;
        showMenu(menu);
        idle(300);
        openFind(menu);
        kv::app::FindBox* box = menu.findBox();
        QLineEdit plain;
        plain.setObjectName(QStringLiteral("plainEdit"));
        plain.resize(box->field()->width(), box->field()->height());
        plain.move(0, 0);
        waitExposed(&plain);
        // Typed and taken back: "q" lists many, "qt" and "qtc" one, a space the
        // same one; the recent rows (none yet) once it is empty again.
        const std::pair<Qt::Key, QString> keys[] = {
            {Qt::Key_Q, "q"},        {Qt::Key_T, "t"},        {Qt::Key_C, "c"},
            {Qt::Key_Space, " "},    {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}},
            {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}};
        auto stroke = [](QWidget* target, const char* part, Qt::Key key, const QString& text) {
            // Each typed into a focused field in the active window, as a user types:
            // the style draws a focused field's frame and caret, and only then.
            if (QApplication::activeWindow() != target->window()) {
                QApplication::setActiveWindow(target->window());
                target->setFocus(Qt::OtherFocusReason);
                settle();
            }
            FrameWatch frame(part);
            QElapsedTimer t;
            t.start();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            if (!frame.wait()) return std::numeric_limits<double>::quiet_NaN();
            return double(t.nsecsElapsed()) / 1e6;
        };
        box->field()->clear();
        settle();
        // Apart as well: the keys that change the rows listed, and those that keep them.
        std::vector<double> find, line, changing, keeping;
        for (int round = 0; round <= 20; ++round) {
            for (const auto& [key, text] : keys) {
                const std::vector<int> listed = box->listed();
                const double f = stroke(box->field(), "findBox", key, text);
                const bool changed = box->listed() != listed;
                const double l = stroke(&plain, "plainEdit", key, text);
                if (round == 0) continue;
                find.push_back(f), line.push_back(l);
                (changed ? changing : keeping).push_back(f);
            }
        }
        std::printf("shown %.3f %.3f %.3f %.3f\n", median(find), median(line), median(changing),
                    median(keeping));
        return 0;
    }
    kv::app::MenuWindow menu;
    if (mode == "korvanda") {
        showMenu(menu, sayShown);
        return 0;
    }
    if (mode == "first") {
        // A fresh process: the menu on screen, then the one open, picked `delay` ms
        // after the menu's first frame (a user reaching for the entry), or with a
        // negative delay at that frame, before anything else can run.
        const QStringList a = arg.split(' ');
        const kv::app::MenuEntry* entry = kv::app::findWindow(a.value(0).toUtf8().constData());
        if (!entry || !entry->create) qFatal("no built window %s", qPrintable(arg));
        const int delay = a.value(1).toInt();
        double ms = 0;
        if (delay < 0) {
            showMenu(menu, [&] { ms = openFromMenu(menu, *entry); });
        } else {
            showMenu(menu);
            idle(delay);
            ms = openFromMenu(menu, *entry);
        }
        std::printf("shown %.3f\n", ms);
        return 0;
    }
    if (mode == "near") {
        // The window's menu opened and looked at, then closed, and the window opened
        // from its entry: its first open once the menu could warm it up.
        const kv::app::MenuEntry* entry = kv::app::findWindow(arg.toUtf8().constData());
        if (!entry || !entry->create) qFatal("no built window %s", qPrintable(arg));
        showMenu(menu);
        idle(300);
        auto* list = menu.findChild<QMenu*>(QString::fromUtf8(entry->menu));
        if (!list) qFatal("no menu %s", entry->menu);
        menu.menuBar()->setActiveAction(list->menuAction());
        idle(300);
        list->hide();
        settle();
        std::printf("shown %.3f\n", openFromMenu(menu, *entry));
        return 0;
    }
    if (mode == "find") {
        // The find box: the first open, `arg` ms after the menu's first frame, then
        // opened and closed again in the same process.
        showMenu(menu);
        idle(arg.toInt());
        const double first = openFind(menu);
        std::vector<double> again;
        for (int i = 0; i <= WarmOpens; ++i) {
            typeKey(menu, Qt::Key_Escape, {});
            settle();
            idle(5);
            const double ms = openFind(menu);
            if (i > 0) again.push_back(ms);
        }
        std::printf("shown %.3f %.3f %.3f\n", first, median(again),
                    *std::max_element(again.begin(), again.end()));
        return 0;
    }
    if (mode == "warm") {
        // Every window (or the one named, for a profiler) opened from the menu again
        // and again in this one process, the windows in turn so that a busy spell of
        // the machine spreads over all of them; the first round is not counted.
        showMenu(menu);
        idle(300);
        auto windows = builtWindows();
        if (!arg.isEmpty())
            std::erase_if(windows, [&](const auto* e) { return arg != QLatin1String(e->window); });
        std::vector<std::vector<double>> open(windows.size());
        std::vector<double> plain;
        for (int round = 0; round <= WarmOpens; ++round) {
            const double ms = openPlain(menu);
            if (round > 0) plain.push_back(ms);
            idle(5);
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const double ms = openFromMenu(menu, *windows[i]);
                if (round > 0) open[i].push_back(ms);
                closeToMenu(menu);
                idle(5);
            }
        }
        std::printf("plain %.3f %.3f\n", median(plain),
                    *std::max_element(plain.begin(), plain.end()));
        for (std::size_t i = 0; i < windows.size(); ++i)
            std::printf("%s %.3f %.3f\n", windows[i]->window, median(open[i]),
                        *std::max_element(open[i].begin(), open[i].end()));
        std::printf("shown\n");
        return 0;
    }
    // memory-korvanda: the menu settled (shown, warmed up and left alone for a second),
    // then every window once, then a thousand more cycles of open, Calculate, Reset, F1
    // and close, the windows in turn; resident and heap memory after the first round,
    // after 200 cycles and at the end.
    waitExposed(&menu);
    for (int i = 0; i < 10000 && !menu.warmedUp(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    idle(1000);
    const double settled = residentMb(), anonSettled = anonymousMb(), fontsSettled = fontFilesMb();
    menu.hide();
    openAndCloseEach();
    const double afterEach = residentMb(), anonEach = anonymousMb(), fontsEach = fontFilesMb();
    const auto windows = builtWindows();
    for (const auto* e : windows)
        workAndClose(*e);
    const double afterAll = residentMb(), heapAll = heapMb();
    double at200 = 0, heap200 = 0;
    for (int i = 0; i < 1000; ++i) {
        if (i == 200) at200 = residentMb(), heap200 = heapMb();
        workAndClose(*windows[std::size_t(i) % windows.size()]);
    }
    std::printf("shown %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f\n", afterEach,
                afterAll, at200, residentMb(), heapAll, heap200, heapMb(), anonEach, fontsEach,
                settled, anonSettled, fontsSettled);
    return 0;
}

struct Run {
    double ms = 0;
    QList<double> figures;
    QByteArray out;
};

// Runs one child; its time is from the start of the process to its "shown" line.
Run spawn(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + args);
    p.waitForStarted();
    QByteArray out;
    while (!out.contains("shown") && p.waitForReadyRead(60000))
        out += p.readAllStandardOutput();
    Run r;
    r.ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(120000);
    out += p.readAllStandardOutput();
    r.out = out;
    const QList<QByteArray> lines = out.trimmed().split('\n');
    for (const QByteArray& f : lines.last().split(' ').mid(1))
        r.figures << f.toDouble();
    return r;
}

// Start-up, alternating the two programs so that both see the same machine.
void startUp(const QProcessEnvironment& env, const char* until) {
    constexpr int runs = 41;
    std::vector<double> empty, korvanda;
    spawn({"empty"}, env); // warm the caches for both
    spawn({"korvanda"}, env);
    for (int i = 0; i < runs; ++i) {
        empty.push_back(spawn({"empty"}, env).ms);
        korvanda.push_back(spawn({"korvanda"}, env).ms);
    }
    const double e = median(empty), k = median(korvanda);
    std::printf("start-up to window %s (median of %d): empty Qt window %.1f ms, Korvanda menu "
                "%.1f ms, ratio %.3f (target <= 1.0)\n",
                until, runs, e, k, k / e);
}

// The warm opens against the plain form's.
void reportRatios(const std::map<QString, double>& opens, double plain) {
    std::vector<double> all;
    for (const auto& [window, ms] : opens)
        all.push_back(ms);
    const auto hdsr = opens.find(QStringLiteral("frmHDSR"));
    std::printf("warm open over the plain Qt form (%.2f ms): frmHDSR %.2fx (target <= 1.5), "
                "median of all windows %.2fx (target <= 1.0)\n",
                plain, hdsr == opens.end() ? 0.0 : hdsr->second / plain, median(all) / plain);
}

// A find-box keystroke against a plain QLineEdit's, each to its next frame.
void keystrokes(const QProcessEnvironment& env) {
    const Run r = spawn({"keys"}, env);
    const double find = r.figures.value(0, std::numeric_limits<double>::quiet_NaN());
    const double line = r.figures.value(1, std::numeric_limits<double>::quiet_NaN());
    const double changing = r.figures.value(2, std::numeric_limits<double>::quiet_NaN());
    const double keeping = r.figures.value(3, std::numeric_limits<double>::quiet_NaN());
    std::printf("keystroke to its frame, median of 160: find box %.3f ms, plain QLineEdit "
                "%.3f ms, ratio %.2f (target <= 1.2); keys that change the rows %.3f ms "
                "(%.2fx), keys that keep them %.3f ms (%.2fx)\n",
                find, line, find / line, changing, changing / line, keeping, keeping / line);
}

void offscreen() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    startUp(env, "shown");

    // Opening and closing each built window in this process, after the menu window
    // has been shown as it always is before a calculator opens.
    {
        kv::app::MenuWindow menu;
        waitExposed(&menu);
    }
    settle();
    std::printf("open / close, median and worst of 50 (target open < 8 ms):\n");
    // The plain form opened before each window's every open, so that a busy spell of
    // the machine weighs on both alike.
    auto openPlainOffscreen = [] {
        QElapsedTimer t;
        t.start();
        QPointer<QWidget> w = plainForm();
        waitExposed(w);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        w->close();
        settle();
        return ms;
    };
    std::vector<double> plain;
    double worst = 0;
    std::map<QString, double> medians;
    for (const auto* entry : builtWindows()) {
        std::vector<double> open, close;
        for (int i = 0; i < 50; ++i) {
            plain.push_back(openPlainOffscreen());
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
        medians[QString::fromUtf8(entry->window)] = median(open);
        std::printf("  %-20s open %6.2f ms (worst %6.2f)   close %6.2f ms\n", entry->window,
                    median(open), o, median(close));
    }
    std::printf("  %-20s open %6.2f ms\n", "plain Qt form", median(plain));
    std::printf("worst open of any window: %.2f ms\n", worst);
    reportRatios(medians, median(plain));

    keystrokes(env);

    // Memory, each in a fresh process, on a screen 800 pixels high: the tallest
    // cards scroll there, and their scroll bars are drawn on every F1.
    QTemporaryDir config;
    QFile screens(config.filePath("screen.json"));
    if (!screens.open(QIODevice::WriteOnly)) qFatal("no screen configuration");
    screens.write(R"({ "screens": [ { "name": "wide", "x": 0, "y": 0, "width": 1280,)"
                  R"( "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    screens.close();
    QProcessEnvironment small = env;
    small.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName());
    const Run me = spawn({"memory-empty"}, small);
    const Run mk = spawn({"memory-korvanda"}, small);
    if (me.figures.size() >= 3 && mk.figures.size() >= 12) {
        const QList<double> f = mk.figures.mid(1);
        std::printf("settled resident memory (the window shown, warmed up, a second idle): "
                    "empty Qt window %.1f MB, Korvanda menu %.1f MB (+%.1f MB, target <= 10); "
                    "anonymous +%.1f MB, font files' pages +%.1f MB\n",
                    me.figures[0], mk.figures[9], mk.figures[9] - me.figures[0],
                    mk.figures[10] - me.figures[1], mk.figures[11] - me.figures[2]);
        std::printf("resident memory: empty Qt window %.1f MB; Korvanda after every window %.1f MB "
                    "(+%.1f MB)\n",
                    me.figures[0], mk.figures[0], mk.figures[0] - me.figures[0]);
        std::printf("  of which anonymous (the process's own): empty %.1f MB, Korvanda %.1f MB "
                    "(+%.1f MB); font files' pages: empty %.1f MB, Korvanda %.1f MB (+%.1f MB)\n",
                    me.figures[1], mk.figures[7], mk.figures[7] - me.figures[1], me.figures[2],
                    mk.figures[8], mk.figures[8] - me.figures[2]);
        std::printf("1000 more cycles of open, Calculate, Reset, F1, close (the windows in turn; "
                    "target: no growth): resident %.1f -> %.1f MB (growth %.2f MB; %.2f MB after "
                    "the first 200), heap %.2f -> %.2f MB (growth %.2f MB; %.2f MB after the "
                    "first 200)\n",
                    f[0], f[2], f[2] - f[0], f[2] - f[1], f[3], f[5], f[5] - f[3], f[5] - f[4]);
    }
}

// A private X server for the children, stopped with SIGTERM so that it removes its
// socket and lock file.
class Xvfb {
public:
    bool start() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return false;
        server_.setStandardErrorFile(QProcess::nullDevice());
        // -displayfd 1: the server writes its display number on our pipe once it listens.
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QByteArray line;
        while (!line.contains('\n') && server_.waitForReadyRead(10000))
            line += server_.readAllStandardOutput();
        display_ = QString::fromLatin1(line.trimmed());
        return !display_.isEmpty();
    }
    ~Xvfb() {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(10000)) server_.kill();
        server_.waitForFinished();
    }
    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", ":" + display_);
        env.remove("WAYLAND_DISPLAY");
        return env;
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

void x11() {
    Xvfb server;
    if (!server.start()) {
        std::printf("X11: skipped, Xvfb did not start (scripts/setup.sh installs it)\n");
        return;
    }
    const QProcessEnvironment env = server.environment();
    std::printf("platform: xcb on a private Xvfb (:%s)\n", qPrintable(server.display()));
    startUp(env, "mapped");

    // First opens: one fresh process each, the windows taken in turn so that a busy
    // spell of the machine spreads over all of them. Picked 300 ms after the menu's
    // first frame (a user's reach for the entry), 30 ms after it (while the menu
    // still warms up), and at that frame itself, before the warm-up has begun.
    constexpr int processes = 7;
    const int delays[] = {300, 30, -1};
    const auto windows = builtWindows();
    std::map<QString, std::vector<double>> first[3];
    for (int i = 0; i < processes; ++i) {
        for (const auto* e : windows) {
            const QString w = QString::fromUtf8(e->window);
            for (int d = 0; d < 3; ++d)
                first[d][w].push_back(
                    spawn({"first", w + ' ' + QString::number(delays[d])}, env)
                        .figures.value(0, std::numeric_limits<double>::quiet_NaN()));
        }
    }
    constexpr double failed = std::numeric_limits<double>::quiet_NaN();
    std::map<QString, std::pair<double, double>> warm;
    for (const auto* e : windows)
        warm[QString::fromUtf8(e->window)] = {failed, failed};
    const Run wr = spawn({"warm"}, env);
    double plain = failed;
    for (const QByteArray& line : wr.out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 3 && f[0] == "plain")
            plain = f[1].toDouble();
        else if (f.size() == 3)
            warm[QString::fromUtf8(f[0])] = {f[1].toDouble(), f[2].toDouble()};
    }
    std::vector<double> near;
    for (int i = 0; i < processes; ++i)
        near.push_back(spawn({"near", "frmHJ"}, env).figures.value(0, failed));

    std::printf("open from the menu entry's trigger to the window's first frame, ms "
                "(targets: first <= 16, warm <= 8)\n"
                "  first: a fresh process, picked 300 ms / 30 ms / 0 ms after the menu's first "
                "frame, median of %d;\n"
                "  warm: median (worst) of %d opens in one process\n",
                processes, WarmOpens);
    std::printf("  %-20s %8s %8s %8s %16s\n", "window", "300 ms", "30 ms", "0 ms", "warm (worst)");
    double worst[3] = {}, worstWarm = 0;
    for (const auto* e : windows) {
        const QString w = QString::fromUtf8(e->window);
        double f[3];
        for (int d = 0; d < 3; ++d)
            worst[d] = std::max(worst[d], f[d] = median(first[d][w]));
        const auto [m, x] = warm[w];
        worstWarm = std::max(worstWarm, m);
        std::printf("  %-20s %8.2f %8.2f %8.2f %8.2f (%5.2f)\n", e->window, f[0], f[1], f[2], m, x);
    }
    std::printf("slowest window: first %.2f ms (at 30 ms %.2f, at 0 ms %.2f), warm %.2f ms\n",
                worst[0], worst[1], worst[2], worstWarm);
    std::printf("frmHJ first open after its menu was opened (300 ms, then picked 300 ms later), "
                "median of %d: %.2f ms (target <= 16)\n",
                processes, median(near));
    std::map<QString, double> warmMedians;
    for (const auto& [w, m] : warm)
        warmMedians[w] = m.first;
    reportRatios(warmMedians, plain);
    keystrokes(env);

    // The find box, from the first letter typed in the menu window to its first frame.
    std::vector<double> findFirst[2], findWarm, findWorst;
    for (int i = 0; i < processes; ++i) {
        for (int d = 0; d < 2; ++d) {
            const Run r = spawn({"find", QString::number(delays[d])}, env);
            findFirst[d].push_back(r.figures.value(0, failed));
            if (d == 0) {
                findWarm.push_back(r.figures.value(1, failed));
                findWorst.push_back(r.figures.value(2, failed));
            }
        }
    }
    std::printf("find box from the key press to its first frame, ms (target <= 16): first, "
                "typed 300 ms / 30 ms after the menu's first frame, median of %d: %.2f / %.2f; "
                "again: median %.2f (worst %.2f) of %d in one process\n",
                processes, median(findFirst[0]), median(findFirst[1]), median(findWarm),
                *std::max_element(findWorst.begin(), findWorst.end()), WarmOpens);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLatin1(argv[2]),
                     argc >= 4 ? QString::fromUtf8(argv[3]) : QString(), argc, argv);

    const QByteArray only = argc >= 2 ? QByteArray(argv[1]) : QByteArray();
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // the report line by line, as it is measured
    // The report itself runs offscreen; the X11 figures come from its children. All
    // of them in a runtime directory of their own, away from the user's session.
    QTemporaryDir runtime;
    if (!runtime.isValid()) qFatal("no temporary directory");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kv::setupApplication();
    if (only.isEmpty() || only == "offscreen") offscreen();
    if (only.isEmpty() || only == "x11") x11();
    return 0;
}
