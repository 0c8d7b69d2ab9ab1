// The exact solver against a plain search of every line of play, on endings
// of up to four tricks whose trick counts are known, and on random ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "expert/rule_tables.h"
#include "expert/solver.h"

namespace rov::expert {
namespace {

// Every card the leader may lead, every answer the rules allow: the most tricks
// the leader can be sure of. No grouping, no table.
int plainSearch(CardSet leader, CardSet follower) {
  if (!leader) return 0;
  int best = -1;
  forEach(leader, [&](CardId c) {
    int worst = 99;
    forEach(legalReplies(follower, c), [&](CardId r) {
      const int taken = trickWinnerOf(1, c, r) == 1 ? 1 : 0;
      worst = std::min(worst, taken + plainSearch(leader & ~bitOf(c), follower & ~bitOf(r)));
    });
    best = std::max(best, worst);
  });
  return best;
}

CardSet cards(std::initializer_list<std::pair<int, int>> rankSuit) {
  CardSet s = 0;
  for (auto [rank, suit] : rankSuit) s |= bitOf(cardOf(rank, suit));
  return s;
}

TEST(ExpertSolver, TakesTheKnownTricksOfSmallEndings) {
  const int H = Hearts, D = Diamonds, C = Clubs, S = Spades;
  struct Ending {
    CardSet leader, follower;
    int tricks;  // the leader's, with both playing perfectly
  };
  const Ending endings[] = {
      {cards({{1, H}}), cards({{7, H}}), 1},
      {cards({{7, H}}), cards({{1, H}}), 0},
      {cards({{7, H}}), cards({{1, D}}), 1},    // an Ace of another suit never wins
      {cards({{10, H}}), cards({{13, H}}), 0},  // equal value: the King's rank wins
      {cards({{13, H}}), cards({{10, H}}), 1},
      {cards({{1, H}, {7, S}}), cards({{13, H}, {1, S}}), 1},
      {cards({{7, H}, {8, H}}), cards({{9, H}, {7, D}}), 1},
      {cards({{1, H}, {13, H}, {7, C}}), cards({{12, H}, {8, H}, {1, C}}), 2},
      {cards({{10, H}, {9, H}, {1, C}}), cards({{11, H}, {7, D}, {8, C}}), 2},
      {cards({{1, H}, {10, H}, {7, S}, {8, S}}), cards({{13, H}, {9, H}, {1, S}, {7, D}}), 2},
      {cards({{7, H}, {7, D}, {7, C}, {7, S}}), cards({{1, H}, {1, D}, {1, C}, {1, S}}), 0},
      {cards({{12, H}, {11, D}, {9, C}, {8, C}}), cards({{13, H}, {10, D}, {10, C}, {7, S}}), 2},
      {cards({{1, D}, {13, D}, {12, D}, {11, D}}), cards({{10, D}, {9, D}, {8, D}, {1, H}}), 4},
  };
  Solver solver(10);
  for (const Ending& e : endings) {
    EXPECT_EQ(plainSearch(e.leader, e.follower), e.tricks);
    EXPECT_EQ(solver.leaderTricks(e.leader, e.follower), e.tricks);
  }
}

TEST(ExpertSolver, AgreesWithThePlainSearchOnRandomEndings) {
  std::mt19937_64 random(11);
  Solver solver(12);  // small, so entries are overwritten and reused across endings
  for (int i = 0; i < 1500; ++i) {
    const int n = 1 + i % 5;
    std::array<CardId, 32> pack{};
    for (int c = 0; c < 32; ++c) pack[c] = c + 1;
    std::shuffle(pack.begin(), pack.end(), random);
    CardSet leader = 0, follower = 0;
    for (int j = 0; j < n; ++j) {
      leader |= bitOf(pack[j]);
      follower |= bitOf(pack[n + j]);
    }
    ASSERT_EQ(solver.leaderTricks(leader, follower), plainSearch(leader, follower)) << i;
    const CardId led = pack[0];
    int worst = 99;
    forEach(legalReplies(follower, led), [&](CardId r) {
      worst = std::min(
          worst, (trickWinnerOf(1, led, r) == 1 ? 1 : 0) + plainSearch(leader & ~bitOf(led), follower & ~bitOf(r)));
    });
    ASSERT_EQ(solver.leaderTricksAfterLead(leader & ~bitOf(led), follower, led), worst) << i;
  }
}

// A table word tells its position from every other of its bucket: a crowded table, whose
// words are overwritten all the time, gives the same tricks as a roomy one on whole deals.
TEST(ExpertSolver, CrowdedTableAgreesWithRoomyOne) {
  std::mt19937_64 random(29);
  Solver crowded(13), roomy(20);
  for (int i = 0; i < 60; ++i) {
    std::array<CardId, 32> pack{};
    for (int c = 0; c < 32; ++c) pack[c] = c + 1;
    std::shuffle(pack.begin(), pack.end(), random);
    CardSet leader = 0, follower = 0;
    for (int j = 0; j < 12; ++j) {
      leader |= bitOf(pack[j]);
      follower |= bitOf(pack[12 + j]);
    }
    ASSERT_EQ(crowded.leaderTricks(leader, follower), roomy.leaderTricks(leader, follower)) << i;
    const CardId led = firstOf(leader);
    ASSERT_EQ(crowded.leaderTricksAfterLead(leader & ~bitOf(led), follower, led),
              roomy.leaderTricksAfterLead(leader & ~bitOf(led), follower, led))
        << i;
  }
}

TEST(ExpertSolver, RuleTablesFollowTheGamesRules) {
  const RuleTables& t = ruleTables();
  // The grouping of neighbouring cards is sound only while strength alone decides a trick.
  EXPECT_TRUE(t.strengthDecidesTricks);
  EXPECT_EQ(t.strength[cardOf(1, Hearts)], 7);  // the Ace is the strongest of its suit
  EXPECT_EQ(t.strength[cardOf(7, Hearts)], 0);
  EXPECT_EQ(t.strength[cardOf(13, Hearts)], 6);
  // Following suit: a card of the led suit when the hand holds one, any card otherwise.
  const CardSet hand = cards({{7, Hearts}, {1, Spades}, {10, Clubs}});
  EXPECT_EQ(legalReplies(hand, cardOf(12, Hearts)), cards({{7, Hearts}}));
  EXPECT_EQ(legalReplies(hand, cardOf(12, Diamonds)), hand);
  // The search's tables say what the game's mayPlay says, hand by hand.
  std::mt19937_64 random(4);
  for (int i = 0; i < 2000; ++i) {
    const CardSet h = static_cast<CardSet>(random()) & static_cast<CardSet>(random());
    const CardId led = 1 + static_cast<CardId>(random() % 32);
    if (countOf(h) > 12 || holds(h, led)) continue;
    ASSERT_EQ(repliesByTable(h, led), legalReplies(h, led)) << h << " " << led;
  }
}

}  // namespace
}  // namespace rov::expert
