// The hand combinations the declarations compare: the White test, the suit
// totals, the run scan, the set search and the rank sort, and the rules that
// decide who wins a declaration and what it is worth. Pure rules on plain data:
// the procedures that need them store the results in the state.
#pragma once

#include <vector>

#include "base/card.h"
#include "base/shuffle.h"

namespace rov {

// True when none of the hand's twelve cards is a Jack, Queen or King (an Ace is allowed).
bool isWhite(const HandRow& hand);

// The point sum and the number of cards of each suit among the hand's twelve cards.
struct SuitTotals {
  SuitTable total{}, count{};
};
SuitTotals suitTotals(const HandRow& hand);

// The runs of consecutive ranks of a hand sorted by suit, value and rank: per suit the
// length of its last run in slot order (even when an earlier one was longer) and the top
// card of its last run of two or more, then the suit of the longest (the lower suit of equals).
struct Runs {
  SuitTable length{}, top{};
  int bestSuit = 0;
};
// previousTop: the tops a suit without a run of two or more keeps.
Runs runScan(const HandRow& hand, const SuitTable& previousTop = {});

// The set search of a sorted hand: the first card, in slot order, of value 10 or more
// with sizeSought cards of its rank in its own and the later slots.
struct SetFound {
  int slot = 0;   // 1..12, 0 when nothing was found
  int count = 0;  // the size found; when nothing was found the count of the last card of
                  // value 10 or more examined, or lastCount when there was none
};
SetFound findSet(const HandRow& hand, int sizeSought, int lastCount);

// The best straight of a hand by the comparison rules: the longest run of consecutive ranks
// (Seven to King) in one suit, at equal length the higher top, then the lower suit. Unlike the
// run scan it sees every run. length 0 when the hand holds no run of three.
struct Straight {
  int suit = 0, length = 0;
  CardId top = 0;
  bool operator==(const Straight&) const = default;
};
Straight bestStraight(const HandRow& hand);

// Whether the cards, in any order, are all of one suit with ranks that climb one at a time:
// what a straight is, whatever its length (a straight scores from three cards on).
bool formsStraight(std::vector<CardId> cards);

// The best set of a hand by the comparison rules: the most cards of one rank, at equal size the
// higher point value, then the higher rank, among ranks of point value leastValue or more
// (the computer's sets are of ten or more). size 0 when the hand holds no three of a rank.
struct BestSet {
  CardId card = 0;  // the set's card of the lowest suit
  int size = 0;
  bool operator==(const BestSet&) const = default;
};
BestSet bestSet(const HandRow& hand, int leastValue);

// Sorts cards(0..N) by rank, ascending (position 0 takes part in the comparisons).
void ord_scale(Pack& cards, int N);

// The result of comparing the two players' combinations of one kind: the winner
// (1 the user, 2 the computer, 0 "Equal": nobody scores) and the winner's points.
struct Outcome {
  int winner = 0;
  int points = 0;
  bool operator==(const Outcome&) const = default;
};

inline constexpr int kWhitePoints = 10;

// "White": the declaring player wins 10; there is no tie.
Outcome whiteOutcome(int declarer);
// Suit sums: the higher sum wins one point per card of its suit; equal sums tie.
Outcome sumOutcome(int sum1, int cards1, int sum2, int cards2);
// Straights: the longer wins, at equal length the higher rank of the top card;
// equal length and top rank tie. Worth straightPoints(length) (0 below 3 cards).
Outcome straightOutcome(int length1, CardId top1, int length2, CardId top2);
// Sets: the larger set wins, at equal size the higher point value of its card, then the
// higher rank. Worth trisPoints(size): 3 for a tris, 14 for a poker (0 otherwise).
Outcome setOutcome(int size1, CardId card1, int size2, CardId card2);

}  // namespace rov
