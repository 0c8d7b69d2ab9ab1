// The last trick the table can show: recorded as each trick is taken, the two cards of
// that very trick, twelve times a hand, and gone at the next deal.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace rov::test {
namespace {

TEST(LastTrick, IsEachTrickAsItIsTakenAndGoesAtTheNextDeal) {
  TestGame t(4);
  t.useAutoPlayer();
  Game& g = t.game;
  std::array<std::uint8_t, 3> seen{};
  int changes = 0, hands = 0;
  t.waiter.onSuspend = [&] {
    if (g.phase == kDealPhase && g.lastTrick != std::array<std::uint8_t, 3>{}) ADD_FAILURE() << "kept into the deal";
    if (g.lastTrick == seen) return;
    seen = g.lastTrick;
    if (seen == std::array<std::uint8_t, 3>{}) {  // a new hand
      EXPECT_EQ(changes, 12) << "hand " << hands;
      changes = 0;
      ++hands;
      return;
    }
    ++changes;
    EXPECT_EQ(g.lastTrick, g.trickCards) << "not the trick just taken";
  };
  EXPECT_EQ(t.run([&] { return hands == 3; }, 400), VirtualWaiter::Outcome::Stopped) << t.waiter.stallReason;
}

}  // namespace
}  // namespace rov::test
