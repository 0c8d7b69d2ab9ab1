// The command line. Only the toolkit options a user needs are taken, each checked
// before the toolkit sees it: a platform that is not installed would abort the
// program, and a file option (-stylesheet) would read whatever it names.
#include "qt_command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

namespace rov {
namespace {

const char* const kToolkitOptions[] = {"display", "geometry", "platform", "style"};

// --help in the user's language where `words` has the text (English without one).
QString usage(const std::function<QString(const char*)>& words) {
  const char* text = QT_TRANSLATE_NOOP("rov",
                                       "Usage: rovagnolo [--help] [--version] [-display DISPLAY] [-geometry WxH+X+Y]\n"
                                       "                 [-platform NAME] [-style NAME]\n"
                                       "The Italian card game with declarations, played against the computer.\n"
                                       "\n"
                                       "Options:\n"
                                       "  -h, --help          Show this text and exit.\n"
                                       "  -v, --version       Show the version and exit.\n"
                                       "  -display DISPLAY    The X display to show the game on.\n"
                                       "  -geometry WxH+X+Y   The table window's size and place.\n"
                                       "  -platform NAME      The window system (such as xcb or offscreen).\n"
                                       "  -style NAME         The widgets' style (such as Fusion).\n");
  const QString t = words ? words(text) : QString();
  return t.isEmpty() ? QString::fromUtf8(text) : t;
}

CommandLine refused(const QString& why) {
  return {CommandLine::Action::Refuse, QStringLiteral("rovagnolo: %1 (see rovagnolo --help)\n").arg(why), 2, {}};
}

bool among(const QString& name, const QStringList& names) { return names.contains(name, Qt::CaseInsensitive); }

}  // namespace

ToolkitChoices installedToolkitChoices() {
  ToolkitChoices choices;
  QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
  if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders << own;
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta =
          QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const auto key : meta.value(QStringLiteral("Keys")).toArray())
        if (!choices.platforms.contains(key.toString())) choices.platforms << key.toString();
    }
  }
  choices.styles = QStyleFactory::keys();
  return choices;
}

CommandLine readCommandLine(const QStringList& arguments, const std::function<ToolkitChoices()>& toolkit,
                            const std::function<QString(const char*)>& words) {
  QCommandLineParser parser;
  // Single-dash words are the toolkit's style (-geometry); -h and -v then read
  // as the long options "h" and "v", which the two options below name.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kToolkitOptions)
    parser.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});

  if (!parser.parse(arguments)) return refused(parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return refused(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  if (parser.isSet(help)) return {CommandLine::Action::ShowHelp, usage(words), 0, {}};
  if (parser.isSet(version))
    return {CommandLine::Action::ShowVersion, QStringLiteral("rovagnolo %1\n").arg(QStringLiteral(ROV_VERSION)), 0, {}};

  const bool checked = parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("style"));
  const ToolkitChoices choices = checked ? toolkit() : ToolkitChoices{};
  CommandLine play;
  play.toolkitArguments << arguments.value(0, QStringLiteral("rovagnolo"));
  for (const char* name : kToolkitOptions) {
    const QString option = QString::fromLatin1(name);
    const QStringList values = parser.values(option);
    if (values.size() > 1) return refused(QStringLiteral("-%1 given twice").arg(option));
    if (values.isEmpty()) continue;
    const QString& value = values.first();
    if (option == QLatin1String("display") && value.isEmpty())
      return refused(QStringLiteral("-display names no display"));
    if (option == QLatin1String("geometry")) {
      // X's form: a size, a place or both; numbers of at most five digits.
      static const QRegularExpression form(
          QStringLiteral("^=?(\\d{1,5}[xX]\\d{1,5})?([+-]-?\\d{1,5}[+-]-?\\d{1,5})?$"));
      if (value.isEmpty() || value == QLatin1String("=") || !form.match(value).hasMatch())
        return refused(QStringLiteral("-geometry '%1' is not of the form WxH+X+Y").arg(value));
    }
    if (option == QLatin1String("platform") && !among(value.section(u':', 0, 0), choices.platforms))
      return refused(QStringLiteral("-platform '%1' is none of this system's window systems (%2)")
                         .arg(value, choices.platforms.join(QStringLiteral(", "))));
    if (option == QLatin1String("style") && !among(value, choices.styles))
      return refused(QStringLiteral("-style '%1' is none of the styles there are (%2)")
                         .arg(value, choices.styles.join(QStringLiteral(", "))));
    play.toolkitArguments << QLatin1Char('-') + option << value;
  }
  return play;
}

namespace {

QtMessageHandler previousHandler = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    if (previousHandler)
      previousHandler(type, context, message);
    else
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    return;
  }
  const QByteArray first = message.section(u'\n', 0, 0).toLocal8Bit();
  std::fprintf(stderr, "rovagnolo: the window system cannot be started: %s\n", first.constData());
  std::_Exit(2);
}

}  // namespace

void exitOnToolkitFailure(bool on) {
  if (on)
    previousHandler = qInstallMessageHandler(endOnFatal);
  else
    qInstallMessageHandler(previousHandler);
}

}  // namespace rov
