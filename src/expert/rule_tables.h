// The trick rules in the form the search needs them, built once from the game's
// own rule functions (Seme, weaker, trickWinnerOf, mayPlay) so the Expert never
// keeps a rule of its own: the cards of each suit, the cards that beat a led
// card, the answers the duty to follow suit leaves, the order of strength.
#pragma once

#include <array>

#include "expert/card_set.h"

namespace rov::expert {

struct RuleTables {
  std::array<CardSet, 5> suit{};       // (1..4) the cards of suit s
  std::array<CardSet, 33> sameSuit{};  // (1..32) the cards of c's suit, c included
  std::array<CardSet, 33> beats{};     // (1..32) the answers that win a trick led with c
  std::array<int, 33> strength{};      // (1..32) 0 for the weakest card of its suit .. 7 the strongest
  // (1..32) the answers to a trick led with c allowed to a hand holding c's suit, and to one without it.
  std::array<CardSet, 33> answersHolding{}, answersWithout{};
  // True when within every suit a card beats exactly the stronger cards of its suit,
  // the property the search's grouping of neighbouring cards relies on.
  bool strengthDecidesTricks = false;
};

const RuleTables& ruleTables();

// Weaker cards first: by strength within the suit, then by point value, then by number.
bool weakerFirst(CardId a, CardId b);

// The cards of `hand` that may answer a trick led with `led`, by the game's mayPlay.
CardSet legalReplies(CardSet hand, CardId led);
// The same from the tables, as the search reads them.
CardSet repliesByTable(CardSet hand, CardId led);

}  // namespace rov::expert
