// frmKorvandaMenu: the main menu window and the navigation between it and the
// calculator windows (openCalculator / returnToMenu).
#pragma once

#include <QMainWindow>
#include <QPointer>

namespace kv {
class CalcForm;
}

namespace kv::app {

struct MenuEntry;

class MenuWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MenuWindow(QWidget* parent = nullptr);

    // Hides the menu and shows a fresh window of the entry.
    void openCalculator(const MenuEntry& entry);
    // Shows the menu again; harmless when it is already shown.
    void returnToMenu();
    void openAbout();

    // The calculator or About window open now, if any.
    QWidget* openWindow() const { return open_; }

signals:
    // The menu window was closed by one of the ways to quit.
    void quitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QPointer<QWidget> open_;
};

} // namespace kv::app
