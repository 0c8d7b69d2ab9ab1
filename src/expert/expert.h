// The Expert: decisions from what a player may know. Each samples the hidden
// cards, solves every sample exactly and takes the choice of the best mean worth
// for the match as it stands (hand_value.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "expert/knowledge.h"
#include "expert/solver.h"

namespace rov::expert {

using SuitTable = std::array<std::uint8_t, 5>;  // (1..4)

// The facts of a hand that the declarations compare, from the game's own hand tests.
struct HandFacts {
  bool white = false;     // no Jack, Queen or King
  CardId poker = 0;       // a card of a poker the computer may declare, 0 for none
  SuitTable suitTotal{};  // point sum of each suit
  SuitTable suitCount{};  // cards of each suit
};
using FactsOf = std::function<HandFacts(CardSet hand)>;
// The facts of twelve cards by the game's hand tests (isWhite, findSet, suitTotals) on the
// hand sorted as the game sorts it.
HandFacts handFacts(CardSet hand);

// The declaration made first: 4 a Poker or a tris of `size` cards of `card`'s rank, 1 "White",
// 2 the suit sum of `suit`, 3 the straight of `size` cards of `suit` up to `card`.
struct Declaration {
  int code = 2;
  int suit = 0;
  int size = 0;
  CardId card = 0;
  bool operator==(const Declaration&) const = default;
};

// What the declarer knows: its hand and the match; it leads every trick.
struct DeclarationView {
  int seat = 2;
  CardSet mine = 0;
  MatchState match;  // honours of this hand still 0
  int maxPairs = 8;  // the most cards an exchange after "White" may swap
};

// The exchange after "White": the hand cards given and the pack positions taken, in pairs.
struct ExchangeView {
  int seat = 2;
  bool leads = true;             // the exchanging player leads the tricks
  CardSet mine = 0;              // the hand before the exchange
  std::array<CardId, 9> pack{};  // (1..8) the pack face up
  std::uint8_t takeable = 0;     // bit k - 1: pack position k may be taken
  int maxPairs = 8;
  CardSet theirs = 0;  // the other player's hand as known
  int theirCount = 12;
  MatchState match;  // honours of this hand in
};
struct ExchangePlan {
  std::vector<CardId> give;  // hand cards, paired in order with
  std::vector<int> take;     // pack positions 1..8
};

class Expert;

// The card choice one sample at a time, so a caller can let other work run between samples.
class CardSearch {
 public:
  CardSearch(Expert& expert, const Knowledge& k);
  // Solves one more sample; false once the choice is made.
  bool step();
  CardId best() const;

 private:
  Expert& expert_;
  Knowledge k_;
  std::vector<CardId> moves_;
  std::vector<double> total_;
  std::array<double, 13> values_{};
  int samples_ = 0, done_ = 0;
};

class Expert {
 public:
  explicit Expert(std::uint64_t seed, int samples = 20);
  void reseed(std::uint64_t seed) { random_.seed(seed); }

  // The card to play, never one the duty to follow suit forbids.
  CardId chooseCard(const Knowledge& k);
  // The declaration made first; `facts` gives the game's hand tests for any hand.
  Declaration chooseDeclaration(const DeclarationView& v, const FactsOf& facts);
  // The exchange after "White".
  ExchangePlan chooseExchange(const ExchangeView& v);

  Solver& solver() { return solver_; }

 private:
  friend class CardSearch;
  Random random_;
  Solver solver_;
  int samples_;
};

// The answer to a suit sum: "Not enough" (7) with the suit of the most cards among those
// beating the sum, else "Equal" (6) with the first suit matching it, else "Ok" (5).
struct SumAnswer {
  int code = 5;
  int suit = 0;
  bool operator==(const SumAnswer&) const = default;
};
SumAnswer expertAnswerToSum(const SuitTable& suitTotal, const SuitTable& suitCount, int sum);

// The exchange that keeps what seems the most useful: after the weakest hand cards
// go for the strongest pack cards while the pack's card is the stronger.
ExchangePlan greedyExchange(const ExchangeView& v);

}  // namespace rov::expert
