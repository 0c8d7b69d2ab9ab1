// The options in the real table window: the menus show what the settings hold
// from start-up on, and a choice made in the menu reaches the game and the file.
#include "options/qt_options_front.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>

#include "cards/random_source.h"
#include "flow/qt_storage.h"
#include "flow/qt_waiter.h"
#include "support/headless_table.h"
#include "table/qt_table_window.h"

namespace rov {
namespace {

TEST(OptionsFrontEnd, TheMenusShowTheSettingsAndTheirChoices) {
  QTemporaryDir dir;
  FileStorage storage(dir.path());
  ASSERT_TRUE(storage.write(kSettingsFile, " 3 \r\n 0 \r\n 0 \r\nAnna\r\nBo\r\n"));
  QtWaiter waiter;
  TableWindow table(waiter);
  test::HeadlessSheet sheet;
  SeededRandom random(1);
  Game g(Ports{table, sheet, waiter, storage, random});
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

}  // namespace
}  // namespace rov
