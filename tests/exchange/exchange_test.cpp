// The card exchange from fixed hands and packs: the computer's choice, the
// user's confirmation, and the pack left as stepped face-down piles.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>

#include "declarations/showing.h"
#include "exchange/exchange.h"
#include "exchange/exchange_rules.h"
#include "exchange/fixed_table.h"
#include "support/auto_player.h"

namespace rov::test {
namespace {

// Lifts a card as a click does, by its picture's top.
void lift(Game& g, int c) { g.carta[c].top -= 20; }
void lower(Game& g, int c) { g.carta[c].top += 20; }

int slotOf(const Game& g, int p, int c) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[p][s] == c) return s;
  return 0;
}
int packPositionOf(const Game& g, int c) {
  for (int k = 1; k <= 8; ++k)
    if (g.tablePack[k] == c) return k;
  return 0;
}

// Both rows lie face down as piles stepped by 5 units, and the rest of each row is bare.
void expectSteppedPiles(const TestGame& t, const std::string& name) {
  const Game& g = t.game;
  const double px = packLeft(g), w = g.cardWidth, h = g.cardHeight;
  for (auto [y, backs] : {std::pair{packUpperY(g), 6}, std::pair{packLowerY(g), 4}}) {
    for (int j = 0; j < backs; ++j) {
      bool found = false;
      for (const DrawOp& op : t.table.drawing.ops())
        found |= op.kind == DrawOp::Back && op.x1 == px + 5 * j && op.y1 == y;
      EXPECT_TRUE(found) << name << ": back " << j << " at y " << y;
    }
    EXPECT_EQ(t.table.cardAt(px + 5 * (backs - 1) + w - 1, y + h / 2), 0) << name;
    for (double x = px + 5 * (backs - 1) + w + 1; x < px + 5 * w; x += 4)
      EXPECT_EQ(t.table.cardAt(x, y + h / 2), -1) << name << ": x " << x << " y " << y;
  }
}

const std::vector<int> kSixLow = {card(Seven, 1), card(Eight, 1), card(Nine, 1),  card(Jack, 1),
                                  card(Queen, 1), card(King, 1),  card(Seven, 2), card(Eight, 2),
                                  card(Nine, 2),  card(Jack, 2),  card(Queen, 2), card(King, 2)};
const std::vector<int> kHighPack = {card(Ten, 1), card(Ace, 1), card(Ten, 2),  card(Ace, 2),
                                    card(Ten, 3), card(Ace, 3), card(Jack, 3), card(Queen, 3)};
const std::vector<int> kThreeLow = {card(Seven, 4), card(Eight, 4), card(Nine, 3), card(Jack, 1),
                                    card(Queen, 1), card(King, 1),  card(Jack, 2), card(Queen, 2),
                                    card(King, 2),  card(Ace, 1),   card(Ace, 2),  card(Ace, 3)};
// Ace of Spades discarded by the user, King of Spades by the computer, the rest as dealt.
const std::vector<int> kMixedPack = {card(Ace, 4),   card(Seven, 1), card(King, 4), card(Ten, 1),
                                     card(Eight, 1), card(Jack, 4),  card(Nine, 1), card(Queen, 4)};

TEST(ComputerExchange, ShowsItsLowCardsAndTakesHighPackCardsInPackOrder) {
  struct Case {
    const char* name;
    int dealer;
    const std::vector<int>& computer;
    const std::vector<int>& pack;
    std::set<int> shown;
    std::vector<std::pair<int, int>> swaps;  // (card given, card taken)
  } cases[] = {
      {"adversary with six low cards: the five lowest",
       1,
       kSixLow,
       kHighPack,
       {card(Seven, 1), card(Seven, 2), card(Eight, 1), card(Eight, 2), card(Nine, 1)},
       {{card(Seven, 1), card(Ten, 1)},
        {card(Seven, 2), card(Ace, 1)},
        {card(Eight, 1), card(Ten, 2)},
        {card(Eight, 2), card(Ace, 2)},
        {card(Nine, 1), card(Ten, 3)}}},
      {"dealer with six low cards: all six",
       2,
       kSixLow,
       kHighPack,
       {card(Seven, 1), card(Seven, 2), card(Eight, 1), card(Eight, 2), card(Nine, 1), card(Nine, 2)},
       {{card(Seven, 1), card(Ten, 1)},
        {card(Seven, 2), card(Ace, 1)},
        {card(Eight, 1), card(Ten, 2)},
        {card(Eight, 2), card(Ace, 2)},
        {card(Nine, 1), card(Ten, 3)},
        {card(Nine, 2), card(Ace, 3)}}},
      {"value 10 or more, not the user's discard, lower row too",
       1,
       kThreeLow,
       kMixedPack,
       {card(Seven, 4), card(Eight, 4), card(Nine, 3)},
       {{card(Seven, 4), card(Ten, 1)}, {card(Eight, 4), card(Jack, 4)}, {card(Nine, 3), card(Queen, 4)}}},
      {"nothing takeable", 2, kThreeLow, kMixedPack, {card(Seven, 4), card(Eight, 4), card(Nine, 3)}, {}},
  };
  for (const Case& c : cases) {
    TestGame t;
    Game& g = t.game;
    dealFixed(g, c.dealer, c.computer, c.pack);
    g.carta[card(Ace, 4)].mark = "1";
    g.carta[card(King, 4)].mark = "2";
    if (c.swaps.empty()) {  // only the discards are high
      for (int k : {4, 6, 8}) g.carta[g.tablePack[k]].mark = k == 4 ? "1" : "2";
    }
    const auto handBefore = g.hands[2];
    const auto packBefore = g.tablePack;
    SeenCards seen;
    seen.watch(t);
    Task<> task = showPackAndExchange(g, 2);
    ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished) << c.name;

    EXPECT_EQ(seen.atTop(kComputerRowY + 10), c.shown) << c.name;
    auto handWanted = handBefore;
    auto packWanted = packBefore;
    for (auto [given, taken] : c.swaps) {
      const int s = slotOf(g, 2, taken), k = packPositionOf(g, given);
      ASSERT_TRUE(s && k) << c.name << ": " << given << " for " << taken;
      EXPECT_EQ(handBefore[s], given) << c.name;
      EXPECT_EQ(packBefore[k], taken) << c.name;
      handWanted[s] = static_cast<std::uint8_t>(taken);
      packWanted[k] = static_cast<std::uint8_t>(given);
      EXPECT_TRUE(seen.at(taken, slotX(g, s), kComputerRowY)) << c.name;
    }
    EXPECT_EQ(g.hands[2], handWanted) << c.name;
    EXPECT_EQ(g.tablePack, packWanted) << c.name;
    expectSteppedPiles(t, c.name);
  }
}

TEST(UserExchange, OkWithNothingLiftedEndsTheExchangeWithNothingExchanged) {
  TestGame t;
  Game& g = t.game;
  dealFixed(g, 2, kSixLow, kHighPack);
  const auto handBefore = g.hands[1];
  const auto packBefore = g.tablePack;
  script(t, {[&g] {
           EXPECT_TRUE(g.LblOK.visible);
           EXPECT_EQ(g.phase, kExchangePhase);
           LblOK_Click(g);
         }});
  Task<> task = showPackAndExchange(g, 1);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_FALSE(g.LblOK.visible);
  EXPECT_EQ(g.hands[1], handBefore);
  EXPECT_EQ(g.tablePack, packBefore);
  EXPECT_EQ(t.table.beeps, 0);
  expectSteppedPiles(t, "nothing lifted");
  // The gather slides each row's last card one unit per pause of 0.05.
  int steps = 0;
  for (double tempo : pauseTempi(t)) steps += std::abs(tempo - 0.05) < 1e-9;
  EXPECT_EQ(steps, int(std::ceil(4 * g.cardWidth)) + int(std::ceil(2 * g.cardWidth)));
}

TEST(UserExchange, AMismatchBeepsAndChangesNothingThenAMatchingSelectionSucceeds) {
  TestGame t;
  Game& g = t.game;
  dealFixed(g, 2, kSixLow, kHighPack);
  const auto handBefore = g.hands[1];
  const auto packBefore = g.tablePack;
  const int h1 = g.hands[1][1], h2 = g.hands[1][2], p3 = g.tablePack[3];
  script(t, {[&] {
               lift(g, h1);
               lift(g, h2);
               lift(g, p3);
               LblOK_Click(g);
             },
             [&] {
               EXPECT_EQ(t.table.beeps, 1);
               // The "OK" that was refused flashes.
               EXPECT_EQ(
                   t.table.flashedAreas,
                   (std::vector<std::array<double, 4>>{{g.LblOK.left, g.LblOK.top, g.LblOK.width, g.LblOK.height}}));
               EXPECT_TRUE(g.LblOK.visible);
               EXPECT_EQ(g.hands[1], handBefore);
               EXPECT_EQ(g.tablePack, packBefore);
               EXPECT_EQ(Etichetta(g, p3), "M");  // still the pack's, so it can be lowered
               EXPECT_DOUBLE_EQ(g.carta[p3].top, packUpperY(g) - kLift);
               lower(g, h2);
               LblOK_Click(g);
             }});
  Task<> task = showPackAndExchange(g, 1);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_EQ(t.table.beeps, 1);
  EXPECT_FALSE(g.LblOK.visible);
  EXPECT_EQ(g.hands[1][1], p3);
  EXPECT_EQ(g.hands[1][2], h2);
  EXPECT_EQ(g.tablePack[3], h1);
  EXPECT_EQ(Etichetta(g, p3), "1");
  EXPECT_EQ(Etichetta(g, h1), "1");
}

TEST(UserExchange, TheIthLiftedHandCardGoesToTheIthLiftedPackCardsPlace) {
  TestGame t;
  Game& g = t.game;
  dealFixed(g, 1, kSixLow, kHighPack);  // the user deals: both rows may be taken
  const auto handBefore = g.hands[1];
  const auto packBefore = g.tablePack;
  script(t, {[&g] {
           for (int k : {6, 4, 1}) lift(g, g.tablePack[k]);
           for (int s : {11, 2, 7}) lift(g, g.hands[1][s]);
           LblOK_Click(g);
         }});
  Task<> task = showPackAndExchange(g, 1);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  auto handWanted = handBefore;
  auto packWanted = packBefore;
  for (auto [s, k] : {std::pair{2, 1}, std::pair{7, 4}, std::pair{11, 6}}) {
    handWanted[s] = packBefore[k];
    packWanted[k] = handBefore[s];
    EXPECT_EQ(Etichetta(g, packBefore[k]), "1");
    EXPECT_DOUBLE_EQ(g.carta[packBefore[k]].top, userRowY(g));  // back in the row
    EXPECT_DOUBLE_EQ(g.carta[packBefore[k]].left, slotX(g, s));
  }
  EXPECT_EQ(g.hands[1], handWanted);
  EXPECT_EQ(g.tablePack, packWanted);
  EXPECT_EQ(g.selectedCount, 3);
  // After the pack's eight pauses of 1: one pause of 3 per pair, then 4, then the closing's 5.
  const std::vector<double> tempi = pauseTempi(t);
  ASSERT_GE(tempi.size(), 13u);
  EXPECT_EQ(std::vector<double>(tempi.begin() + 8, tempi.begin() + 13), (std::vector<double>{3, 3, 3, 4, 5}));
  expectSteppedPiles(t, "three pairs");
}

TEST(UserExchange, ClicksTakeOnlyTheUsersShareAndARefusedOkLeavesEveryCardLowerable) {
  TestGame t;
  Game& g = t.game;
  dealFixed(g, 2, kSixLow, kHighPack);  // the computer deals: the lower row is not the user's
  g.carta[g.tablePack[2]].mark = "2";   // a card the computer has discarded
  const auto packBefore = g.tablePack;
  const int h1 = g.hands[1][1], h2 = g.hands[1][2];
  auto packLifted = [&g](int k) { return std::abs(g.carta[g.tablePack[k]].top - packRowY(g, k)) > 5; };
  script(t, {[&] {
               for (int k : {6, 7, 8}) clickPackCell(g, k);
               EXPECT_EQ(t.table.beeps, 0);
               for (int k : {6, 7, 8}) EXPECT_FALSE(packLifted(k)) << k;
               clickPackCell(g, 2);
               EXPECT_EQ(t.table.beeps, 1);
               EXPECT_FALSE(packLifted(2));
               clickPackCell(g, 1);
               clickUserSlot(g, 1);
               clickUserSlot(g, 2);
               EXPECT_TRUE(packLifted(1));
               LblOK_Click(g);  // two hand cards, one pack card
             },
             [&] {
               EXPECT_EQ(t.table.beeps, 2);
               EXPECT_EQ(g.tablePack, packBefore);
               clickPackCell(g, 1);  // lowered again
               EXPECT_FALSE(packLifted(1));
               clickPackCell(g, 3);
               clickPackCell(g, 4);
               LblOK_Click(g);
             }});
  Task<> task = showPackAndExchange(g, 1);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_EQ(t.table.beeps, 2);
  EXPECT_EQ(g.hands[1][1], packBefore[3]);
  EXPECT_EQ(g.hands[1][2], packBefore[4]);
  EXPECT_EQ(g.tablePack[1], packBefore[1]);
  EXPECT_EQ(g.tablePack[3], h1);
  EXPECT_EQ(g.tablePack[4], h2);
  expectSteppedPiles(t, "after clicks");
}

}  // namespace
}  // namespace rov::test
