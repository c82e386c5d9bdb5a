// One running Korvanda per user and desktop. The lock is an flock() on a file in the
// user's private runtime directory: another user cannot reach it, and the kernel
// drops it when the holder dies, however it dies.
#pragma once

#include <QString>

namespace kv::app {

class SingleInstance {
public:
    // `desktop` names the display the program runs on (":0", "wayland-0").
    explicit SingleInstance(const QString& desktop);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process now holds the lock; false when another instance does.
    // A lock that cannot be made at all (no runtime directory) does not stop the
    // program: refusing to start would be worse than a second copy. It says so on
    // standard error.
    bool acquire();

    QString lockPath() const { return path_; }

    // The desktop this process is shown on, from the platform's own variables.
    static QString currentDesktop();

    // One spelling for each X display: ":0", ":0.0", "unix:0" and "localhost:0" are one.
    static QString x11Display(const QString& display);

private:
    QString path_;
    int fd_ = -1;
};

} // namespace kv::app
