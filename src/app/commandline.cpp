#include "commandline.h"

#include <QCommandLineParser>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace kv::app {

namespace {

// The options QGuiApplication, QApplication and the xcb plugin take out of argv
// themselves. They must not count as unknown here, and those with a value must take it,
// or "-style Fusion" would leave "Fusion" behind as a stray argument.
constexpr const char* kQtValueOptions[] = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "display",       "name",
    "session",       "style",
    "stylesheet",    "qwindowgeometry",
    "geometry",      "qwindowtitle",
    "title",         "qwindowicon",
    "icon",          "qmljsdebugger",
};
constexpr const char* kQtFlagOptions[] = {"reverse", "sync", "widgetcount", "nograb", "dograb"};

QString line(const QString& text) {
    return text + u'\n';
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform" is one option, as Qt spells it, not the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("41 bedside calculators for physicians, with a Japanese user interface."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    QList<QCommandLineOption> qt;
    for (const char* name : kQtValueOptions)
        qt.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlagOptions)
        qt.append(QCommandLineOption(QString::fromLatin1(name)));
    for (QCommandLineOption& o : qt) {
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }

    CommandLine result;
    const QString usage = QStringLiteral(" Try 'korvanda --help'.");
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Error;
        result.text = line(QStringLiteral("korvanda: ") + parser.errorText() + usage);
    } else if (parser.isSet(help)) {
        result.action = CommandLine::Action::Help;
        // Qt's usage line names argv[0] only once a QCoreApplication exists; there is none yet.
        const QString body = parser.helpText().section(u'\n', 1);
        result.text = QStringLiteral("Usage: korvanda [options]\n") + body +
                      QStringLiteral("\nQt's standard options (-platform, -display, -style, ...) "
                                     "are passed on to Qt.\n");
    } else if (parser.isSet(version)) {
        result.action = CommandLine::Action::Version;
        result.text = line(QStringLiteral("Korvanda " KORVANDA_VERSION));
    } else if (!parser.positionalArguments().isEmpty()) {
        result.action = CommandLine::Action::Error;
        result.text = line(QStringLiteral("korvanda: unexpected argument '%1'.")
                               .arg(parser.positionalArguments().constFirst()) +
                           usage);
    }
    if (parser.isSet(QStringLiteral("display")))
        result.display = parser.value(QStringLiteral("display"));
    return result;
}

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

std::mutex startMutex;
QtMessageHandler previousHandler = nullptr;
QList<Held> held;
QString startDisplay;

// Qt's plugin loader and the xcb plugin report a failed start in these categories,
// then qFatal() aborts.
bool platformCategory(const char* category) {
    return category &&
           (qstrcmp(category, "qt.qpa.xcb") == 0 || qstrcmp(category, "qt.qpa.plugin") == 0 ||
            qstrcmp(category, "qt.qpa.wayland") == 0);
}

void startHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::unique_lock lock(startMutex);
    if (type == QtFatalMsg) {
        bool unreachable = false;
        for (const Held& h : held)
            unreachable |= h.message.contains(QLatin1String("could not connect to display"),
                                              Qt::CaseInsensitive) ||
                           h.message.contains(QLatin1String("Failed to create wl_display"));
        QString text;
        if (unreachable && startDisplay.isEmpty())
            text = QStringLiteral("no display can be reached: DISPLAY is not set");
        else if (unreachable)
            text = QStringLiteral("the display '%1' cannot be reached").arg(startDisplay);
        else
            text = (held.isEmpty() ? message : held.constFirst().message).section(u'\n', 0, 0);
        std::fprintf(stderr, "korvanda: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1); // before Qt's abort and its core dump
    }
    if (platformCategory(context.category)) {
        held.append({type, context.category, message});
        return;
    }
    lock.unlock();
    previousHandler(type, context, message);
}

} // namespace

void beginPlatformStart(const QString& display) {
    const std::lock_guard lock(startMutex);
    startDisplay = display.isEmpty() ? qEnvironmentVariable("DISPLAY") : display;
    held.clear();
    previousHandler = qInstallMessageHandler(startHandler);
}

void endPlatformStart() {
    QList<Held> late;
    {
        const std::lock_guard lock(startMutex);
        qInstallMessageHandler(previousHandler);
        late.swap(held);
    }
    for (const Held& h : late) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
        previousHandler(h.type, context, h.message);
    }
}

} // namespace kv::app
