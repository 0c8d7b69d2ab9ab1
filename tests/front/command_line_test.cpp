// The command line as a user types it: help and version print and end, the few
// toolkit options a user needs pass to it once checked, and anything else is refused
// with exit code 2 and one line.
#include <gtest/gtest.h>

#include <QProcess>

#include "front/qt_command_line.h"

namespace rov::test {
namespace {

using Action = CommandLine::Action;

ToolkitChoices here() { return {{"xcb", "offscreen", "wayland"}, {"Windows", "Fusion"}}; }

struct Case {
  QStringList arguments;
  Action action;
  int exitCode;
  const char* text;  // its start; for Play, the toolkit's arguments after the program's name
};

TEST(CommandLine, ReadsEveryFormAUserMayType) {
  const Case cases[] = {
      {{}, Action::Play, 0, ""},
      {{"-geometry", "800x600+0+0"}, Action::Play, 0, "-geometry 800x600+0+0"},
      {{"-platform", "offscreen"}, Action::Play, 0, "-platform offscreen"},
      {{"--platform=xcb:nomitshm", "-style", "fusion", "-display", ":5"},
       Action::Play,
       0,
       "-display :5 -platform xcb:nomitshm -style fusion"},
      {{"-geometry", "=-10+20"}, Action::Play, 0, "-geometry =-10+20"},
      {{"--help"}, Action::ShowHelp, 0, "Usage: rovagnolo"},
      {{"-h"}, Action::ShowHelp, 0, "Usage: rovagnolo"},
      {{"--version"}, Action::ShowVersion, 0, "rovagnolo " ROV_VERSION "\n"},
      {{"-v"}, Action::ShowVersion, 0, "rovagnolo " ROV_VERSION "\n"},
      {{"--bogus"}, Action::Refuse, 2, "rovagnolo: Unknown option 'bogus'."},
      {{"-geometry"}, Action::Refuse, 2, "rovagnolo: Missing value after '-geometry'."},
      {{"dati"}, Action::Refuse, 2, "rovagnolo: unexpected argument 'dati'"},
      // The toolkit's other options are refused: files, plugins, the window's title.
      {{"-stylesheet", "/dev/zero"}, Action::Refuse, 2, "rovagnolo: Unknown option 'stylesheet'."},
      {{"-platformpluginpath", "/tmp"}, Action::Refuse, 2, "rovagnolo: Unknown option 'platformpluginpath'."},
      {{"-reverse"}, Action::Refuse, 2, "rovagnolo: Unknown option 'reverse'."},
      {{"-qwindowtitle", "x"}, Action::Refuse, 2, "rovagnolo: Unknown option 'qwindowtitle'."},
      {{"-platform", "garbage"}, Action::Refuse, 2, "rovagnolo: -platform 'garbage' is none of"},
      {{"-platform", ""}, Action::Refuse, 2, "rovagnolo: -platform '' is none of"},
      {{"-style", "motif"}, Action::Refuse, 2, "rovagnolo: -style 'motif' is none of"},
      {{"-geometry", "huge"}, Action::Refuse, 2, "rovagnolo: -geometry 'huge' is not of the form"},
      {{"-geometry", "99999999x1"}, Action::Refuse, 2, "rovagnolo: -geometry '99999999x1' is not of the form"},
      {{"-display", ""}, Action::Refuse, 2, "rovagnolo: -display names no display"},
      {{"-style", "Fusion", "-style", "Windows"}, Action::Refuse, 2, "rovagnolo: -style given twice"},
  };
  for (const Case& c : cases) {
    const QStringList arguments = QStringList{"rovagnolo"} + c.arguments;
    const CommandLine read = readCommandLine(arguments, here);
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.exitCode, c.exitCode);
    if (c.action == Action::Play) {
      EXPECT_TRUE(read.text.isEmpty()) << read.text.toStdString();
      EXPECT_EQ(read.toolkitArguments.mid(1).join(' ').toStdString(), c.text);
      EXPECT_EQ(read.toolkitArguments.value(0), "rovagnolo");
    } else {
      EXPECT_TRUE(read.text.startsWith(QString::fromUtf8(c.text))) << read.text.toStdString();
    }
    if (c.action == Action::Refuse) {
      EXPECT_EQ(read.text.count('\n'), 1) << "one line";
    }
  }
}

// The real program: a refused option ends it at once with exit code 2 and one line,
// before any window or file is opened; so does a display that cannot be opened.
TEST(CommandLine, TheProgramRefusesWithOneLineAndExitCodeTwo) {
  const QStringList refused[] = {
      {"-platform", "garbage"}, {"-stylesheet", "/dev/zero"}, {"-platform", "xcb", "-display", ":9999"}};
  for (const QStringList& arguments : refused) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    program.setProcessEnvironment(env);
    program.start(ROV_PROGRAM, arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    const QStringList lines = errors.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.last().startsWith("rovagnolo: ")) << errors.toStdString();
    if (arguments[0] != "-platform" || arguments[1] != "xcb") {
      EXPECT_EQ(lines.size(), 1) << errors.toStdString();
    }
  }
}

// The plugins installed here are found from their metadata: the offscreen one at least.
TEST(CommandLine, FindsThisSystemsWindowSystemsAndStyles) {
  const ToolkitChoices installed = installedToolkitChoices();
  EXPECT_TRUE(installed.platforms.contains("offscreen")) << installed.platforms.join(',').toStdString();
  EXPECT_TRUE(installed.styles.contains("Fusion", Qt::CaseInsensitive)) << installed.styles.join(',').toStdString();
}

}  // namespace
}  // namespace rov::test
