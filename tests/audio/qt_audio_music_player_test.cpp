// The music device on FluidSynth's thread: a real short piece plays to its end
// with no audio device and the end reaches the GUI thread; a missing or damaged
// piece (no length, a length past a timer's count, a FIFO, an endless device, a
// huge file) is reported once, blocks nothing and still ends, but never at once,
// so a sequence of them moves on without spinning; a superseded piece's end
// never arrives.
#include "audio/qt_audio_music_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

#include "audio/midi_bytes.h"
#include "support/dev_zero.h"

namespace rov {
namespace {

std::string writePiece(const QTemporaryDir& dir, const QString& name, double seconds) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  const std::string bytes = test::midi::oneNote(seconds);
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path.toStdString();
}

// The least time a piece takes when time is only kept: short, so the tests wait little.
constexpr int kFloorMs = 300;

struct PlayerFixture {
  std::vector<std::string> reports;
  QtMusicPlayer::Setup setup;
  std::unique_ptr<QtMusicPlayer> player;
  std::unique_ptr<QSignalSpy> ends;
  explicit PlayerFixture(bool audio) {
    setup.audio = audio;
    setup.shortestPieceMs = kFloorMs;
    player = std::make_unique<QtMusicPlayer>(setup, [this](const std::string& l) { reports.push_back(l); });
    ends = std::make_unique<QSignalSpy>(player.get(), &QtMusicPlayer::pieceEnded);
  }
};

TEST(QtMusicPlayer, AShortPieceEndsWithNoAudioDevice) {
  QTemporaryDir dir;
  const std::string piece = writePiece(dir, "short.mid", 0.2);
  for (bool audio : {false, true}) {  // kept in time only, or with a device asked for (none in the tests)
    PlayerFixture f(audio);
    f.player->close();
    f.player->open(piece);
    f.player->play();
    EXPECT_TRUE(f.ends->wait(10000)) << "audio " << audio;
    EXPECT_EQ(f.ends->count(), 1);
    // Played again from the start, it ends again.
    f.player->rewind();
    f.player->play();
    EXPECT_TRUE(f.ends->wait(10000)) << "audio " << audio;
  }
}

TEST(QtMusicPlayer, AMissingPieceIsReportedOnceAndStillEnds) {
  QTemporaryDir dir;
  PlayerFixture f(false);
  for (int round = 0; round < 2; ++round) {
    f.player->open(dir.filePath("none.mid").toStdString());
    f.player->play();
    EXPECT_TRUE(f.ends->wait(10000));
  }
  int aboutThePiece = 0;
  for (const std::string& line : f.reports) aboutThePiece += line.find("none.mid") != std::string::npos;
  EXPECT_EQ(aboutThePiece, 1);
}

std::string writeBytes(const QTemporaryDir& dir, const QString& name, const std::string& bytes) {
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path.toStdString();
}

TEST(QtMusicPlayer, ADamagedPieceIsSkippedWithoutBlockingOrSpinning) {
  using namespace test::midi;
  QTemporaryDir dir;
  const std::string fifo = dir.filePath("fifo.mid").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string endless = dir.filePath("endless.mid").toStdString();
  std::filesystem::create_symlink("/dev/zero", endless);
  const std::string huge = dir.filePath("huge.mid").toStdString();
  {
    QFile f(QString::fromStdString(huge));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(1LL << 30));
  }
  const struct {
    std::string file;
    std::string why;
  } cases[] = {
      {writeBytes(dir, "empty.mid", file(0, {end(0)})), "of no length"},
      {writeBytes(dir, "endless-time.mid",
                  file(0, {tempo(0, 0xFFFFFF) + note(0, true) + note(0x0FFFFFFF, false) + end(0)}, 1)),
       "too long"},
      {fifo, "not a regular file"},
      {endless, "not a regular file"},
      {huge, "larger than"},
      {writeBytes(dir, "text.mid", "not music"), "not a MIDI file"},
      {dir.filePath("none.mid").toStdString(), "missing"},
  };
  for (bool audio : {false, true}) {  // kept in time only, or with a device asked for (none in the tests)
    PlayerFixture f(audio);
    for (const auto& c : cases) {
      if (c.file == endless && !test::devZeroIsADevice()) {
        std::printf("%s: %s\n", c.file.c_str(), test::kNoDevZero);
        continue;
      }
      f.ends->clear();
      f.player->close();
      f.player->open(c.file);
      QElapsedTimer clock;
      clock.start();
      f.player->play();
      EXPECT_TRUE(f.ends->wait(10000)) << c.file;
      // Not at once: a sequence of such pieces moves on at the pace of the floor
      // (a timer may end up to a twentieth early).
      EXPECT_GE(clock.elapsed(), kFloorMs * 19 / 20) << c.file;
      int lines = 0;
      for (const std::string& line : f.reports)
        lines += line.find(c.file) != std::string::npos && line.find(c.why) != std::string::npos;
      EXPECT_EQ(lines, 1) << c.file << " audio " << audio;
    }
  }
}

TEST(QtMusicPlayer, OnlyTheLastCommandsPieceEnds) {
  QTemporaryDir dir;
  const std::string first = writePiece(dir, "first.mid", 0.1);
  const std::string second = writePiece(dir, "second.mid", 0.4);
  PlayerFixture f(false);
  f.player->open(first);
  f.player->play();
  f.player->close();
  f.player->open(second);
  f.player->play();
  ASSERT_TRUE(f.ends->wait(10000));
  QThread::msleep(300);  // time enough for a stray end of the first piece to show up
  QCoreApplication::processEvents();
  EXPECT_EQ(f.ends->count(), 1);
}

}  // namespace
}  // namespace rov
