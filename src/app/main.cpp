#include "menuwindow.h"
#include "singleinstance.h"

#include "calcform/style.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvanda"));
    QApplication::setQuitOnLastWindowClosed(false); // the menu window decides
    kv::setupApplication();

    kv::app::MenuWindow menu;
    kv::app::SingleInstance instance(kv::app::SingleInstance::currentDesktop());
    if (!instance.acquire()) {
        QMessageBox::warning(nullptr, QStringLiteral("Korvanda"),
                             QStringLiteral("このアプリケーションを複数起動することはできません．"),
                             QMessageBox::Ok);
        return 0;
    }
    QObject::connect(&menu, &kv::app::MenuWindow::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    menu.show();
    return QApplication::exec();
}
