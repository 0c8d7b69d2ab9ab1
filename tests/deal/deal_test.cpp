// The deal from fixed packs: who receives the first packet, the pauses, the
// two packs sorted within themselves, what the table shows, and hand sorting.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/card_drawing.h"
#include "deal/deal.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

// deck(25..29) and deck(30..32) are the two packs; the first 24 are the rest in order.
const Pack kDeck = packStartingWith({3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14, 15,  // 1..12
                                     16, 17, 19, 20, 22, 23, 24, 26, 28, 29, 30, 31,  // 13..24
                                     32, 2,  9,  21, 18,                              // 25..29
                                     1,  25, 27});                                    // 30..32

struct Deal {
  TestGame t;
  Game& g = t.game;
  Task<> task;
  Deal(int dealer, int rate) : task(start(dealer, rate)) {}
  Task<> start(int dealer, int rate) {
    g.deck = kDeck;
    g.dealer = static_cast<std::uint8_t>(dealer);
    g.gameRate = static_cast<std::uint8_t>(rate);
    g.pauseDivisor = pauseDivisorFor(rate);
    g.cardWidth = 46;
    g.cardHeight = 70;
    g.testo.left = 800 - 144 - 2;
    g.table.drawBack(g.centerX - 23, g.centerY - 35, 46, 70);  // the pack of the dealer choice
    return daicarte(g);
  }
  std::vector<int> hand(int p) const { return {g.hands[p].begin() + 1, g.hands[p].begin() + 13}; }
  std::vector<int> pack() const { return {g.tablePack.begin() + 1, g.tablePack.end()}; }
};

std::vector<int> deckPart(int from, int to) { return {kDeck.begin() + from, kDeck.begin() + to + 1}; }

// True when the hand runs Hearts, Diamonds, Clubs, Spades, each from the Seven up to the Ace.
bool sortedHand(const std::vector<int>& hand) {
  constexpr int kStrength[] = {0, 8, 1, 2, 3, 4, 5, 6, 7};  // by position in the suit: Ace strongest
  auto key = [&](int c) { return Seme(c) * 10 + kStrength[(c - 1) % 8 + 1]; };
  for (std::size_t i = 1; i < hand.size(); ++i)
    if (key(hand[i - 1]) >= key(hand[i])) return false;
  return true;
}

std::vector<int> sortedCopy(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(Deal, TheDealersAdversaryReceivesTheFirstPacket) {
  struct Case {
    int dealer, firstReceiver;
  };
  for (const Case c : {Case{1, 2}, Case{2, 1}}) {
    Deal d(c.dealer, 2);
    // Stops at the pause after the first card dealt.
    ASSERT_EQ(d.t.waiter.run(d.task, [&] { return d.g.hands[1][1] || d.g.hands[2][1]; }),
              VirtualWaiter::Outcome::Stopped);
    EXPECT_EQ(d.g.hands[c.firstReceiver][1], kDeck[1]) << "dealer " << c.dealer;
    EXPECT_EQ(d.g.hands[c.dealer][1], 0) << "dealer " << c.dealer;
    const int first = d.t.table.cardAt(slotX(d.g, 1) + 1, c.firstReceiver == 1 ? 600 - 70 : 20);
    EXPECT_EQ(first, c.firstReceiver == 1 ? kDeck[1] : 0) << "a face at the bottom, a back at the top";

    ASSERT_EQ(d.t.waiter.run(d.task), VirtualWaiter::Outcome::Finished);
    EXPECT_EQ(sortedCopy(d.hand(c.firstReceiver)), sortedCopy(deckPart(1, 12)));
    EXPECT_EQ(sortedCopy(d.hand(c.dealer)), sortedCopy(deckPart(13, 24)));
  }
}

TEST(Deal, PausesPerCardPerPileAndAroundThePackets) {
  // At "Middle": a card 1/2 / 2 x 5/20 = 0.125 s, pause 1 = 0.25 s, pause 2 = 0.5 s.
  const std::vector<double> cards(12, 0.125);
  for (int dealer : {1, 2}) {
    std::vector<double> want;
    auto add = [&](const std::vector<double>& part) { want.insert(want.end(), part.begin(), part.end()); };
    if (dealer == 2) want.push_back(0.25);
    add(cards);
    want.push_back(0.25);
    add(cards);
    add({0.25, 0.25, 0.25, 0.25, 0.25, 0.5, 0.25, 0.25, 0.25, 0.5});
    Deal d(dealer, 2);
    ASSERT_EQ(d.t.waiter.run(d.task), VirtualWaiter::Outcome::Finished);
    EXPECT_EQ(d.t.waiter.pauses, want) << "dealer " << dealer;
    EXPECT_EQ(d.t.table.cardSounds, 24);
  }
}

TEST(Deal, ThePacksHoldTheirOwnCardsSortedByValue) {
  Deal d(1, 3);
  ASSERT_EQ(d.t.waiter.run(d.task), VirtualWaiter::Outcome::Finished);
  // Five: King of Spades 10, Seven of Hearts 7, Ace of Diamonds 11, Ten of Clubs 10, Seven of Clubs 7.
  // Three: Ace of Hearts 11, Ace of Spades 11, Eight of Spades 8. Equal values keep their order.
  EXPECT_EQ(d.pack(), (std::vector<int>{2, 18, 32, 21, 9, 27, 1, 25}));
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Etichetta(d.g, d.g.tablePack[k]), k <= 5 ? "M" : "m");
}

TEST(Deal, TheTableShowsBothRowsThePilesAndABareMiddle) {
  Deal d(2, 1);
  ASSERT_EQ(d.t.waiter.run(d.task), VirtualWaiter::Outcome::Finished);
  const Game& g = d.g;
  EXPECT_TRUE(sortedHand(d.hand(1)));
  EXPECT_TRUE(sortedHand(d.hand(2)));
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    EXPECT_EQ(d.t.table.cardAt(slotX(g, s) + 23, 600 - 45), c) << "slot " << s;
    EXPECT_EQ(g.carta[c].left, slotX(g, s));
    EXPECT_EQ(g.carta[c].top, 600 - 70 - 10);
    EXPECT_EQ(Etichetta(g, c), "1");
    EXPECT_EQ(d.t.table.cardAt(slotX(g, s) + 23, 45), 0) << "slot " << s;
    EXPECT_EQ(Etichetta(g, g.hands[2][s]), "2");
  }
  const double p = packLeft(g);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.t.table.cardAt(p + 5 * k + 1, packUpperY(g) + 1), 0) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(d.t.table.cardAt(p + 5 * k + 1, packLowerY(g) + 1), 0) << k;
  const double pastThird = p + 5 * 3 + g.cardWidth + 1;  // right of the third pile card
  EXPECT_EQ(d.t.table.cardAt(pastThird, packLowerY(g) + 1), -1);
  EXPECT_EQ(d.t.table.cardAt(pastThird, packUpperY(g) + 1), 0);
  EXPECT_TRUE(d.t.table.isBareTable(g.centerX, g.centerY));
  EXPECT_EQ(g.phase, kDealPhase);
  EXPECT_EQ(g.inputLocked, kInputLocked);
}

TEST(HandSorting, SuitThenStrength) {
  struct Case {
    std::vector<int> hand, sorted;
  };
  const Case cases[] = {
      // King and Ten of Hearts: equal values, so the rank decides: Ten, King.
      {{8, 5, 25, 9, 17, 26, 10, 18, 27, 11, 19, 28}, {5, 8, 10, 11, 9, 18, 19, 17, 26, 27, 28, 25}},
      // Already sorted, strongest card last in every suit.
      {{2, 3, 1, 10, 9, 18, 17, 26, 27, 31, 32, 25}, {2, 3, 1, 10, 9, 18, 17, 26, 27, 31, 32, 25}},
      // One suit in reverse strength.
      {{1, 8, 7, 6, 5, 4, 3, 2, 32, 31, 30, 29}, {2, 3, 4, 5, 6, 7, 8, 1, 29, 30, 31, 32}},
  };
  for (const auto& c : cases) {
    TestGame t;
    for (int s = 1; s <= 12; ++s) t.game.hands[2][s] = static_cast<std::uint8_t>(c.hand[s - 1]);
    OrdMieCarte(t.game, 2);
    const std::vector<int> got(t.game.hands[2].begin() + 1, t.game.hands[2].begin() + 13);
    EXPECT_EQ(got, c.sorted);
    EXPECT_TRUE(sortedHand(got));
    EXPECT_EQ(t.game.inputLocked, kInputLocked);
  }
}

}  // namespace
}  // namespace rov::test
