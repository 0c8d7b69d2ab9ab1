// A table laid out as the dealer choice leaves it, with fixed hands and a fixed
// pack, for the tests of the showing and of the exchange.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "base/card_drawing.h"
#include "deal/deal.h"
#include "declarations/showing.h"
#include "exchange/exchange.h"
#include "support/test_game.h"

namespace rov::test {

inline int card(int rank, int suit) { return cardOf(rank, suit); }

inline void layOutTable(Game& g) {
  g.cardWidth = static_cast<float>(g.twipsToUnitsX(816) * 1.1);
  g.cardHeight = static_cast<float>(g.twipsToUnitsY(1320) * 1.1);
  g.testo.width = 131 * 1.1;
  g.testo.left = 2 * g.centerX - g.testo.width - 2;
  g.LblOK.width = g.twipsToUnitsX(372);
  g.LblOK.height = g.twipsToUnitsY(288);
  g.LblOK.left = g.centerX + 6.5 * g.cardWidth;
  g.LblOK.top = 600 - 10 - g.cardHeight / 2 - g.LblOK.height / 2;
}

// A deal for the tricks: the computer holds the Ace of Hearts, the Clubs and low Spades, the
// pack the high Spades and low Hearts and Diamonds; the user, the twelve left, holds Hearts
// and Diamonds among them.
inline const std::vector<int> kTrickComputer = {card(Ace, 1), card(Seven, 3), card(Eight, 3), card(Nine, 3),
                                                card(Ten, 3), card(Jack, 3),  card(Queen, 3), card(King, 3),
                                                card(Ace, 3), card(Seven, 4), card(Eight, 4), card(Nine, 4)};
inline const std::vector<int> kTrickPack = {card(Ten, 4), card(Jack, 4),  card(Queen, 4), card(King, 4),
                                            card(Ace, 4), card(Seven, 1), card(Eight, 1), card(Seven, 2)};

// Deals the computer's twelve cards and the pack's eight; the user gets the given
// twelve, or the twelve cards left. Both hands are sorted, the user's drawn face up,
// the computer's and the pack face down.
inline void dealFixed(Game& g, int dealer, const std::vector<int>& computer, const std::vector<int>& pack,
                      std::vector<int> user = {}) {
  ASSERT_EQ(computer.size(), 12u);
  ASSERT_EQ(pack.size(), 8u);
  if (user.empty()) {
    for (int c = 1; c <= kCards; ++c)
      if (std::count(computer.begin(), computer.end(), c) + std::count(pack.begin(), pack.end(), c) == 0)
        user.push_back(c);
  }
  ASSERT_EQ(user.size(), 12u);
  layOutTable(g);
  g.dealer = static_cast<std::uint8_t>(dealer);
  g.turnPlayer = g.trickLeader = static_cast<std::uint8_t>(3 - dealer);
  for (int s = 1; s <= 12; ++s) {
    g.hands[1][s] = static_cast<std::uint8_t>(user[s - 1]);
    g.hands[2][s] = static_cast<std::uint8_t>(computer[s - 1]);
    g.carta[user[s - 1]].mark = "1";
    g.carta[computer[s - 1]].mark = "2";
  }
  for (int k = 1; k <= 8; ++k) {
    g.tablePack[k] = static_cast<std::uint8_t>(pack[k - 1]);
    g.carta[pack[k - 1]].mark = k <= 5 ? "M" : "m";
  }
  OrdMieCarte(g, 1);
  OrdMieCarte(g, 2);
  g.inputLocked = 0;
  Ridisegno_Carte(g);
  Ridisegno_Dorsi(g);
  for (int k = 1; k <= 8; ++k)
    g.table.drawBack(packLeft(g) + (k <= 5 ? k - 1 : k - 6) * g.cardWidth, k <= 5 ? packUpperY(g) : packLowerY(g),
                     g.cardWidth, g.cardHeight);
}

// Every card face that was on the table at some suspension of the game, with the
// (rounded) corner it lay at: what the user got to see.
struct SeenCards {
  std::set<std::tuple<int, int, int>> seen;
  void watch(TestGame& t) {
    t.waiter.onSuspend = [this, &t] {
      for (const DrawOp& op : t.table.drawing.ops())
        if (op.kind == DrawOp::Card) seen.insert({op.card, int(std::lround(op.x1)), int(std::lround(op.y1))});
    };
  }
  bool at(int c, double x, double y) const { return seen.count({c, int(std::lround(x)), int(std::lround(y))}) > 0; }
  // The cards seen with their top at y.
  std::set<int> atTop(double y) const {
    std::set<int> cards;
    for (auto [c, x, top] : seen)
      if (top == int(std::lround(y))) cards.insert(c);
    return cards;
  }
};

// What the declaration does after a "White": the pack face up, then the exchange.
inline Task<> showPackAndExchange(Game& g, int Trn) {
  co_await Scopro_Mazzo(g);
  co_await Scambio_Carte(g, Trn);
}

// The user's actions, one at each wait.
inline void script(TestGame& t, std::deque<std::function<void()>> steps) {
  t.waiter.actor = [&t, queue = std::move(steps)]() mutable {
    if (queue.empty()) return false;
    auto step = std::move(queue.front());
    queue.pop_front();
    step();
    return true;
  };
}

// Pause lengths in the units of ritardo.
inline std::vector<double> pauseTempi(const TestGame& t) {
  std::vector<double> tempi;
  for (double s : t.waiter.pauses) tempi.push_back(s * t.game.pauseDivisor / 5.0);
  return tempi;
}

}  // namespace rov::test
