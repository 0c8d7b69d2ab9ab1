// The Expert's card choice one sample at a time, so a caller can let other work
// run between samples: each sample deals the hidden cards, the solver gives every
// move's tricks, and the move of the best mean worth is taken.
#pragma once

#include <array>
#include <vector>

#include "expert/expert.h"

namespace rov::expert {

// The samples a card search solves: all it can afford of the style's budget of work
// within its least and most, where each costs a solve per move at the cards in hand.
int samplesFor(const Style& style, const Knowledge& k, std::size_t moves);

class CardSearch {
 public:
  // Draws its samples from a copy of the engine's random stream, so another decision
  // between two steps leaves this one as it would be alone.
  CardSearch(Expert& expert, const Knowledge& k);
  // Solves one more sample; false once the choice is made.
  bool step();
  // The move of the best mean worth; of equal ones the weakest card.
  CardId best() const;
  // The random stream as the samples left it.
  const Random& random() const { return random_; }

 private:
  Solver& solver_;
  Random random_;
  Knowledge k_;
  std::vector<CardId> moves_;
  std::vector<double> total_;
  std::array<double, 13> values_{};
  int samples_ = 0, done_ = 0;
};

}  // namespace rov::expert
