#include "menuwindow.h"

#include "aboutwindow.h"
#include "menutable.h"

#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kv::app {

namespace {

// clang-format off
const Control kRules[] = {
    {.kind = Kind::Line, .name = "Line1(0)", .left = 0, .top = 0, .width = 5564, .height = 0, .fore = ButtonShadow},
    {.kind = Kind::Line, .name = "Line1(1)", .left = 0, .top = 2, .width = 5564, .height = 2, .fore = ButtonShadow},
};
// clang-format on

} // namespace

MenuWindow::MenuWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmKorvandaMenu"));
    setWindowTitle(QStringLiteral("KorvandaMenu"));
    setWindowFlags(FixedWindowFlags);
    setWindowIcon(programIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(px(5355), px(1095));
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, qtColour(0x00C0C0C0, pal));
    client->setPalette(pal);
    client->setAutoFillBackground(true);

    auto* title = new QLabel(QStringLiteral("Korvanda"), client);
    title->setObjectName(QStringLiteral("Korvanda"));
    title->setGeometry(px(360), px(-240), px(4815), px(1095));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont heavy(QStringLiteral("Arial Black"));
    heavy.setPointSize(48);
    heavy.setWeight(QFont::Black); // the substitute family carries its heaviness as a weight
    // A Latin-only caption: asking fontconfig for fallback faces would only slow the start.
    heavy.setStyleStrategy(QFont::NoFontMerging);
    title->setFont(heavy);
    QPalette tp = title->palette();
    tp.setColor(QPalette::WindowText, qtColour(0x00C0E0FF, tp));
    title->setPalette(tp);
    for (const Control& rule : kRules)
        (new RuleLine(rule, client))->setObjectName(QString::fromUtf8(rule.name));

    setCentralWidget(client);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centreOnScreen(this);
}

void MenuWindow::buildMenus() {
    for (const TopMenu& top : topMenus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
        menu->setObjectName(QString::fromUtf8(top.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(top.name));
        for (const MenuEntry& e : menuEntries()) {
            if (std::strcmp(e.menu, top.name) != 0) continue;
            QAction* a =
                e.caption ? menu->addAction(QString::fromUtf8(e.caption)) : menu->addSeparator();
            a->setObjectName(QString::fromUtf8(e.name));
            if (!e.caption) continue;
            if (std::strcmp(e.name, "mnuEnd") == 0) {
                a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
                a->setShortcutContext(Qt::WindowShortcut); // the menu window's own
                connect(a, &QAction::triggered, this, &QWidget::close);
            } else if (std::strcmp(e.name, "mnuInformation") == 0) {
                connect(a, &QAction::triggered, this, &MenuWindow::openAbout);
            } else {
                // A window still to be built shows as a disabled entry, not a placeholder.
                a->setEnabled(e.create != nullptr);
                connect(a, &QAction::triggered, this, [this, &e] { openCalculator(e); });
            }
        }
    }
}

void MenuWindow::openCalculator(const MenuEntry& entry) {
    if (!entry.create || open_) return;
    CalcForm* window = entry.create();
    connect(window, &CalcForm::closed, this, &MenuWindow::returnToMenu);
    open_ = window;
    hide();
    window->show();
    window->activateWindow();
}

void MenuWindow::openAbout() {
    if (open_) return;
    auto* about = new AboutWindow(this);
    connect(about, &QDialog::finished, this, &MenuWindow::returnToMenu);
    open_ = about;
    hide();
    about->show();
    about->activateWindow();
}

void MenuWindow::returnToMenu() {
    open_ = nullptr;
    if (!isVisible()) {
        centreOnScreen(this);
        show();
    }
    activateWindow();
    if (painted_) queueWarmUp();
}

void MenuWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MenuWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit quitRequested();
}

void MenuWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    // The warm-up starts once the menu's first frame is out, so start-up never waits
    // for it.
    if (!painted_) {
        painted_ = true;
        queueWarmUp();
    }
}

bool MenuWindow::warmedUp() const {
    return warmUp_ >= menuEntries().size();
}

void MenuWindow::queueWarmUp() {
    if (warmUpQueued_ || warmedUp()) return;
    warmUpQueued_ = true;
    QTimer::singleShot(0, this, &MenuWindow::warmUpNext);
}

// Each calculator window is built and drawn off screen once, one window a turn of
// the event loop, while the user reaches for the menu: its faces load at its sizes,
// its glyphs and the style's pixmaps are cached, and the first open pays only for
// its own widgets. A pick meanwhile waits for one window at most.
void MenuWindow::warmUpNext() {
    warmUpQueued_ = false;
    if (open_) return; // a window being opened comes first; returnToMenu resumes
    const auto entries = menuEntries();
    while (warmUp_ < entries.size() && !entries[warmUp_].create)
        ++warmUp_;
    if (warmUp_ >= entries.size()) return;
    const std::unique_ptr<CalcForm> window(entries[warmUp_++].create());
    QImage frame(window->size(), QImage::Format_RGB32);
    window->render(&frame);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (std::find(warmFonts_.begin(), warmFonts_.end(), w->font()) == warmFonts_.end())
            warmFonts_.push_back(w->font());
    }
    queueWarmUp();
}

} // namespace kv::app
