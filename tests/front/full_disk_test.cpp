// The user's files on a full disk: a small file system of its own, mounted for
// the test, filled up. A write that does not fit is reported as failed, the old
// file stays whole and no temporary is left; the game keeps the values it read
// and tells the user. Mounting needs the right to (root, as here and in CI);
// without it the test says so and is skipped.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "front/qt_storage.h"
#include "options/options.h"
#include "support/file_snapshot.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov {
namespace {

using test::bytesOf;

constexpr int kPage = 4096;

// A tmpfs of `pages` pages at `where`, unmounted when it goes.
class SmallFileSystem {
 public:
  SmallFileSystem(const QString& where, int pages) : where_(QFile::encodeName(where)) {
    const std::string options = "size=" + std::to_string(pages * kPage) + ",mode=0755";
    if (::mount("tmpfs", where_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
      mounted_ = true;
    else
      why_ = std::strerror(errno);
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(where_.constData(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

 private:
  QByteArray where_;
  bool mounted_ = false;
  std::string why_;
};

// Fills the file system until no page is left but `spare`.
void fill(const QString& path, int spare) {
  QFile filler(path);
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray page(kPage, 'x');
  while (filler.write(page) == kPage) {
  }
  filler.close();
  QFile::resize(path, filler.size() - qint64(spare) * kPage);
}

TEST(FullDisk, AWriteThatDoesNotFitLeavesTheOldFileWholeAndSaysSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const SmallFileSystem disk(dir.path(), 8);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (" << disk.why() << ")";
  const QString folder = dir.filePath("Ostravel/Rovagnolo");
  FileStorage storage(folder);
  const std::string oldSettings = " 9 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n";  // damaged: start-up writes it again
  const std::string oldDeal = " 7 \r\n 32 \r\n";
  std::string error;
  ASSERT_TRUE(storage.write(kSettingsFile, oldSettings, &error)) << error;
  ASSERT_TRUE(storage.write(kDealFile, oldDeal, &error)) << error;
  const QString filler = dir.filePath("filler");

  const struct {
    const char* what;
    int sparePages;
    std::size_t bytes;
  } cases[] = {
      {"no room at all", 0, 170},
      {"room for part of the file", 1, 3 * kPage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill(filler, c.sparePages);
    error.clear();
    EXPECT_FALSE(storage.write(kDealFile, std::string(c.bytes, '1'), &error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(bytesOf(QDir(folder).filePath(kDealFile)), oldDeal);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({kDealFile, kSettingsFile}));  // no temporary left
    QFile::remove(filler);
  }

  // Start-up meets the damaged settings file on the full disk: the names read
  // stay in the file and in the game, and the user is told both things.
  fill(filler, 0);
  test::HeadlessTable table;
  test::VirtualWaiter waiter;
  test::GameOn on(table, waiter, storage);
  Game& g = on.game;
  Set_Read(g);
  g.notices.tableIsUp();
  EXPECT_EQ(g.playerNames[1], "Anna");
  EXPECT_EQ(g.gameRate, kDefaultSettings.gameRate);
  EXPECT_EQ(bytesOf(QDir(folder).filePath(kSettingsFile)), oldSettings);
  ASSERT_EQ(table.messages.size(), 1u);
  EXPECT_NE(table.messages[0].find("game rate 9"), std::string::npos) << table.messages[0];
  EXPECT_NE(table.messages[0].find("Cannot write the settings file"), std::string::npos) << table.messages[0];

  // With room again the next choice is kept.
  QFile::remove(filler);
  velocita_gioco_Click(g, 3);
  EXPECT_EQ(bytesOf(QDir(folder).filePath(kSettingsFile)), " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n");
}

}  // namespace
}  // namespace rov
