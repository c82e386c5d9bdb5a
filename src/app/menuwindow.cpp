#include "menuwindow.h"

#include "aboutwindow.h"
#include "menutable.h"

#include "calcform/calcform.h"
#include "calcform/style.h"
#include "calcform/widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include <cstring>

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

} // namespace kv::app
