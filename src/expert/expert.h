// The Expert: decisions from what a player may know. Each samples the hidden
// cards, solves every sample exactly and takes the choice of the best mean worth
// for the match as it stands (hand_value.h). One engine serves every decision
// of a program: its solver's table stays valid from one decision to the next.
#pragma once

#include <cstdint>

#include "expert/declaration_choice.h"
#include "expert/exchange_choice.h"
#include "expert/hand_value.h"
#include "expert/knowledge.h"
#include "expert/solver.h"

namespace rov::expert {

// How an Expert decides. The defaults are the game's Expert; firstExpert() is the first
// one, kept so that the duel can measure the present one against it.
struct Style {
  int leastSamples = 20;           // a card search's samples at the least, in every trick
  int mostSamples = 60;            // and at the most, while its budget of work allows
  double workBudget = 480;         // a card search's work, in solves of twelve cards (each about 0.25 ms)
  bool fewerEarly = false;         // 3/5 of the samples while ten or more cards are in hand
  bool everyDeclaration = true;    // declares straights and tris too, and answers with its best
  bool surePokerOverWhite = true;  // a poker no other can beat is declared rather than "White"
  int declarationSamples = 80;
  int exchangeSamples = 30;
  Bonuses bonuses{30, 100};  // deciding a game or the match, beside the points (hand_value.h)
};
inline Style firstExpert() { return {20, 20, 0, true, false, false, 20, 10, {kGameBonus, kMatchBonus}}; }

class Expert {
 public:
  explicit Expert(std::uint64_t seed, Style style = {}) : random_(seed), solver_(19), style_(style) {}
  void reseed(std::uint64_t seed) { random_.seed(seed); }
  const Style& style() const { return style_; }

  // The card to play, never one the duty to follow suit forbids (card_search.h).
  CardId chooseCard(const Knowledge& k);
  // The declaration made first; `facts` gives the game's hand tests for any hand.
  DeclarationChoice chooseDeclaration(const DeclarationView& v, const FactsOf& facts);
  // The exchange after "White".
  ExchangePlan chooseExchange(const ExchangeView& v);

  Random& random() { return random_; }
  Solver& solver() { return solver_; }

 private:
  Random random_;
  Solver solver_;
  Style style_;
};

}  // namespace rov::expert
