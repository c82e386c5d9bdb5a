// The command line and the start of the platform, both before any window exists.
// --help and --version are answered from argv alone, before a QApplication is made,
// so that they need no display and never reach the single-instance lock.
#pragma once

#include <QString>
#include <QStringList>

namespace kv::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text;    // the help, the version line or the one-line error, ending in '\n'
    QString display; // the value of Qt's -display option, when given
};

// `arguments` as main() received them, the program's name first. Qt's own options
// (-platform, -display, -style, ...) are accepted and left to QApplication.
CommandLine parseCommandLine(const QStringList& arguments);

// Between these two calls a platform plugin that cannot start ends the program with
// one line on standard error and status 1, in place of Qt's abort. The plugin's own
// warnings of that time are held back and passed on only when the start succeeds.
void beginPlatformStart(const QString& display);
void endPlatformStart();

} // namespace kv::app
