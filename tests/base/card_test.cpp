// The card model and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/card.h"
#include "base/shuffle.h"

namespace rov {
namespace {

TEST(Card, DecodesEveryCard) {
  // For each suit the eight cards in numbering order: rank, value.
  const int ranks[8] = {1, 7, 8, 9, 10, 11, 12, 13};
  const int values[8] = {11, 7, 8, 9, 10, 10, 10, 10};
  for (int c = 1; c <= 32; ++c) {
    const int k = (c - 1) % 8;
    SCOPED_TRACE(c);
    EXPECT_EQ(ValCarta(c), ranks[k]);
    EXPECT_EQ(Seme(c), (c - 1) / 8 + 1);
    EXPECT_EQ(Val_Card(c), values[k]);
    EXPECT_EQ(cardOf(ranks[k], (c - 1) / 8 + 1), c);
  }
  EXPECT_EQ(identityCode(1), "010111");
  EXPECT_EQ(identityCode(2), "070107");
  EXPECT_EQ(identityCode(8), "130110");
  EXPECT_EQ(identityCode(9), "010211");
  EXPECT_EQ(identityCode(32), "130410");
  EXPECT_EQ(ValCarta(0) + Seme(0) + Val_Card(0), 0);
}

TEST(Card, StrengthIsValueThenRank) {
  // Within a suit from weakest to strongest: Seven, Eight, Nine, Ten, Jack, Queen, King, Ace.
  const int order[8] = {2, 3, 4, 5, 6, 7, 8, 1};
  for (int i = 0; i + 1 < 8; ++i) {
    EXPECT_TRUE(weaker(order[i], order[i + 1])) << order[i] << " vs " << order[i + 1];
    EXPECT_FALSE(weaker(order[i + 1], order[i]));
  }
}

// Draws from a scripted list of numbers in [0, 1).
class ListRandom final : public RandomSource {
 public:
  std::vector<double> values;
  std::size_t next = 0;
  void reseed() override {}
  double uniform() override { return values.at(next++); }
};

// The words a set's box is written with ("Tris of Eight"): each rank in English.
TEST(Card, RanksAreNamedInEnglish) {
  const std::pair<int, const char*> cases[] = {{1, "Aces"}, {7, "Seven"}, {8, "Eight"},  {9, "Nine"},
                                               {10, "Ten"}, {11, "Jack"}, {12, "Queen"}, {13, "King"}};
  for (const auto& [rank, word] : cases) EXPECT_EQ(rankNames[rank], word) << rank;
}

TEST(Shuffle, RedrawsZeroAndTakenEntries) {
  ListRandom r;
  // First draw 0 (r = 0), then card 5, then 5 again (taken), then the rest in order.
  r.values = {0.0, 5.5 / 33, 5.5 / 33};
  for (int c = 1; c <= 32; ++c)
    if (c != 5) r.values.push_back((c + 0.5) / 33);
  Pack deck{}, work{};
  Mescola(deck, work, r);
  EXPECT_EQ(deck[1], 5);
  EXPECT_EQ(deck[2], 1);
  EXPECT_EQ(deck[32], 32);
  EXPECT_EQ(r.next, r.values.size());  // no draw was skipped
  EXPECT_TRUE(std::all_of(work.begin() + 1, work.end(), [](int v) { return v == 0; }));
}

TEST(Shuffle, GivesEachCardOnceAndAFixedSeedAFixedPack) {
  SeededRandom r(20261218);
  Pack deck{}, work{};
  Mescola(deck, work, r);
  std::set<int> cards(deck.begin() + 1, deck.end());
  EXPECT_EQ(cards.size(), 32u);
  EXPECT_EQ(*cards.begin(), 1);
  EXPECT_EQ(*cards.rbegin(), 32);
  // Golden: the pack this seed has always given.
  const Pack golden = {0,  11, 8, 18, 15, 4,  30, 6,  32, 23, 16, 17, 24, 21, 27, 1, 20,
                       26, 5,  3, 2,  12, 28, 7,  22, 25, 9,  10, 19, 14, 13, 29, 31};
  EXPECT_EQ(deck, golden);
}

TEST(Shuffle, TheClockSourceDiffersBetweenShufflesInOneSecond) {
  ClockRandom r;
  Pack a{}, b{}, work{};
  Mescola(a, work, r);
  Mescola(b, work, r);
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace rov
