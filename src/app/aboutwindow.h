// frmAbout: the program's name, version and a caution about its results.
#pragma once

#include <QDialog>

namespace kv::app {

class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent);
};

} // namespace kv::app
