// Hand rows as card sets.
#include "expert/card_set.h"

namespace rov::expert {

std::vector<CardId> cardsOf(CardSet s) {
  std::vector<CardId> v;
  forEach(s, [&](CardId c) { v.push_back(c); });
  return v;
}

CardSet unplayedOf(const HandRow& row) {
  CardSet s = 0;
  for (int slot = 1; slot <= 12; ++slot) s |= bitOf(row[slot]);
  return s;
}

CardSet playedOf(const HandRow& row) {
  CardSet s = 0;
  for (int slot = 1; slot <= 12; ++slot)
    if (row[slot] > kPlayed) s |= bitOf(row[slot] - kPlayed);
  return s;
}

}  // namespace rov::expert
