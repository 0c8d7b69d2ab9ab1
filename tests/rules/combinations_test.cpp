// The hand combinations and their comparison rules, from fixed hands.
#include <gtest/gtest.h>

#include <vector>

#include "rules/combinations.h"
#include "rules/hand_sort.h"

namespace rov::test {
namespace {

struct C {
  int rank, suit;
};

// The twelve cards as a hand row, sorted as the deal sorts a hand.
HandRow handOf(const std::vector<C>& cards) {
  EXPECT_EQ(cards.size(), 12u);
  HandRow h{};
  for (std::size_t s = 1; s <= 12 && s <= cards.size(); ++s)
    h[s] = static_cast<std::uint8_t>(cardOf(cards[s - 1].rank, cards[s - 1].suit));
  sortHand(h);
  return h;
}

TEST(Combinations, WhiteTestFailsOnAnyJackQueenOrKing) {
  const std::vector<C> aceNoFace = {{Ace, 1},  {Ace, 2},  {Ace, 3},   {Ace, 4},   {Ten, 1},   {Ten, 2},
                                    {Nine, 1}, {Nine, 2}, {Eight, 1}, {Eight, 2}, {Seven, 1}, {Seven, 2}};
  struct Case {
    int replaced;  // rank put in place of the Seven of Diamonds, 0: none
    bool white;
  } cases[] = {{0, true}, {Jack, false}, {Queen, false}, {King, false}};
  for (const Case& c : cases) {
    std::vector<C> hand = aceNoFace;
    if (c.replaced) hand.back() = {c.replaced, 3};
    EXPECT_EQ(isWhite(handOf(hand)), c.white) << "rank " << c.replaced;
  }
}

TEST(Combinations, SuitTotalsSumPointValuesPerSuit) {
  const SuitTotals t = suitTotals(handOf({{Ace, 1},
                                          {King, 1},
                                          {Seven, 1},
                                          {Ten, 2},
                                          {Nine, 2},
                                          {Eight, 3},
                                          {Seven, 3},
                                          {Jack, 4},
                                          {Queen, 4},
                                          {King, 4},
                                          {Ace, 4},
                                          {Nine, 4}}));
  EXPECT_EQ(t.total, (SuitTable{0, 28, 19, 15, 50}));
  EXPECT_EQ(t.count, (SuitTable{0, 3, 2, 2, 5}));
}

TEST(Combinations, RunScanKeepsTheLastRunOfASuitAndNeverCountsTheAce) {
  // Hearts 7-8-9-10 then Queen-King; Spades Seven to Queen.
  Runs r = runScan(handOf({{Seven, 1},
                           {Eight, 1},
                           {Nine, 1},
                           {Ten, 1},
                           {Queen, 1},
                           {King, 1},
                           {Seven, 4},
                           {Eight, 4},
                           {Nine, 4},
                           {Ten, 4},
                           {Jack, 4},
                           {Queen, 4}}));
  EXPECT_EQ(r.length[1], 2);
  EXPECT_EQ(r.top[1], cardOf(King, 1));
  EXPECT_EQ(r.length[4], 6);
  EXPECT_EQ(r.bestSuit, 4);

  // Spades Seven to King and the Ace.
  r = runScan(handOf({{Seven, 4},
                      {Eight, 4},
                      {Nine, 4},
                      {Ten, 4},
                      {Jack, 4},
                      {Queen, 4},
                      {King, 4},
                      {Ace, 4},
                      {Seven, 1},
                      {Nine, 1},
                      {Jack, 2},
                      {Ace, 3}}));
  EXPECT_EQ(r.length[4], 7);
  EXPECT_EQ(r.top[4], cardOf(King, 4));
  EXPECT_EQ(r.bestSuit, 4);
  EXPECT_EQ(straightPoints[r.length[r.bestSuit]], 17);
}

TEST(Combinations, RunScanPrefersTheLowerSuitAtEqualLengthAndKeepsOldTops) {
  SuitTable earlierTops{};
  earlierTops[3] = 99;  // from an earlier hand: a suit without a run of two keeps it
  const Runs r = runScan(handOf({{Seven, 2},
                                 {Eight, 2},
                                 {Nine, 2},
                                 {Jack, 4},
                                 {Queen, 4},
                                 {King, 4},
                                 {Seven, 1},
                                 {Nine, 1},
                                 {Jack, 1},
                                 {Ace, 1},
                                 {Eight, 3},
                                 {King, 3}}),
                         earlierTops);
  EXPECT_EQ(r.length[2], 3);
  EXPECT_EQ(r.length[4], 3);
  EXPECT_EQ(r.bestSuit, 2);
  EXPECT_EQ(r.top[3], 99);
}

TEST(Combinations, SetSearchReportsTheFirstSetInSlotOrder) {
  const std::vector<C> twoPokers = {{Ten, 1}, {Ten, 2}, {Ten, 3},   {Ten, 4},   {Ace, 1},  {Ace, 2},
                                    {Ace, 3}, {Ace, 4}, {Seven, 1}, {Eight, 2}, {Nine, 3}, {Seven, 4}};
  const std::vector<C> pokerOfKings = {{King, 1}, {King, 2},  {King, 3},  {King, 4}, {Seven, 1}, {Eight, 1},
                                       {Nine, 1}, {Seven, 2}, {Eight, 2}, {Nine, 2}, {Seven, 3}, {Eight, 3}};
  const std::vector<C> trisOfQueens = {{Queen, 1}, {Queen, 2}, {Queen, 3}, {Jack, 4}, {Seven, 1}, {Eight, 1},
                                       {Nine, 1},  {Seven, 2}, {Eight, 2}, {Nine, 2}, {Seven, 3}, {Eight, 3}};
  const std::vector<C> nothingHigh = {{Seven, 1}, {Eight, 1}, {Nine, 1}, {Seven, 2}, {Eight, 2}, {Nine, 2},
                                      {Seven, 3}, {Eight, 3}, {Nine, 3}, {Seven, 4}, {Eight, 4}, {Nine, 4}};
  struct Case {
    const char* name;
    const std::vector<C>& hand;
    int sought;
    int chosen;  // CardId, 0 none
    int count;   // the size reported; 9 stands for "the last count, left as it was"
  } cases[] = {
      {"two pokers, search for 4", twoPokers, 4, cardOf(Ten, 1), 4},
      {"poker, search for 3 reports its second card", pokerOfKings, 3, cardOf(King, 2), 3},
      {"tris of Queens", trisOfQueens, 3, cardOf(Queen, 1), 3},
      {"tris, search for 4 finds nothing", trisOfQueens, 4, 0, 1},
      {"no card of value 10 or more", nothingHigh, 3, 0, 9},
  };
  for (const Case& c : cases) {
    const HandRow hand = handOf(c.hand);
    const SetFound f = findSet(hand, c.sought, 9);
    EXPECT_EQ(f.slot == 0 ? 0 : hand[f.slot], c.chosen) << c.name;
    EXPECT_EQ(f.count, c.count) << c.name;
  }
}

// The shape of a straight, as the user's raised cards and a network claim are checked.
TEST(Combinations, AStraightIsOneSuitClimbingOneRankAtATimeInAnyOrder) {
  const struct {
    std::vector<C> cards;
    bool straight;
  } cases[] = {
      {{{Nine, 2}, {Seven, 2}, {Eight, 2}}, true},            // raised in any order
      {{{Ten, 4}, {Jack, 4}, {Queen, 4}, {King, 4}}, true},   //
      {{{Seven, 1}, {Eight, 1}, {Ten, 1}}, false},            // a gap
      {{{Seven, 1}, {Eight, 3}, {Nine, 1}}, false},           // two suits
      {{{Ace, 1}, {Seven, 1}, {Eight, 1}}, false},            // the Ace stands below the Seven by a gap
      {{{Jack, 3}, {Queen, 3}, {King, 3}, {Ace, 3}}, false},  // nor above the King
      {{{Queen, 2}}, true},                                   // one card, too short to score
  };
  for (const auto& c : cases) {
    std::vector<CardId> cards;
    for (const C& x : c.cards) cards.push_back(cardOf(x.rank, x.suit));
    EXPECT_EQ(formsStraight(cards), c.straight) << cards.size() << " cards from " << cards[0];
  }
}

TEST(Combinations, RankSortOrdersTheSelection) {
  Pack cards{};
  cards[1] = static_cast<std::int16_t>(cardOf(Queen, 2));
  cards[2] = static_cast<std::int16_t>(cardOf(Ten, 2));
  cards[3] = static_cast<std::int16_t>(cardOf(Jack, 2));
  cards[4] = static_cast<std::int16_t>(cardOf(Seven, 1));  // beyond N: stays
  ord_scale(cards, 3);
  EXPECT_EQ(cards[0], 0);
  EXPECT_EQ(cards[1], cardOf(Ten, 2));
  EXPECT_EQ(cards[2], cardOf(Jack, 2));
  EXPECT_EQ(cards[3], cardOf(Queen, 2));
  EXPECT_EQ(cards[4], cardOf(Seven, 1));
}

TEST(Combinations, ComparisonRules) {
  EXPECT_EQ(whiteOutcome(2), (Outcome{2, 10}));
  struct Case {
    const char* name;
    Outcome got, want;
  } cases[] = {
      {"higher sum wins a point per card", sumOutcome(45, 5, 40, 4), Outcome{1, 5}},
      {"computer's higher sum", sumOutcome(40, 5, 45, 6), Outcome{2, 6}},
      {"equal sums: nobody scores", sumOutcome(40, 5, 40, 4), Outcome{0, 0}},
      {"longer straight", straightOutcome(4, cardOf(Jack, 1), 5, cardOf(Jack, 2)), Outcome{2, 5}},
      {"equal length, higher top", straightOutcome(5, cardOf(King, 1), 5, cardOf(Jack, 2)), Outcome{1, 5}},
      {"equal length and top", straightOutcome(3, cardOf(Queen, 1), 3, cardOf(Queen, 3)), Outcome{0, 0}},
      {"three cards that win", straightOutcome(3, cardOf(King, 2), 0, 0), Outcome{1, 3}},
      {"six cards", straightOutcome(3, cardOf(King, 1), 6, cardOf(Queen, 2)), Outcome{2, 16}},
      {"seven cards", straightOutcome(7, cardOf(King, 4), 3, cardOf(King, 1)), Outcome{1, 17}},
      {"poker beats tris", setOutcome(3, cardOf(Ace, 1), 4, cardOf(Ten, 1)), Outcome{2, 14}},
      {"equal size: point value", setOutcome(3, cardOf(Ace, 1), 3, cardOf(King, 1)), Outcome{1, 3}},
      {"equal value: King over Queen", setOutcome(3, cardOf(King, 1), 3, cardOf(Queen, 2)), Outcome{1, 3}},
      {"user's Nines lose to any tris", setOutcome(3, cardOf(Nine, 1), 3, cardOf(Ten, 2)), Outcome{2, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

}  // namespace
}  // namespace rov::test
