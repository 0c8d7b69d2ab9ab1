// Sets of cards as 32-bit masks, the form the Expert's search works on:
// card c (1..32) is bit c - 1.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "base/card.h"
#include "rules/trick_rules.h"

namespace rov::expert {

using CardSet = std::uint32_t;
inline constexpr CardSet kAllCards = 0xFFFFFFFFu;

constexpr CardSet bitOf(CardId c) { return c >= 1 && c <= kCards ? CardSet{1} << (c - 1) : 0; }
constexpr bool holds(CardSet s, CardId c) { return (s & bitOf(c)) != 0; }
constexpr int countOf(CardSet s) { return std::popcount(s); }
// The lowest-numbered card of a non-empty set.
constexpr CardId firstOf(CardSet s) { return std::countr_zero(s) + 1; }

// Calls f(card) for every card of s, in CardId order.
template <class F>
void forEach(CardSet s, F f) {
  while (s) {
    f(firstOf(s));
    s &= s - 1;
  }
}

// The cards of s in CardId order.
std::vector<CardId> cardsOf(CardSet s);

// The unplayed cards of a hand row (slots 1..12; a played card reads CardId + 100).
CardSet unplayedOf(const HandRow& row);
// The played cards of a hand row.
CardSet playedOf(const HandRow& row);

}  // namespace rov::expert
