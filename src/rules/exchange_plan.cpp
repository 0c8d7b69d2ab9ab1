// The computer's exchange plan.
#include "rules/exchange_plan.h"

#include <algorithm>
#include <utility>

namespace rov {

ComputerExchange planComputerExchange(const HandRow& hand, const PackRow& pack,
                                      const std::array<std::string, 9>& packMarks, int dealer) {
  ComputerExchange plan;
  for (int s = 1; s <= 12; ++s)
    if (Val_Card(hand[s]) < 10) plan.lowCards.push_back(s);
  // Neighbours swap only when the later one is strictly lower: equal values keep their order.
  auto value = [&hand](int s) { return Val_Card(hand[s]); };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 1; i < plan.lowCards.size(); ++i) {
      if (value(plan.lowCards[i]) < value(plan.lowCards[i - 1])) {
        std::swap(plan.lowCards[i], plan.lowCards[i - 1]);
        swapped = true;
      }
    }
  }
  for (int k = 1; k <= 8; ++k) {
    const std::string& mark = packMarks[k];
    if ((mark == kPackOfFiveMark || mark == kPackOfThreeMark) && Val_Card(pack[k]) >= 10) plan.takeable.push_back(k);
  }
  const std::size_t adversaryLimit = exchangeLimit(false);
  if (dealer == 1 && plan.lowCards.size() > adversaryLimit) plan.lowCards.resize(adversaryLimit);
  plan.count = static_cast<int>(std::min(plan.lowCards.size(), plan.takeable.size()));
  return plan;
}

}  // namespace rov
