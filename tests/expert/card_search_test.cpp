// The card search on the program's one engine: the hint or the demo may ask the
// same engine for another decision while the computer's search waits between
// two samples, and the computer's card must stay the one it would choose alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "expert/card_search.h"

namespace rov::expert {
namespace {

// A fresh deal, `seat` leading its first trick: the hidden hand is sampled from 20 cards.
Knowledge firstLead(std::uint64_t seed, int seat) {
  std::array<CardId, 32> pack{};
  std::iota(pack.begin(), pack.end(), CardId{1});
  std::mt19937_64 shuffle(seed);
  std::shuffle(pack.begin(), pack.end(), shuffle);
  HandRow mine{}, theirs{};
  for (int s = 1; s <= 12; ++s) {
    mine[s] = static_cast<std::uint8_t>(pack[s - 1]);
    theirs[s] = static_cast<std::uint8_t>(pack[11 + s]);
  }
  return knowledgeOf(seat, seat, mine, theirs, Seen{}, 0, 0, 0, MatchState{});
}

TEST(ExpertCardSearch, AnotherDecisionBetweenStepsLeavesTheCardAsAlone) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    const Knowledge k = firstLead(seed, 2);
    Expert alone(1);
    alone.reseed(seed);
    CardSearch quiet(alone, k);
    while (quiet.step()) {
    }

    Expert shared(1);
    shared.reseed(seed);
    CardSearch waiting(shared, k);
    int steps = 0;
    while (waiting.step()) {
      ASSERT_LT(++steps, 100);
      if (steps == 1) {  // the hint's own decision
        shared.reseed(seed * 31);
        shared.chooseCard(firstLead(seed + 100, 1));
      }
    }
    EXPECT_EQ(waiting.best(), quiet.best()) << "seed " << seed;
    EXPECT_TRUE(holds(k.mine, waiting.best()));
  }
}

}  // namespace
}  // namespace rov::expert
