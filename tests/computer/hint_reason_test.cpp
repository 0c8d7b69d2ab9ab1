// The hint says why in the guidance line: at every wait of whole hands the reason is there,
// the guidance line shows it, and what it says holds on the table (the card named to take
// the trick takes it, a discard is made only without the led suit, a declaration's sum is
// the hand's); an exchange whose best is none says so in words instead of beeping.
#include "computer/hint_reason.h"

#include <gtest/gtest.h>

#include <set>

#include "base/card_drawing.h"
#include "exchange/fixed_table.h"
#include "expert/card_set.h"
#include "guidance/guidance_line.h"
#include "rules/combinations.h"
#include "rules/trick_rules.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool holdsSuit(const Game& g, int suit) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[1][s] >= 1 && g.hands[1][s] <= kCards && Seme(g.hands[1][s]) == suit) return true;
  return false;
}

TEST(HintReason, EveryHintSaysWhyAndWhatItSaysHolds) {
  std::set<std::string> kinds;
  for (std::uint64_t seed : {3u, 27u}) {  // 27 deals the user a White hand
    TestGame t(seed);
    t.useAutoPlayer();
    Game& g = t.game;
    int hints = 0;
    t.waiter.onSuspend = [&] {
      const GameMoment m = momentOf(t.waiter);
      if (userWaitOf(g, m) == UserWait::None || userWaitOf(g, m) == UserWait::Cut ||
          userWaitOf(g, m) == UserWait::Result)
        return;
      const int beeps = t.table.beeps;
      menu_hint_Click(g);
      ++hints;
      const std::string why = g.hintReason;
      ASSERT_FALSE(why.empty()) << "a hint without its reason in phase " << g.phase;
      EXPECT_EQ(t.table.beeps, beeps);
      EXPECT_EQ(guidanceLine(g, m), why);
      kinds.insert(why.substr(0, why.find_first_of(":,")));
      if (g.phase == kTrickPhase && g.trickLeader == 2 && g.trickCards[2]) {
        const int card = expert::firstOf(g.hintCards), led = g.trickCards[2];
        if (why.starts_with("Take the trick")) {
          EXPECT_EQ(trickWinnerOf(2, led, card), 1) << why;
        } else if (why.starts_with("You have no")) {
          EXPECT_FALSE(holdsSuit(g, Seme(led))) << why;
        } else if (why.starts_with("Play low")) {
          EXPECT_EQ(trickWinnerOf(2, led, card), 2) << why;
        }
      }
      if (why.starts_with("Declare your ") && why.find("make") != std::string::npos) {  // a suit's sum
        const int suit = Seme(expert::firstOf(g.hintCards));
        EXPECT_NE(why.find(std::to_string(suitTotals(g.hands[1]).total[suit])), std::string::npos) << why;
      }
      g.hintCards = 0;  // the user acts as the automatic player will, the reason goes with the outline
      g.hintReason.clear();
    };
    EXPECT_EQ(t.run([&] { return g.gameNumber == 2 && g.handNumber == 2; }, 400), VirtualWaiter::Outcome::Stopped)
        << t.waiter.stallReason;
    EXPECT_GT(hints, 20);
  }
  EXPECT_TRUE(kinds.count("Take the trick")) << "kinds met: " << kinds.size();
}

TEST(HintReason, AnExchangeWhoseBestIsNoneSaysKeepYourCards) {
  TestGame t;
  Game& g = t.game;
  // A real exchange after "White": the hint's plan is explained, cards or none, without a beep.
  dealFixed(g, 1, kTrickComputer, kTrickPack);
  g.phase = kExchangePhase;
  g.LblOK.visible = true;
  for (int k = 1; k <= 8; ++k) {
    g.carta[g.tablePack[k]].left = packX(g, k);
    g.carta[g.tablePack[k]].top = packRowY(g, k);
  }
  const int beeps = t.table.beeps;
  menu_hint_Click(g);
  EXPECT_EQ(t.table.beeps, beeps);
  EXPECT_EQ(g.hintReason, g.hintCards ? "Exchange the outlined cards: the pack's make your hand stronger."
                                      : "Keep your cards: no exchange gains.");

  EXPECT_EQ(hintReason(g, Hint{}), "Keep your cards: no exchange gains.");
  g.LblOK.visible = false;  // no exchange waits: nothing to say
  EXPECT_EQ(hintReason(g, Hint{}), "");
}

}  // namespace
}  // namespace rov::test
