// The Expert: decisions from what a player may know. Each samples the hidden
// cards, solves every sample exactly and takes the choice of the best mean worth
// for the match as it stands (hand_value.h). One engine serves every decision
// of a program: its solver's table stays valid from one decision to the next.
#pragma once

#include <cstdint>

#include "expert/declaration_choice.h"
#include "expert/exchange_choice.h"
#include "expert/knowledge.h"
#include "expert/solver.h"

namespace rov::expert {

class Expert {
 public:
  explicit Expert(std::uint64_t seed, int samples = 20) : random_(seed), solver_(18), samples_(samples) {}
  void reseed(std::uint64_t seed) { random_.seed(seed); }

  // The card to play, never one the duty to follow suit forbids (card_search.h).
  CardId chooseCard(const Knowledge& k);
  // The declaration made first; `facts` gives the game's hand tests for any hand.
  DeclarationChoice chooseDeclaration(const DeclarationView& v, const FactsOf& facts);
  // The exchange after "White".
  ExchangePlan chooseExchange(const ExchangeView& v);

  Random& random() { return random_; }
  Solver& solver() { return solver_; }
  // Samples solved for a decision.
  int samples() const { return samples_; }

 private:
  Random random_;
  Solver solver_;
  int samples_;
};

}  // namespace rov::expert
