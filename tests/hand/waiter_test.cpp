// Pauses on the virtual clock, an animation's pace, the clearing points of the
// state, and the stack staying flat over long runs of pauses and hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/frame_pacer.h"
#include "hand/hand_driver.h"
#include "scoring/result.h"
#include "support/auto_player.h"
#include "support/test_game.h"

namespace rov::test {
namespace {

Task<> pauseOf(Game& g, double tempo) { co_await g.ritardo(tempo); }

TEST(Pause, LastsTempoTimesFiveOverTheDivisor) {
  struct Case {
    int rate;
    double tempo, seconds;
  };
  const Case cases[] = {{1, 4, 2.0},     {2, 4, 1.0}, {3, 4, 4.0 / 6},
                        {4, 4, 1.0 / 3}, {1, 1, 0.5}, {3, 1.0 / 3, 1.0 / 18}};
  for (const auto& c : cases) {
    TestGame t;
    t.game.gameRate = static_cast<std::uint8_t>(c.rate);
    t.game.pauseDivisor = pauseDivisorFor(c.rate);
    Task<> task = pauseOf(t.game, c.tempo);
    ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
    ASSERT_EQ(t.waiter.pauses.size(), 1u);
    EXPECT_NEAR(t.waiter.pauses[0], c.seconds, 1e-6) << "rate " << c.rate << " tempo " << c.tempo;
  }
}

// An animation of the given steps whose drawing takes `work` seconds a step: the
// virtual moment each step is drawn at.
Task<> animate(VirtualWaiter& w, int steps, double step, double work, std::vector<double>& drawnAt) {
  FramePacer frames(w, step);
  for (int k = 1; k <= steps; ++k) {
    if (frames.nextStep()) co_await frames.due();
    drawnAt.push_back(w.now);
    w.now += work;
  }
}

// Steps fall due on the clock from the animation's start whatever their drawing costs:
// none is drawn before it is due, each within a display frame after, and no more
// frames are waited for than a 60 Hz screen shows.
TEST(Animation, StepsKeepTheirDeadlinesAndTheScreensFrames) {
  constexpr double frame = 1.0 / 60;
  struct Case {
    int steps;
    double step, work;
    int frames;  // pauses taken
  };
  const Case cases[] = {
      {41, frame, 0, 41},     {41, frame, 0.005, 41},      // "Low": a step a frame
      {41, frame / 2, 0, 21}, {41, frame / 3, 0.001, 14},  // "Middle", "High": two, three a frame
      {10, frame, 0.030, 10},                              // drawing slower than the screen
  };
  for (const auto& c : cases) {
    VirtualWaiter w;
    w.now = 100;
    std::vector<double> drawnAt;
    Task<> task = animate(w, c.steps, c.step, c.work, drawnAt);
    ASSERT_EQ(w.run(task), VirtualWaiter::Outcome::Finished);
    SCOPED_TRACE(testing::Message() << c.steps << " steps of " << c.step << " s, drawn in " << c.work << " s");
    EXPECT_EQ(int(w.pauses.size()), c.frames);
    ASSERT_EQ(int(drawnAt.size()), c.steps);
    for (int k = 1; k <= c.steps; ++k) {
      const double due = 100 + k * c.step;
      EXPECT_GE(drawnAt[k - 1], due - 1e-9) << "step " << k;
      if (c.work < frame) {
        EXPECT_LT(drawnAt[k - 1], due + frame) << "step " << k;
      }
    }
    if (c.work < frame) {
      EXPECT_LT(drawnAt.back(), 100 + c.steps * c.step + frame);  // the asked length, to a frame
    }
  }
}

std::uintptr_t here() {
  volatile char c = 0;
  return reinterpret_cast<std::uintptr_t>(&c);
}

Task<> manyPauses(Game& g, int n) {
  for (int i = 0; i < n; ++i) co_await g.ritardo(0.001);
}

TEST(Waiter, AHundredThousandPausesKeepTheStackFlat) {
  TestGame t;
  t.waiter.recordPauses = false;
  std::uintptr_t lo = UINTPTR_MAX, hi = 0;
  long suspensions = 0;
  t.waiter.onSuspend = [&] {
    if (++suspensions == 1) return;  // the first comes from the start, a different path
    const auto a = here();
    lo = std::min(lo, a), hi = std::max(hi, a);
  };
  Task<> task = manyPauses(t.game, 100000);
  ASSERT_EQ(t.waiter.run(task), VirtualWaiter::Outcome::Finished);
  EXPECT_EQ(suspensions, 100000);
  EXPECT_EQ(hi - lo, 0u);
}

TEST(Waiter, AThousandHandsKeepTheStackFlat) {
  TestGame t(7);
  t.waiter.recordPauses = false;
  t.useAutoPlayer();
  std::uintptr_t firstDeepest = UINTPTR_MAX, laterDeepest = UINTPTR_MAX;
  int hands = 0;
  t.waiter.onSuspend = [&] {
    auto& deepest = hands < 100 ? firstDeepest : laterDeepest;
    deepest = std::min(deepest, here());  // the stack grows downwards
  };
  while (hands < 1000) {
    ASSERT_EQ(t.run([&] { return t.sheet.shows > hands; }), VirtualWaiter::Outcome::Stopped);
    ++hands;
  }
  EXPECT_GE(laterDeepest, firstDeepest);
}

// Whatever a hand leaves behind, the next deal starts clean: after "Continua", a
// new game, a new match or a replay, nothing of the hand before is left in what the
// rules read when the cards are dealt, and a replayed hand's total replaces the
// first play's in the game's score instead of adding to it.
TEST(StateClearing, EveryDealStartsCleanAndAReplayReplacesItsFirstPlay) {
  TestGame t(11);
  t.waiter.recordPauses = false;
  Game& g = t.game;
  int deals = 0, replays = 0, actions = 0;
  std::string phase;
  t.waiter.onSuspend = [&] {
    if (g.phase == kDealPhase && phase != kDealPhase) {
      ++deals;
      for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(::testing::Message() << "deal " << deals << ", player " << p);
        EXPECT_EQ(g.cardsTaken[p] + g.trickCards[p] + g.declarationCode[p] + g.declaredSum[p] + g.voidSuits[p], 0);
        EXPECT_EQ(g.shownCards[p], 0u);
        EXPECT_EQ(g.honorPoints[p], 0);
        EXPECT_EQ(g.trickPoints(p, g.handNumber), 0);
        for (int row = 1; row <= 8; ++row) EXPECT_EQ(g.handScores[p][row], 0) << "row " << row;
      }
    }
    phase = g.phase;
  };
  // The automatic player, but every third result is answered with "Ripeti ultima mano".
  std::array<std::int16_t, 3> before{};
  bool replaying = false;
  t.waiter.actor = [&] {
    if (t.sheet.visible && t.waiter.waitPending() && g.continueRequested == kFalse && g.replayRequested == kFalse &&
        g.newMatchRequested == kFalse) {
      if (replaying) {  // the replay's result: its total in place of the first play's
        for (int p = 1; p <= 2; ++p)
          EXPECT_EQ(g.gameScores[g.gameNumber][p], before[p] + g.handScores[p][8]) << "player " << p;
        replaying = false;
      } else if (++actions % 3 == 0 && t.sheet.enabled(ResultItem::Replay)) {
        for (int p = 1; p <= 2; ++p)
          before[p] = static_cast<std::int16_t>(g.gameScores[g.gameNumber][p] - g.handScores[p][8]);
        replaying = true;
        ++replays;
        return ripeti_mano_Click(g), true;
      }
    }
    return autoPlay(g, t.sheet);
  };
  ASSERT_EQ(t.run([&] { return deals >= 40; }, 400), VirtualWaiter::Outcome::Stopped) << t.waiter.stallReason;
  EXPECT_GE(replays, 5);
}

TEST(StateClearing, PassingTheDealAlternatesAndKeepsAnyHandNumber) {
  TestGame t;
  Game& g = t.game;
  g.dealer = 1;
  g.handNumber = 20;
  passTheDeal(g);
  EXPECT_EQ(g.dealer, 2);
  EXPECT_EQ(g.turnPlayer, 1);
  EXPECT_EQ(g.trickLeader, 1);
  EXPECT_EQ(g.handNumber, 21);
  g.trickPoints(1, 21) += 3;  // a 21st hand of one game has its column
  EXPECT_EQ(g.trickPoints.at(1, 21), 3);
  EXPECT_EQ(g.trickPoints.at(2, 40), 0);
}

}  // namespace
}  // namespace rov::test
