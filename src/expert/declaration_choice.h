// The Expert's declarations: the facts of a hand the declarations compare, the
// declaration made first weighed over samples of the other hand, and the answer
// to a suit sum.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "base/card.h"
#include "base/match_state.h"
#include "expert/card_set.h"
#include "rules/combinations.h"
#include "rules/exchange_plan.h"

namespace rov::expert {

using SuitTable = std::array<std::uint8_t, 5>;  // (1..4)

// The facts of a hand that the declarations compare, from the game's own hand tests.
struct HandFacts {
  bool white = false;     // no Jack, Queen or King
  CardId poker = 0;       // a card of a poker the computer may declare, 0 for none
  SuitTable suitTotal{};  // point sum of each suit
  SuitTable suitCount{};  // cards of each suit
  Straight straight;      // the best straight, length 0 for none
  BestSet set;            // the best set of Tens or higher, as the computer declares it
  BestSet anySet;         // the best set of any rank, as the user may show it
};
using FactsOf = std::function<HandFacts(CardSet hand)>;
// The facts of twelve cards by the game's hand tests (isWhite, findSet, suitTotals,
// bestStraight, bestSet) on the hand sorted as the game sorts it.
HandFacts handFacts(CardSet hand);

// The declaration made first: a Poker or a tris of `size` cards of `card`'s rank, "White",
// the suit sum of `suit`, or the straight of `size` cards of `suit` up to `card`.
struct DeclarationChoice {
  Declaration::Code code = Declaration::SameSuit;
  int suit = 0;
  int size = 0;
  CardId card = 0;
  bool operator==(const DeclarationChoice&) const = default;
};

// What the declarer knows: its hand and the match; it leads every trick.
struct DeclarationView {
  int seat = 2;
  CardSet mine = 0;
  MatchState match;                    // honours of this hand still 0
  int maxPairs = exchangeLimit(true);  // the most cards an exchange after "White" may swap
};

// True when no poker the other player could hold beats `poker` (a card of it) in `mine`:
// each rank that would beat it has a card in `mine`.
bool pokerCannotLose(CardSet mine, CardId poker);

// The answer to a suit sum: "Not enough" with the suit of the most cards among those
// beating the sum, else "Equal" with the first suit matching it, else "Ok".
struct SumAnswer {
  Declaration::Code code = Declaration::Ok;
  int suit = 0;
  bool operator==(const SumAnswer&) const = default;
};
SumAnswer expertAnswerToSum(const SuitTable& suitTotal, const SuitTable& suitCount, int sum);

}  // namespace rov::expert
