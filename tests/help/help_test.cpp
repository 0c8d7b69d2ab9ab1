// The help handlers: which clicks and menu items show and hide the rules box
// and the information box, and the help message boxes.
#include "help/help.h"

#include <gtest/gtest.h>

#include "clicks/table_click.h"
#include "help/help_texts.h"
#include "options/music.h"
#include "support/test_game.h"

namespace rov {
namespace {

TEST(Help, BoxesShowAndHideAsTheirMenusAndClicksSay) {
  struct Case {
    const char* what;
    bool rulesBefore, infoBefore;
    void (*action)(Game&);
    bool rulesAfter, infoAfter;
  };
  const Case cases[] = {
      {"English shows the rules", false, false, menu_TxtItaliano_Click, true, false},
      {"a click on the rules hides them", true, true, TxtItaliano_Click, false, true},
      {"a click on the title box hides the rules", true, true, testo_Click, false, true},
      {"a click on the information box hides both", true, true, Text3_Click, false, false},
      {"Info shows the information box", true, false, menu_about_Click, true, true},
      {"Info again hides it", true, true, menu_about_Click, true, false},
      {"opening Music hides the information box only", true, true, menu_music_Click, true, false},
  };
  for (const Case& c : cases) {
    test::TestGame t;
    t.game.TxtItaliano.visible = c.rulesBefore;
    t.game.Text3.visible = c.infoBefore;
    c.action(t.game);
    EXPECT_EQ(t.game.TxtItaliano.visible, c.rulesAfter) << c.what;
    EXPECT_EQ(t.game.Text3.visible, c.infoAfter) << c.what;
  }
}

TEST(Help, InfoTwiceShowsThenHides) {
  test::TestGame t;
  placeHelpBoxes(t.game);
  EXPECT_FALSE(t.game.Text3.visible);
  menu_about_Click(t.game);
  EXPECT_TRUE(t.game.Text3.visible);
  EXPECT_GT(t.game.Text3.width, 0);  // shown means on the table, with room for its lines
  EXPECT_GT(t.game.Text3.height, 0);
  menu_about_Click(t.game);
  EXPECT_FALSE(t.game.Text3.visible);
}

TEST(Help, AClickOnTheTableHidesBothInEveryPhase) {
  for (const char* phase : {"", kDealerChoicePhase, kDealPhase, kSelectionPhase, kExchangePhase, kTrickPhase}) {
    for (std::int16_t locked : {std::int16_t{0}, kInputLocked}) {
      test::TestGame t;
      t.game.phase = phase;
      t.game.inputLocked = locked;
      t.game.TxtItaliano.visible = t.game.Text3.visible = true;
      Form_MouseDown(t.game, 400, 300);
      EXPECT_FALSE(t.game.TxtItaliano.visible) << phase;
      EXPECT_FALSE(t.game.Text3.visible) << phase;
    }
  }
}

TEST(Help, EnglishKeepsItsCheckMarkOnceChosen) {
  test::TestGame t;
  EXPECT_FALSE(t.game.menus.menu_TxtItaliano.checked);
  menu_TxtItaliano_Click(t.game);
  TxtItaliano_Click(t.game);
  Form_MouseDown(t.game, 10, 10);
  Text3_Click(t.game);
  EXPECT_FALSE(t.game.TxtItaliano.visible);
  EXPECT_TRUE(t.game.menus.menu_TxtItaliano.checked);
}

TEST(Help, TheHelpItemsOpenTheirMessageBoxes) {
  test::TestGame t;
  for (int i = 0; i <= 3; ++i) Onori_Click(t.game, i);
  aiuto_avversario_Click(t.game);
  ASSERT_EQ(t.table.messages.size(), 5U);
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(t.table.messages[i], dealerHelp(i).text);
  EXPECT_EQ(t.table.messages[4], adversaryHelp().text);
}

}  // namespace
}  // namespace rov
