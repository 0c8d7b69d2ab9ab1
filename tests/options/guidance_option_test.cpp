// The table aids' options: their file of their own, what a missing or damaged
// file means, and the two menu items' check marks.
#include <gtest/gtest.h>

#include "options/guidance_option.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(GuidanceOption, ReadsItsFileAndFallsBackToTheDefaults) {
  struct Case {
    std::optional<std::string> file;
    GuidanceChoices choices;
    bool reported;
  };
  const GuidanceChoices defaults{true, false};
  const Case cases[] = {
      {"Show guidance: No\nPlayable cards: Yes\n", {false, true}, false},
      {"Show guidance: Yes\nPlayable cards: No\n", {true, false}, false},
      {"Playable cards: Yes\r\nShow guidance: No \r\n\r\n", {false, true}, false},  // either order, CR LF, blanks
      {"Show guidance: No\nPlayable cards: Yes", {false, true}, false},             // no last line end
      {std::nullopt, defaults, false},                                              // the first start
      {"", defaults, true},
      {"Show guidance: No\n", defaults, true},  // a line missing
      {"Show guidance: No\nPlayable cards: Yes\nShow guidance: No\n", defaults, true},
      {"Show guidance: no\nPlayable cards: Yes\n", defaults, true},
      {"Show guidance: No\nPlayable cards: Yes\nVolume: 11\n", defaults, true},
      {"Show guidance:No\nPlayable cards:Yes\n", defaults, true},
      {std::string("Show guidance: No\0\nPlayable cards: Yes\n", 39), defaults, true},
      {"\xEF\xBB\xBFShow guidance: No\nPlayable cards: Yes\n", defaults, true},
  };
  for (const Case& c : cases) {
    const std::string name = c.file.value_or("(none)");
    TestGame t;
    t.reports.clear();
    t.game.showGuidance = !c.choices.showGuidance;
    t.game.playableCards = !c.choices.playableCards;
    if (c.file) t.storage.files[kGuidanceFile] = *c.file;
    Guidance_Read(t.game);
    EXPECT_EQ(t.game.showGuidance, c.choices.showGuidance) << name;
    EXPECT_EQ(t.game.playableCards, c.choices.playableCards) << name;
    EXPECT_EQ(t.reports.size(), c.reported ? 1u : 0u) << name;
    t.game.notices.tableIsUp();  // a damaged file is told in the window too
    EXPECT_EQ(t.table.messages.size(), c.reported ? 1u : 0u) << name;
    EXPECT_EQ(t.game.menus.menu_show_guidance.checked, c.choices.showGuidance) << name;
    EXPECT_EQ(t.game.menus.menu_playable_cards.checked, c.choices.playableCards) << name;
    if (c.file) {
      EXPECT_EQ(t.storage.files[kGuidanceFile], *c.file) << "a file read is left as it is";
    }
  }
}

TEST(GuidanceOption, EachChoiceIsWrittenToTheAidsFileOnlyAndReadBack) {
  TestGame t;
  const auto settings = t.storage.files[kSettingsFile];
  Guidance_Read(t.game);
  menu_show_guidance_Click(t.game);
  EXPECT_FALSE(t.game.showGuidance);
  EXPECT_FALSE(t.game.menus.menu_show_guidance.checked);
  EXPECT_EQ(t.storage.files[kGuidanceFile], "Show guidance: No\nPlayable cards: No\n");
  menu_playable_cards_Click(t.game);
  EXPECT_TRUE(t.game.playableCards);
  EXPECT_TRUE(t.game.menus.menu_playable_cards.checked);
  EXPECT_EQ(t.storage.files[kGuidanceFile], "Show guidance: No\nPlayable cards: Yes\n");
  EXPECT_EQ(t.storage.files[kSettingsFile], settings) << "the settings file keeps its five lines";

  TestGame next;  // the next start reads the choices back
  next.storage.files[kGuidanceFile] = t.storage.files[kGuidanceFile];
  Guidance_Read(next.game);
  EXPECT_FALSE(next.game.showGuidance);
  EXPECT_TRUE(next.game.playableCards);

  // A file that cannot be written: the choice holds for the session, one line says why.
  t.storage.failWrites = true;
  t.reports.clear();
  menu_show_guidance_Click(t.game);
  EXPECT_TRUE(t.game.showGuidance);
  EXPECT_EQ(t.reports.size(), 1u);
}

}  // namespace
}  // namespace rov::test
