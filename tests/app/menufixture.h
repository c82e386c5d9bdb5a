// The menu window as the shell tests open it before each test and close it after,
// with whatever calculator it has open.
#pragma once

#include "app/menuwindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

namespace kv::app {

// Shown and active; false where the window could not be made active.
inline bool openMenuWindow(QPointer<MenuWindow>& menu) {
    menu = new MenuWindow;
    menu->show();
    menu->activateWindow();
    return QTest::qWaitForWindowActive(menu);
}

inline void closeMenuWindow(QPointer<MenuWindow>& menu) {
    if (QWidget* w = menu ? menu->openWindow() : nullptr) delete w;
    delete menu.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kv::app
