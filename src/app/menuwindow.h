// frmKorvandaMenu: the main menu window and the navigation between it and the
// calculator windows (openCalculator / returnToMenu).
#pragma once

#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <cstddef>
#include <vector>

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

    // Every calculator window has been built and drawn once since the menu was first
    // shown, so that no first open pays for loading faces and caches.
    bool warmedUp() const;

signals:
    // The menu window was closed by one of the ways to quit.
    void quitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildMenus();
    void queueWarmUp();
    void warmUpNext();
    QPointer<QWidget> open_;
    bool painted_ = false, warmUpQueued_ = false;
    std::size_t warmUp_ = 0;       // the next menu entry to warm up
    std::vector<QFont> warmFonts_; // keeps the loaded faces out of reach of the font cache
};

} // namespace kv::app
