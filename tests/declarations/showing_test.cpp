// Showing declared cards: which of the computer's cards are laid face up, and the pauses.
#include <gtest/gtest.h>

#include <functional>

#include "declarations/showing.h"
#include "exchange/fixed_table.h"

namespace rov::test {
namespace {

// Diamonds Ten to King, two Tens more, Hearts Jack and Spades King among low cards.
const std::vector<int> kComputer = {card(Ten, 2),   card(Jack, 2),  card(Queen, 2), card(King, 2),
                                    card(Ten, 1),   card(Ten, 3),   card(Jack, 1),  card(King, 4),
                                    card(Seven, 3), card(Eight, 3), card(Nine, 4),  card(Seven, 4)};
const std::vector<int> kPack = {card(Ace, 1),   card(Ace, 2),   card(Ace, 3),  card(Ace, 4),
                                card(Seven, 1), card(Eight, 1), card(Nine, 1), card(Queen, 1)};

std::set<int> shownInComputerRow(TestGame& t, Task<>& task) {
  SeenCards seen;
  seen.watch(t);
  t.waiter.run(task);
  return seen.atTop(kComputerRowY);
}

TEST(Showing, ComputerCardsOfTheCombinationAndNothingElse) {
  struct Case {
    const char* name;
    std::vector<int> computer;
    std::function<Task<>(Game&)> show;
    std::set<int> shown;
  };
  auto tens = [](Game& g) { return Scopro_Tris(g, card(Ten, 2)); };
  std::vector<int> fourTens = kComputer;
  fourTens.back() = card(Ten, 4);
  const Case cases[] = {
      {"straight Jack to King of Diamonds",
       kComputer,
       [](Game& g) { return Scopro_Scala(g, 2, 3, card(King, 2)); },
       {card(Jack, 2), card(Queen, 2), card(King, 2)}},
      {"tris of Tens", kComputer, tens, {card(Ten, 1), card(Ten, 2), card(Ten, 3)}},
      {"poker of Tens", fourTens, tens, {card(Ten, 1), card(Ten, 2), card(Ten, 3), card(Ten, 4)}},
      {"suit of Clubs",
       kComputer,
       [](Game& g) { return Scopro_Seme(g, 3); },
       {card(Ten, 3), card(Seven, 3), card(Eight, 3)}},
  };
  for (const Case& c : cases) {
    TestGame t;
    dealFixed(t.game, 1, c.computer, kPack);
    Task<> task = c.show(t.game);
    EXPECT_EQ(shownInComputerRow(t, task), c.shown) << c.name;
    for (int s = 1; s <= 12; ++s) {  // each shown card lies at its own slot
      const int cd = t.game.hands[2][s];
      if (c.shown.count(cd)) {
        EXPECT_EQ(t.table.cardAt(slotX(t.game, s) + 1, kComputerRowY + 1), cd) << c.name;
      }
    }
  }
}

TEST(Showing, TheWholeHandIsShownFasterAtHigherSpeedsButThePackIsNot) {
  for (int rate : {1, 3}) {
    TestGame t;
    t.game.gameRate = static_cast<std::uint8_t>(rate);
    t.game.pauseDivisor = pauseDivisorFor(rate);
    dealFixed(t.game, 1, kComputer, kPack);
    Task<> all = Scopro_Tutte(t.game);
    EXPECT_EQ(shownInComputerRow(t, all).size(), 12u);
    EXPECT_EQ(pauseTempi(t), std::vector<double>(12, 1.0 / rate)) << "rate " << rate;

    TestGame p;  // a waiter runs one task
    p.game.gameRate = static_cast<std::uint8_t>(rate);
    p.game.pauseDivisor = pauseDivisorFor(rate);
    dealFixed(p.game, 1, kComputer, kPack);
    Task<> pack = Scopro_Mazzo(p.game);
    p.waiter.run(pack);
    EXPECT_EQ(pauseTempi(p), std::vector<double>(8, 1.0)) << "rate " << rate;
  }
}

TEST(Showing, ThePackLiesFaceUpInItsTwoRowsWithTheWhiteLines) {
  TestGame t;
  Game& g = t.game;
  dealFixed(g, 1, kComputer, kPack);
  Task<> task = Scopro_Mazzo(g);
  t.waiter.run(task);
  const double px = packLeft(g), w = g.cardWidth, h = g.cardHeight;
  for (int k = 1; k <= 8; ++k) {
    const double x = px + (k <= 5 ? k - 1 : k - 6) * w, y = k <= 5 ? packUpperY(g) : packLowerY(g);
    EXPECT_EQ(t.table.cardAt(x + 1, y + 1), g.tablePack[k]) << k;
    EXPECT_DOUBLE_EQ(g.carta[g.tablePack[k]].left, x);
  }
  std::vector<std::pair<double, double>> lines;
  for (const DrawOp& op : t.table.drawing.ops())
    if (op.kind == DrawOp::Line && op.colour == kWhite) lines.push_back({op.x1, op.y1});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].first, px + 5 * w);
  EXPECT_DOUBLE_EQ(lines[0].second, packUpperY(g) + h);
  EXPECT_DOUBLE_EQ(lines[1].first, px + 3 * w);
  EXPECT_DOUBLE_EQ(lines[1].second, packLowerY(g) + h);
}

}  // namespace
}  // namespace rov::test
