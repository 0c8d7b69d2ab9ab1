// The options in the real table window: the menus show what the settings hold
// from start-up on, and a choice made in the menu reaches the game and the file.
// The audio module loads from beside the program and plays; when it is missing
// or broken the game goes on in silence with one line said.
#include "front/qt_options_front.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include "audio/midi_bytes.h"
#include "front/qt_storage.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "support/game_on.h"
#include "support/headless_table.h"

namespace rov {
namespace {

TEST(OptionsFrontEnd, TheMenusShowTheSettingsAndTheirChoices) {
  QTemporaryDir dir;
  FileStorage storage(dir.path());
  ASSERT_TRUE(storage.write(kSettingsFile, " 3 \r\n 0 \r\n 0 \r\nAnna\r\nBo\r\n"));
  QtWaiter waiter;
  TableWindow table(waiter);
  test::GameOn on(table, waiter, storage);
  Game& g = on.game;
  std::vector<std::string> reports;
  g.report = [&reports](const std::string& l) { reports.push_back(l); };
  table.attach(g);
  OptionsFrontEnd options(table, g, storage);

  EXPECT_TRUE(table.action("velocita_gioco", 3)->isChecked());
  EXPECT_FALSE(table.action("velocita_gioco", 1)->isChecked());
  EXPECT_TRUE(table.action("menu_card_rustle", 0)->isChecked());
  EXPECT_FALSE(table.action("menu_card_rustle", 1)->isChecked());
  EXPECT_TRUE(table.action("all", 0)->isChecked());
  EXPECT_TRUE(table.action("canzoni", 1)->isChecked());

  table.action("menu_card_rustle", 1)->trigger();
  EXPECT_EQ(g.cardRustle, 1);
  EXPECT_TRUE(table.action("menu_card_rustle", 1)->isChecked());
  EXPECT_FALSE(table.action("menu_card_rustle", 0)->isChecked());
  EXPECT_EQ(storage.read(kSettingsFile), " 3 \r\n 0 \r\n 1 \r\nAnna\r\nBo\r\n");

  table.action("velocita_gioco", 2)->trigger();
  EXPECT_TRUE(table.action("velocita_gioco", 2)->isChecked());
  EXPECT_FALSE(table.action("velocita_gioco", 3)->isChecked());
  EXPECT_TRUE(table.action("menu_card_rustle", 1)->isChecked());

  table.action("canzoni", 4)->trigger();
  EXPECT_TRUE(table.action("canzoni", 4)->isChecked());
  EXPECT_FALSE(table.action("canzoni", 1)->isChecked());
  EXPECT_FALSE(table.action("all", 0)->isChecked());
}

// The table aids: read from their own file at start-up, turned on and off from "&Options".
TEST(OptionsFrontEnd, TheTableAidsFollowTheirFileAndTheirMenuItems) {
  QTemporaryDir dir;
  FileStorage storage(dir.path());
  ASSERT_TRUE(storage.write("guidance", "Show guidance: No\nPlayable cards: Yes\n"));
  ASSERT_TRUE(storage.write("table", "Very high rate: No\nSkip animations: No\nShow the score: No\n"));
  QtWaiter waiter;
  TableWindow table(waiter);
  test::GameOn on(table, waiter, storage);
  Game& g = on.game;
  table.attach(g);
  OptionsFrontEnd options(table, g, storage);
  EXPECT_FALSE(table.action("menu_show_guidance")->isChecked());
  EXPECT_TRUE(table.action("menu_playable_cards")->isChecked());
  EXPECT_TRUE(table.statusBar()->isHidden());

  table.action("menu_show_guidance")->trigger();
  table.action("menu_playable_cards")->trigger();
  EXPECT_TRUE(g.showGuidance);
  EXPECT_FALSE(g.playableCards);
  EXPECT_TRUE(table.action("menu_show_guidance")->isChecked());
  EXPECT_FALSE(table.action("menu_playable_cards")->isChecked());
  EXPECT_FALSE(table.statusBar()->isHidden());
  EXPECT_EQ(storage.read("guidance"), "Show guidance: Yes\nPlayable cards: No\n");
}

TEST(OptionsFrontEnd, TheAudioModuleLoadsOrTheGamePlaysInSilence) {
  QTemporaryDir dir;
  QFile broken(dir.filePath("broken.so"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a library");
  broken.close();
  std::vector<std::string> reports;
  int ends = 0;
  QEventLoop loop;
  const AudioSetup setup{dir.path().toStdString(), [&reports](const std::string& l) { reports.push_back(l); },
                         [&] {
                           ++ends;
                           loop.quit();
                         }};

  for (const QString& file : {dir.filePath("none.so"), broken.fileName()}) {
    reports.clear();
    const AudioDevices devices = loadAudio({file}, setup);
    EXPECT_FALSE(devices.music);
    EXPECT_FALSE(devices.cardSound);
    ASSERT_EQ(reports.size(), 1u) << file.toStdString();
    EXPECT_NE(reports[0].find("the game plays in silence"), std::string::npos) << reports[0];
  }

  reports.clear();
  const AudioDevices devices = loadAudio(QStringList{dir.filePath("none.so")} + audioModuleFiles(), setup);
  ASSERT_TRUE(devices.music);
  ASSERT_TRUE(devices.cardSound);
  const QString piece = dir.filePath("short.mid");
  QFile f(piece);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromStdString(test::midi::oneNote(0.2)));
  f.close();
  devices.music->open(piece.toStdString());
  devices.music->play();
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(ends, 1);
  // The card sound looks in the data folder it was given.
  devices.cardSound->Apri_suono("none");
  ASSERT_FALSE(reports.empty());
  EXPECT_NE(reports.back().find((dir.path() + "/none.wav").toStdString()), std::string::npos) << reports.back();
}

}  // namespace
}  // namespace rov
