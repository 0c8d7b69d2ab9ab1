// Short duels: whole matches between the computer players run to their end by
// the game's rules (a move against them stops the match with an error), each side
// drawing from its own seed, and the margin's error taken over the duplicate pairs.
#include <gtest/gtest.h>

#include "duel/duel.h"

namespace rov::duel {
namespace {

TEST(Duel, PlaysWholeMatchesByTheRules) {
  const std::pair<Kind, Kind> pairings[] = {{Kind::Expert, Kind::Classic}, {Kind::FirstExpert, Kind::Expert}};
  for (const auto& [a, b] : pairings) {
    DuelSummary summary;
    for (int i = 0; i < 1; ++i) {
      MatchResult r;
      ASSERT_NO_THROW(r = duelMatch(a, b, 5, i)) << nameOf(a) << i;
      EXPECT_GE(r.hands, 2);  // two games at the least, 150 points each
      EXPECT_GE(r.pointsA + r.pointsB, 300);
      EXPECT_FALSE(r.decisionMsA.empty());
      EXPECT_EQ(r.decisionMsB.empty(), b == Kind::Classic);  // the Classic computer weighs nothing
      summary.add(r);
    }
    const std::string line = summary.line(a, b);
    EXPECT_EQ(line.rfind(std::string(nameOf(a)) + " won ", 0), 0u) << line;
    EXPECT_NE(line.find(" of 1 matches ("), std::string::npos) << line;
    EXPECT_NE(line.find("decisions: " + std::string(nameOf(a)) + " median "), std::string::npos) << line;
    EXPECT_NE(line.find("; " + std::string(nameOf(b)) + " median "), std::string::npos) << line;
  }
}

TEST(Duel, EachSideDrawsFromItsOwnSeedSoAMirrorIsNoCopyOfItsTwin) {
  // The same match again is the same match; but the twin, seats swapped, gives each kind
  // the other side's seed, so two Classic players do not merely swap every hand's points.
  const MatchResult first = duelMatch(Kind::Classic, Kind::Classic, 42, 0);
  const MatchResult again = duelMatch(Kind::Classic, Kind::Classic, 42, 0);
  EXPECT_EQ(first.pointsA, again.pointsA);
  EXPECT_EQ(first.hands, again.hands);
  int copies = 0;
  for (std::uint64_t seed = 40; seed < 44; ++seed) {
    const MatchResult a = duelMatch(Kind::Classic, Kind::Classic, seed, 0);
    const MatchResult twin = duelMatch(Kind::Classic, Kind::Classic, seed, 1);
    copies += a.hands == twin.hands && a.pointsA == twin.pointsB && a.pointsB == twin.pointsA;
  }
  EXPECT_LT(copies, 4);
}

TEST(Duel, TheMarginsErrorIsTakenOverTheDuplicatePairs) {
  auto match = [](long a, long b, int hands) {
    MatchResult r;
    r.pointsA = a;
    r.pointsB = b;
    r.hands = hands;
    return r;
  };
  struct Case {
    std::vector<MatchResult> matches;
    std::string text;
  };
  const Case cases[] = {
      // Every pair ahead by one point a hand: no spread, however the twins split it.
      {{match(300, 280, 10), match(250, 250, 10), match(400, 390, 5), match(100, 100, 5)},
       ", margin +1.00 \u00b1 0.00 points per hand"},
      // One pair +4 a hand, the other -4: the spread of the two pairs, not of the four matches.
      {{match(220, 200, 5), match(200, 180, 5), match(180, 200, 5), match(180, 200, 5)},
       ", margin +0.00 \u00b1 4.00 points per hand"},
  };
  for (const Case& c : cases) EXPECT_EQ(marginText(c.matches), c.text);
}

TEST(Duel, NamesItsPlayers) {
  EXPECT_EQ(kindNamed("expert"), Kind::Expert);
  EXPECT_EQ(kindNamed("expert-1"), Kind::FirstExpert);
  EXPECT_EQ(kindNamed("classic"), Kind::Classic);
  EXPECT_EQ(kindNamed("Expert"), std::nullopt);
}

}  // namespace
}  // namespace rov::duel
