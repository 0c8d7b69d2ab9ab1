// The real program under the offscreen platform: it starts, shows the table,
// lets the game reach its first wait, and ends cleanly with exit code 0 when
// asked to close, with nothing on standard error from the sanitizers; and with
// no home to keep its data in, it keeps them in memory and says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace rov::test {
namespace {

QProcessEnvironment privateEnvironment(const QTemporaryDir& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOME", home.path());
  env.insert("XDG_DATA_HOME", home.filePath("data"));
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_RUNTIME_DIR", home.path());
  // No session bus: with a display in the caller's environment, D-Bus would start one for it
  // that outlives the test, and Qt's connection to it races the program's exit.
  env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-session-bus"));
  env.remove("ROV_EXIT_AFTER_FIRST_PAINT");
  return env;
}

bool mentionsSanitizer(const QString& text) {
  return text.contains("AddressSanitizer") || text.contains("LeakSanitizer") || text.contains("runtime error:");
}

TEST(Program, ClosesWithExitCodeZeroWhileTheGameWaits) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess program;
  program.setProcessEnvironment(privateEnvironment(home));
  program.start(ROV_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(10000));

  // Time for the table to be shown and the game to reach its first wait (a
  // pause or a wait for the user), which is where a person would close it.
  QTest::qWait(1500);
  ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();

  program.terminate();  // the program closes its window as the close box would
  ASSERT_TRUE(program.waitForFinished(20000));
  const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(mentionsSanitizer(errors)) << errors.toStdString();
}

TEST(Program, WithNoHomeKeepsItsDataInMemoryAndSaysSo) {
  const struct {
    const char* what;
    const char* xdgDataHome;  // nullptr: unset
  } cases[] = {{"HOME and XDG_DATA_HOME unset", nullptr}, {"no HOME, a relative XDG_DATA_HOME", "data"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    QProcessEnvironment env = privateEnvironment(work);
    env.remove("HOME");
    env.remove("XDG_DATA_HOME");
    if (c.xdgDataHome) env.insert("XDG_DATA_HOME", c.xdgDataHome);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(work.path());
    program.start(ROV_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QTest::qWait(1500);
    ASSERT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(errors.count("kept only until the game ends"), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Settings file")) << errors.toStdString();  // the shipped settings, in memory
    EXPECT_FALSE(QFileInfo::exists("/.local/share/Ostravel"));
    EXPECT_FALSE(QFileInfo::exists(work.filePath("data")));
  }
}

}  // namespace
}  // namespace rov::test
