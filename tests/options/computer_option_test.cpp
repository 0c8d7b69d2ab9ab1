// The "Computer" option: its file of its own, what a missing or damaged file
// means (nothing to say, and a message in the window), and the menu's check marks.
#include <gtest/gtest.h>

#include "options/computer_option.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(ComputerOption, ReadsItsFileAndFallsBackToClassic) {
  struct Case {
    std::optional<std::string> file;
    int choice;
    bool reported;
  };
  const Case cases[] = {
      {"Expert\n", 1, false},
      {"Classic\n", 0, false},
      {"Expert\r\n", 1, false},
      {std::nullopt, 0, false},
      {"expert\n", 0, true},
      {"Expert\nExpert\n", 0, true},
      {"", 0, true},
  };
  for (const Case& c : cases) {
    TestGame t;
    t.reports.clear();
    t.game.computerPlayer = 1;
    if (c.file) t.storage.files[kComputerFile] = *c.file;
    Computer_Read(t.game);
    EXPECT_EQ(t.game.computerPlayer, c.choice) << c.file.value_or("(none)");
    EXPECT_EQ(t.reports.size(), c.reported ? 1u : 0u) << c.file.value_or("(none)");
    t.game.notices.tableIsUp();  // a damaged file is told in the window too; a missing one is a first start
    EXPECT_EQ(t.table.messages.size(), c.reported ? 1u : 0u) << c.file.value_or("(none)");
    EXPECT_EQ(t.game.menus.menu_computer[0].checked, c.choice == 0);
    EXPECT_EQ(t.game.menus.menu_computer[1].checked, c.choice == 1);
  }
}

TEST(ComputerOption, AChoiceIsWrittenToItsOwnFileOnly) {
  TestGame t;
  const auto settings = t.storage.files[kSettingsFile];
  menu_computer_Click(t.game, 1);
  EXPECT_EQ(t.game.computerPlayer, 1);
  EXPECT_EQ(t.storage.files[kComputerFile], "Expert\n");
  EXPECT_TRUE(t.game.menus.menu_computer[1].checked);
  EXPECT_FALSE(t.game.menus.menu_computer[0].checked);
  menu_computer_Click(t.game, 0);
  EXPECT_EQ(t.storage.files[kComputerFile], "Classic\n");
  EXPECT_EQ(t.storage.files[kSettingsFile], settings) << "the settings file keeps its five lines";
  menu_computer_Click(t.game, 2);  // no such item
  EXPECT_EQ(t.game.computerPlayer, 0);
}

}  // namespace
}  // namespace rov::test
