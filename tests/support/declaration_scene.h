// A declaration scene: fixed hands on a laid-out table, the two turns run on the
// virtual clock, and a script of the user's attempts at the declaration list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "declarations/declaration_turns.h"
#include "declarations/user_input.h"
#include "exchange/exchange.h"
#include "exchange/fixed_table.h"
#include "support/auto_player.h"

namespace rov::test {

// The given hands, the pack holding the eight cards left over.
inline void dealHands(Game& g, int dealer, const std::vector<int>& computer, const std::vector<int>& user) {
  std::vector<int> pack;
  for (int c = 1; c <= kCards; ++c)
    if (std::count(computer.begin(), computer.end(), c) + std::count(user.begin(), user.end(), c) == 0)
      pack.push_back(c);
  dealFixed(g, dealer, computer, pack, user);
  for (int p = 1; p <= 2; ++p) g.TxtPlayer[p].text = g.TxtPoint[p].text = "";
  for (int i = 0; i < 8; ++i) g.List1.entries[i] = std::string(declarationWords[i + 1]);
  g.List1.selected = 0;
  g.phase = kDealPhase;
}

// Both turns of the hand, the dealer's adversary first.
inline Task<> bothTurns(Game& g) {
  const int first = g.turnPlayer, second = g.dealer;
  Dichiaro(g, first);
  co_await Decido_Dichiarazione(g, first);
  Dichiaro(g, second);
  co_await Decido_Dichiarazione(g, second);
}

// One turn alone.
inline Task<> oneTurn(Game& g, int Trn) {
  Dichiaro(g, Trn);
  co_await Decido_Dichiarazione(g, Trn);
}

using D = Declaration;

// One go at the list: exactly these cards raised, then this declaration (D::None: no entry selected).
struct Attempt {
  std::vector<int> raised;
  int code;
};

// Plays the attempts in order whenever the list waits; an exchange is confirmed
// with no card lifted. `onList` is told of every showing of the list.
struct Script {
  std::shared_ptr<std::deque<Attempt>> left = std::make_shared<std::deque<Attempt>>();
  std::shared_ptr<int> listShowings = std::make_shared<int>(0);
  std::shared_ptr<std::vector<std::vector<int>>> rowTopsAtList = std::make_shared<std::vector<std::vector<int>>>();

  void play(TestGame& t, std::vector<Attempt> attempts) {
    left->assign(attempts.begin(), attempts.end());
    auto queue = left;
    auto showings = listShowings;
    auto tops = rowTopsAtList;
    bool fresh = true;
    t.waiter.actor = [&t, queue, showings, tops, fresh]() mutable {
      Game& g = t.game;
      if (g.LblOK.visible) {
        LblOK_Click(g);
        return true;
      }
      if (!listShown(g) || queue->empty()) return false;
      if (fresh) {  // the first action at this showing of the list
        ++*showings;
        std::vector<int> lifted;
        for (int s = 1; s <= 12; ++s)
          if (liesLifted(g, g.hands[1][s], userRowY(g))) lifted.push_back(g.hands[1][s]);
        tops->push_back(lifted);
      }
      const Attempt a = queue->front();
      if (a.code == D::None) {
        g.List1.selected = -1;
        List1_MouseDown(g, -1);
      } else {
        raiseThenChoose(g, a.raised, a.code);
      }
      fresh = !listShown(g);
      if (fresh) queue->pop_front();
      return true;
    };
  }
  bool done() const { return left->empty(); }
};

// The cards laid face up in the computer's row at some moment of the run.
inline std::set<int> shownComputerCards(const SeenCards& seen) { return seen.atTop(kComputerRowY); }

// What the boxes and the honours show once the turns are over.
struct Boxes {
  int honors1, honors2;
  std::string player1, point1, point2;
  int beeps;
};

// A scene run to its end: the user deals the hands, `before` sets what stands declared
// already, and `turns` runs with the user making the attempts at the list.
struct DeclarationRun {
  DeclarationRun(const std::vector<int>& computer, const std::vector<int>& user, const std::vector<Attempt>& attempts,
                 const std::function<Task<>(Game&)>& turns, const std::function<void(Game&)>& before = {}) {
    dealHands(t.game, 1, computer, user);
    if (before) before(t.game);
    script.play(t, attempts);
    seen.watch(t);
    Task<> task = turns(t.game);
    outcome = t.waiter.run(task);
  }
  void expectEnded(const char* name) const {
    EXPECT_EQ(outcome, VirtualWaiter::Outcome::Finished) << name << ": " << t.waiter.stallReason;
    EXPECT_TRUE(script.done()) << name << ": attempts left over";
  }
  void expectBoxes(const Boxes& b, const char* name) const {
    const Game& g = t.game;
    EXPECT_EQ(g.honorPoints[1], b.honors1) << name;
    EXPECT_EQ(g.honorPoints[2], b.honors2) << name;
    EXPECT_EQ(g.TxtPlayer[1].text, b.player1) << name;
    EXPECT_EQ(g.TxtPoint[1].text, b.point1) << name;
    EXPECT_EQ(g.TxtPoint[2].text, b.point2) << name;
    EXPECT_EQ(t.table.beeps, b.beeps) << name;
    // A refusal is seen too: the chosen entry flashes, or the shown cards do, back in the row.
    EXPECT_EQ(t.table.flashedEntries.size() + (t.table.flashedAreas.empty() ? 0 : 1), std::size_t(b.beeps)) << name;
    for (const auto& a : t.table.flashedAreas) EXPECT_DOUBLE_EQ(a[1], userRowY(g)) << name;
  }
  // Each refused answer put the raised cards back into the row before the list came again.
  void expectCardsBackAfterRefusals(int refusals, const char* name) const {
    if (!refusals) return;
    ASSERT_EQ(script.rowTopsAtList->size(), std::size_t(refusals + 1)) << name;
    EXPECT_TRUE(script.rowTopsAtList->back().empty()) << name;
  }

  TestGame t;
  Script script;
  SeenCards seen;
  VirtualWaiter::Outcome outcome{};
};

inline int countTempo(const TestGame& t, double tempo) {
  const auto tempi = pauseTempi(t);
  return static_cast<int>(
      std::count_if(tempi.begin(), tempi.end(), [tempo](double x) { return std::abs(x - tempo) < 1e-9; }));
}

}  // namespace rov::test
