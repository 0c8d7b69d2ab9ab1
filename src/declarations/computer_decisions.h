// The computer's declaration decisions: what it declares when it declares first,
// and how it answers each declaration of the user, with the texts, honour points
// and cards shown that each decision brings.
#pragma once

#include <array>
#include <cstdint>

#include "base/game.h"

namespace rov {

// The suit the computer declares first: the first suit, Hearts to Spades, whose total
// reaches the threshold, which starts at 41 and drops by 10 until some suit reaches it.
// Also gives the threshold it was found at.
struct SuitChoice {
  int suit = 0;
  int threshold = 0;
};
SuitChoice suitToDeclare(const SuitTable& suitTotal);

// The answer to the user's suit sum: the first suit beating it ("Not enough"),
// else the first suit matching it ("Equal"), else "Ok" with no suit.
struct SumAnswer {
  int code = Declaration::Ok;
  int suit = 0;
  bool operator==(const SumAnswer&) const = default;
};
SumAnswer answerToSum(const SuitTable& suitTotal, int userSum);

// The computer's hand analysis, kept in the state for the turns that follow:
// suitTotal and suitCount; runLength, runTop and bestRunSuit.
void storeSuitTotals(Game& g);
void storeRunScan(Game& g);
// The set search for setSizeSought cards: chosenCard is the set's first card (0 when none),
// setCount(2) its size (kept from the last card examined when none); overwrites workCards.
void Ricerco_Tris(Game& g);

// The Expert's straight (the cards top - length + 1 .. top of suit) and tris (of card's rank)
// declared first: the computer's box names them; they score once the user has answered.
void declareStraight(Game& g, int suit, int length, int top);
void declareTris(Game& g, int card);

// The computer's part of its declaration turn, by the user's code: it declares first
// (None), answers "White", the suit sum, the straight or the set.
Task<> computerTurn(Game& g);

}  // namespace rov
