// The audio through a real sound server: a PulseAudio of the test's own (its own
// runtime folder, a null sink, ended through its process handle). A piece plays
// through the music stream to its end, after which the stream closes by itself
// and, once nothing sounds, the connection too; the card sound plays from the
// server's sample cache; nothing is reported as missing. Skipped where
// pulseaudio is not installed or cannot start.
#include "audio/qt_audio_pulse_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "audio/midi_bytes.h"
#include "audio/qt_audio_card_sound.h"
#include "audio/qt_audio_music_player.h"

namespace rov {
namespace {

class SoundServer {
 public:
  SoundServer() {
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    if (program.isEmpty() || !dir_.isValid()) return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("HOME", dir_.path());
    server_.setProcessEnvironment(env);
    server_.setProgram(program);
    server_.setArguments({"-n", "-F", "/dev/null", "--daemonize=no", "--use-pid-file=no", "--exit-idle-time=-1", "-L",
                          "module-null-sink sink_name=rovagnolo_test", "-L", "module-native-protocol-unix"});
    server_.start();
    if (!server_.waitForStarted(10000)) return;
    const QString socket = dir_.filePath("pulse/native");
    // The socket appears once the server listens (bounded: 10 s at most).
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || server_.state() != QProcess::Running; }, 10000) ||
        !QFile::exists(socket))
      return;
    previous_ = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    up_ = true;
  }
  ~SoundServer() {
    if (up_) qputenv("PULSE_SERVER", previous_);
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished(10000);
      }
    }
  }
  bool up() const { return up_; }

 private:
  QTemporaryDir dir_;
  QProcess server_;
  QByteArray previous_;
  bool up_ = false;
};

// The connections of ours the server has now (asked with pactl, as a user would look).
int ourConnections() {
  QProcess pactl;
  pactl.start("pactl", {"list", "clients"});
  if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0) return -1;
  return static_cast<int>(pactl.readAllStandardOutput().count("application.name = \"Rovagnolo\""));
}

TEST(PulseOutput, APieceAndTheCardSoundPlayThroughASoundServer) {
  SoundServer server;
  if (!server.up()) GTEST_SKIP() << "no pulseaudio could start";
  if (QStandardPaths::findExecutable("pactl").isEmpty()) GTEST_SKIP() << "no pactl";

  QTemporaryDir dir;
  const QString piece = dir.filePath("short.mid");
  {
    QFile f(piece);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(test::midi::oneNote(0.3)));
  }
  std::vector<std::string> reports;
  QtMusicPlayer::Setup setup;
  setup.serverIdleMs = 300;
  QtMusicPlayer player(setup, [&reports](const std::string& l) { reports.push_back(l); });
  QSignalSpy ends(&player, &QtMusicPlayer::pieceEnded);
  const std::shared_ptr<PulseOutput> output = player.output();
  ASSERT_TRUE(output);
  ASSERT_TRUE(output->waitConnected());
  QtCardSound card(
      ROV_SOURCE_DATA_DIR, [&reports](const std::string& l) { reports.push_back(l); }, output);
  card.Apri_suono("carta");

  const auto closesForSilence = [&] {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !output->connected(); }, 10000));
    EXPECT_EQ(ourConnections(), 0);
    QProcess pactl;
    pactl.start("pactl", {"list", "short", "samples"});
    ASSERT_TRUE(pactl.waitForFinished(10000));
    EXPECT_FALSE(pactl.readAllStandardOutput().contains("rovagnolo-card")) << "the sample stayed in the cache";
  };
  // A card is played from the sample cache, which it leaves with the connection once nothing sounds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return output->effectsPlayed() == 0 && output->playEffect(); }, 10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return output->effectsPlayed() == 1; }, 10000));
  EXPECT_FALSE(output->musicOpen());  // a card sound opens no stream of ours
  closesForSilence();

  // The piece finds the connection closed and opens it again.
  player.open(piece.toStdString());
  player.play();
  EXPECT_TRUE(QTest::qWaitFor([&] { return output->musicOpen(); }, 10000));
  EXPECT_TRUE(ends.count() > 0 || ends.wait(10000));  // it may have ended while the stream was looked for
  EXPECT_EQ(ends.count(), 1);
  // Once its last notes have rung out, nothing sounds: the stream is gone, then the connection.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !output->musicOpen(); }, 10000));
  closesForSilence();

  // So does a card, and a card that finds it open is played at once.
  card.play();
  EXPECT_TRUE(QTest::qWaitFor([&] { return output->effectsPlayed() == 2; }, 10000));
  card.play();
  EXPECT_EQ(output->effectsPlayed(), 3);
  EXPECT_EQ(ourConnections(), 1);
  closesForSilence();

  QCoreApplication::processEvents();
  for (const std::string& line : reports) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace rov
