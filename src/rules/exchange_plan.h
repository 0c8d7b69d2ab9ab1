// The computer's card exchange after its "White": which of its cards go and
// which pack cards it takes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/card.h"

namespace rov {

// The most pairs an exchange after "White" swaps: the dealer takes from both packs (8), the
// other player from the pack of five only (5).
constexpr int exchangeLimit(bool dealer) { return dealer ? 8 : 5; }

// The computer's low cards (slots, lowest value first, equal values in slot order), the pack
// positions it may take (in pack order) and how many pairs it swaps.
struct ComputerExchange {
  std::vector<int> lowCards;
  std::vector<int> takeable;
  int count = 0;
};

// hand: the computer's; packMarks(k): the placement mark of the card at pack position k
// ("M" or "m" while it lies there as dealt); dealer: 1 when the user deals, 2 when the computer does.
ComputerExchange planComputerExchange(const HandRow& hand, const PackRow& pack,
                                      const std::array<std::string, 9>& packMarks, int dealer);

}  // namespace rov
