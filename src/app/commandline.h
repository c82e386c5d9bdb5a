// The command line, read before any window exists.
// --help and --version are answered from argv alone, before a QApplication is made,
// so that they need no display and never reach the single-instance lock.
#pragma once

#include <QString>
#include <QStringList>

namespace kv::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    QString text;     // the help, the version line or the one-line error, ending in '\n'
    QString display;  // the values of Qt's -display and -platform options, when given
    QString platform; // (only for Action::Run)
};

// `arguments` as main() received them, the program's name first. Qt's own options
// (-platform, -display, -style, ...) are accepted and left to QApplication, but only
// with the value as the next word, as Qt reads them.
CommandLine parseCommandLine(const QStringList& arguments);

} // namespace kv::app
