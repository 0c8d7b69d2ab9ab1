// The settings file in a real user folder: a folder where the file should be,
// or a user folder that cannot be made, leaves the game on its defaults with a
// clear line each, and nothing stops.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "front/qt_storage.h"
#include "options/options.h"
#include "support/game_on.h"
#include "support/headless_table.h"
#include "support/virtual_waiter.h"

namespace rov {
namespace {

struct StorageGame {
  explicit StorageGame(const QString& folder) : storage(folder) {
    g.report = [this](const std::string& l) { reports.push_back(l); };
  }
  FileStorage storage;
  test::HeadlessTable table;
  test::VirtualWaiter waiter;
  test::GameOn on{table, waiter, storage};
  Game& g = on.game;
  std::vector<std::string> reports;
};

TEST(SettingsStorage, AFolderInThePlaceOfTheFileLeavesTheDefaults) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir(kSettingsFile));
  StorageGame t(dir.path());
  Set_Read(t.g);
  applySettings(t.g);
  EXPECT_EQ(t.g.gameRate, kDefaultSettings.gameRate);
  EXPECT_EQ(t.g.playerNames[1], "Player");
  ASSERT_EQ(t.reports.size(), 2U);  // it cannot be read, and it cannot be written again
  EXPECT_NE(t.reports[0].find("folder"), std::string::npos) << t.reports[0];
  velocita_gioco_Click(t.g, 3);  // a choice still holds for the run
  EXPECT_EQ(t.g.pauseDivisor, 30.0f);
}

TEST(SettingsStorage, AFolderThatCannotBeMadeLeavesTheGameGoingOn) {
  QTemporaryDir dir;
  QFile blocker(dir.filePath("data"));  // a file where the user's folder should go: no one can make it
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  StorageGame t(dir.filePath("data/Rovagnolo"));
  Set_Read(t.g);
  EXPECT_EQ(t.g.gameRate, kDefaultSettings.gameRate);
  EXPECT_EQ(t.reports.size(), 2U);
  menu_card_rustle_Click(t.g, 0);
  EXPECT_EQ(t.g.cardRustle, 0);
  EXPECT_EQ(t.reports.size(), 3U);
}

}  // namespace
}  // namespace rov
