#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv::app {

namespace {

// Only characters that are safe in a file name survive from the display name.
QString safeName(const QString& text) {
    QString out;
    for (const QChar c : text)
        out +=
            (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'-' ? c : QChar(u'_');
    return out.isEmpty() ? QStringLiteral("none") : out;
}

} // namespace

SingleInstance::SingleInstance(const QString& desktop) {
    // Qt creates the runtime directory with mode 0700 when it is missing and warns
    // when it belongs to someone else.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!dir.isEmpty())
        path_ = QDir(dir).filePath(QStringLiteral("korvanda-%1.lock").arg(safeName(desktop)));
}

SingleInstance::~SingleInstance() {
    if (fd_ >= 0) ::close(fd_);
}

bool SingleInstance::acquire() {
    if (path_.isEmpty()) return true;
    const QByteArray file = QFile::encodeName(path_);
    fd_ = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return true;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    return !held;
}

QString SingleInstance::currentDesktop() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) return QStringLiteral("wayland-") + wayland;
    return QStringLiteral("x11-") + qEnvironmentVariable("DISPLAY");
}

} // namespace kv::app
