// The hint in the user's place: a legal card in trick play, a fitting list entry
// with its cards in the declarations; it moves nothing and decides nothing.
#include <gtest/gtest.h>

#include "computer/hint.h"
#include "expert/card_set.h"
#include "rules/trick_rules.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

bool runUntil(TestGame& t, const std::function<bool()>& at) {
  return t.run([&] { return t.waiter.waitPending() && at(); }, 4000) == VirtualWaiter::Outcome::Stopped;
}

TEST(Hint, NamesALegalCardOfTheUsersTrickAndMovesNothing) {
  TestGame t(31);
  t.useAutoPlayer();
  Game& g = t.game;
  for (int trick = 0; trick < 6; ++trick) {
    ASSERT_TRUE(runUntil(t, [&] { return g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0; }));
    const auto hand = g.hands[1];
    const auto pictures = g.carta;
    menu_hint_Click(g);
    ASSERT_EQ(expert::countOf(g.hintCards), 1) << "one card to play";
    const CardId c = expert::firstOf(g.hintCards);
    EXPECT_TRUE(expert::holds(expert::unplayedOf(hand), c));
    const CardId led = g.trickLeader == 1 ? 0 : g.trickCards[2];
    EXPECT_TRUE(mayPlay(hand, led, c)) << "the duty to follow suit";
    EXPECT_EQ(g.hands[1], hand);
    EXPECT_EQ(g.chosenCard, 0);
    for (int i = 1; i <= kCards; ++i) EXPECT_EQ(g.carta[i].top, pictures[i].top);
    // The automatic player acts; the next wait is a new one.
    ASSERT_TRUE(t.run([&] { return g.chosenCard != 0; }, 4000) == VirtualWaiter::Outcome::Stopped);
    g.hintCards = 0;
  }
}

TEST(Hint, SelectsTheDeclarationEntryWithItsCards) {
  for (std::uint64_t seed : {3u, 5u, 8u, 13u}) {
    TestGame t(seed);
    t.useAutoPlayer();
    Game& g = t.game;
    ASSERT_TRUE(runUntil(t, [&] { return g.phase == kSelectionPhase && g.List1.left != kAway; })) << seed;
    g.List1.selected = -1;
    menu_hint_Click(g);
    const int entry = g.List1.selected;
    ASSERT_GE(entry, 0) << seed;
    ASSERT_LE(entry, 7) << seed;
    EXPECT_NE(g.List1.entries[entry], "-----") << "an entry that fits, seed " << seed;
    const expert::CardSet hand = expert::unplayedOf(g.hands[1]);
    EXPECT_EQ(g.hintCards & ~hand, 0u) << "only the user's own cards, seed " << seed;
    if (entry == 1 || entry == 6) {
      EXPECT_GT(g.hintCards, 0u) << "a suit names its cards, seed " << seed;
    }
    EXPECT_NE(g.List1.left, kAway) << "the choice is still the user's";
  }
}

TEST(Hint, BeepsWhenTheGameWaitsForNothingOfTheUsers) {
  TestGame t;
  const int beeps = t.table.beeps;
  menu_hint_Click(t.game);
  EXPECT_EQ(t.table.beeps, beeps + 1);
  EXPECT_EQ(t.game.hintCards, 0u);
}

}  // namespace
}  // namespace rov::test
