// The program's command line: --help and --version, the few toolkit options a user
// needs (-display, -geometry, -platform, -style), each checked, and nothing else. Read
// before any window exists, so that `rovagnolo --help` works without a display, and
// the toolkit is handed only what was checked here.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace rov {

struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  QString text;  // what to print for every action but Play
  int exitCode = 0;
  // For Play: the program's name and the toolkit options taken, as the toolkit reads them.
  QStringList toolkitArguments;
};

// What the toolkit offers on this system, to check -platform and -style against.
struct ToolkitChoices {
  QStringList platforms, styles;
};
// The platform plugins in the toolkit's plugin folders (read from their metadata,
// none loaded) and the styles it has.
ToolkitChoices installedToolkitChoices();

// `arguments` as main() received them, the program's name first; `choices` is asked
// only when a -platform or -style needs checking.
// --help is in the words of `words` (a text in the user's language, empty where it has none).
CommandLine readCommandLine(const QStringList& arguments,
                            const std::function<ToolkitChoices()>& choices = installedToolkitChoices,
                            const std::function<QString(const char*)>& words = {});

// While on, a fatal error of the toolkit (a display that cannot be opened, a platform
// that fails to start) ends the program with one line and exit code 2 instead of an abort.
void exitOnToolkitFailure(bool on);

}  // namespace rov
