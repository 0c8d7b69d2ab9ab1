// The Expert's exchange after "White": which hand cards go for which pack cards,
// weighed over samples of the other hand, and the quick greedy exchange the
// declaration choice foresees.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/match_state.h"
#include "expert/card_set.h"
#include "rules/exchange_plan.h"

namespace rov::expert {

// The exchange after "White": the hand cards given and the pack positions taken, in pairs.
struct ExchangeView {
  int seat = 2;
  bool leads = true;             // the exchanging player leads the tricks
  CardSet mine = 0;              // the hand before the exchange
  std::array<CardId, 9> pack{};  // (1..8) the pack face up
  std::uint8_t takeable = 0;     // bit k - 1: pack position k may be taken
  int maxPairs = exchangeLimit(true);
  CardSet theirs = 0;  // the other player's hand as known
  int theirCount = 12;
  MatchState match;  // honours of this hand in
};
struct ExchangePlan {
  std::vector<CardId> give;  // hand cards, paired in order with
  std::vector<int> take;     // pack positions 1..8
};

// The hand once the plan is carried out.
CardSet afterExchange(const ExchangeView& v, const ExchangePlan& plan);

// The exchange that keeps what seems the most useful: after the weakest hand cards
// go for the strongest pack cards while the pack's card is the stronger.
ExchangePlan greedyExchange(const ExchangeView& v);

}  // namespace rov::expert
