// The Expert as the computer of the game: whole hands through the computer's
// own procedures, and what it may know of the table.
#include <gtest/gtest.h>

#include "computer/expert_player.h"
#include "rules/trick_rules.h"
#include "scoring/result.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool runToResult(TestGame& t) {
  t.sheet.visible = false;
  return t.run([&] { return t.sheet.visible && t.waiter.waitPending(); }, 2000) == VirtualWaiter::Outcome::Stopped;
}

TEST(ExpertPlayer, PlaysWholeHandsThroughTheComputersProcedures) {
  TestGame t(777);
  t.game.computerPlayer = 1;
  t.useAutoPlayer();
  // Every card the Expert puts down is checked by the rules as it goes: one of its
  // own unplayed cards, and the led suit followed while it holds one.
  HandRow before = t.game.hands[2];
  int cardsChecked = 0;
  t.waiter.onSuspend = [&] {
    const HandRow& now = t.game.hands[2];
    for (int s = 1; s <= 12; ++s) {
      if (before[s] < 1 || before[s] > kCards || now[s] != before[s] + kPlayed) continue;
      const CardId led = t.game.trickLeader == 1 ? t.game.trickCards[1] : 0;
      EXPECT_TRUE(mayPlay(before, led, before[s])) << "card " << int(before[s]) << " on " << int(led);
      ++cardsChecked;
    }
    before = now;
  };
  int computerTricks = 0;
  for (int hand = 0; hand < 8; ++hand) {
    ASSERT_TRUE(runToResult(t)) << "hand " << hand;
    EXPECT_EQ(t.game.cardsTaken[1] + t.game.cardsTaken[2], 24) << "hand " << hand;
    for (int s = 1; s <= 12; ++s) EXPECT_GT(t.game.hands[2][s], kPlayed) << "every card played";
    computerTricks += t.game.cardsTaken[2] / 2;
    if (t.sheet.enabled(ResultItem::Continue))
      continue_Click(t.game);
    else
      menu_NewGame_Click(t.game);
  }
  EXPECT_EQ(cardsChecked, 8 * 12);
  EXPECT_GT(computerTricks, 8 * 6 * 0.8) << "the Expert takes its share of tricks and more";
  EXPECT_TRUE(t.reports.empty());
}

TEST(ExpertPlayer, KnowsOnlyWhatTheTableShows) {
  TestGame t;
  Game& g = t.game;
  g.trickLeader = 1;
  g.handNumber = 1;
  for (int s = 1; s <= 12; ++s) {
    g.hands[1][s] = static_cast<std::uint8_t>(s);       // Hearts and Diamonds 1..12
    g.hands[2][s] = static_cast<std::uint8_t>(12 + s);  // 13..24
  }
  for (int k = 1; k <= 8; ++k) g.tablePack[k] = static_cast<std::uint8_t>(24 + k);
  g.hands[1][1] = 1 + kPlayed;  // the user led the Ace of Hearts
  g.trickCards[1] = 1;
  g.voidSuits[1] = 1 << (Clubs - 1);
  g.shownCards[2] = expert::bitOf(13);
  const expert::Knowledge k = knowledgeIn(g, 2);
  EXPECT_EQ(k.led, 1);
  EXPECT_EQ(k.theirCount, 11);
  EXPECT_EQ(k.theirsKnown, 0u) << "the user's cards stay hidden";
  EXPECT_EQ(k.theirVoids, 1 << (Clubs - 1));
  EXPECT_EQ(k.elsewhere, 0u) << "the pack was never turned up";

  g.declarationCode[1] = Declaration::White;  // after a "White" the pack lay face up
  const expert::Knowledge white = knowledgeIn(g, 2);
  EXPECT_EQ(white.elsewhere, 0xFF000000u);
  EXPECT_EQ(expert::hiddenCandidates(white) & ~0xFFFu, 0u);

  // The user's view for a hint: the computer's shown card is known.
  g.trickLeader = 2;
  EXPECT_EQ(knowledgeIn(g, 1).theirsKnown, expert::bitOf(13));
}

}  // namespace
}  // namespace rov::test
