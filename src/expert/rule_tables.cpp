// The search's tables, filled from the game's rules.
#include "expert/rule_tables.h"

namespace rov::expert {

namespace {

RuleTables build() {
  RuleTables t;
  for (CardId c = 1; c <= kCards; ++c) t.suit[Seme(c)] |= bitOf(c);
  for (CardId c = 1; c <= kCards; ++c) {
    t.sameSuit[c] = t.suit[Seme(c)];
    int weakerCards = 0;
    for (CardId f = 1; f <= kCards; ++f) {
      if (trickWinnerOf(1, c, f) == 2) t.beats[c] |= bitOf(f);
      if (Seme(f) == Seme(c) && weaker(f, c)) ++weakerCards;
    }
    t.strength[c] = weakerCards;
    // A one-card hand has none of the led suit unless the card is of it; a card of the led
    // suit beside the answer makes a hand that holds it.
    for (CardId f = 1; f <= kCards; ++f) {
      if (f == c) continue;
      HandRow alone{}, holding{};
      alone[1] = static_cast<std::uint8_t>(f);
      holding[1] = static_cast<std::uint8_t>(f);
      holding[2] = static_cast<std::uint8_t>(firstOf(t.suit[Seme(c)] & ~bitOf(c) & ~bitOf(f)));
      if (Seme(f) != Seme(c) && mayPlay(alone, c, f)) t.answersWithout[c] |= bitOf(f);
      if (mayPlay(holding, c, f)) t.answersHolding[c] |= bitOf(f);
    }
  }
  t.strengthDecidesTricks = true;
  for (CardId c = 1; c <= kCards; ++c) {
    CardSet stronger = 0;
    forEach(t.sameSuit[c], [&](CardId f) {
      if (t.strength[f] > t.strength[c]) stronger |= bitOf(f);
    });
    if (stronger != t.beats[c]) t.strengthDecidesTricks = false;
  }
  return t;
}

}  // namespace

const RuleTables& ruleTables() {
  static const RuleTables tables = build();
  return tables;
}

bool weakerFirst(CardId a, CardId b) {
  const RuleTables& t = ruleTables();
  if (t.strength[a] != t.strength[b]) return t.strength[a] < t.strength[b];
  if (Val_Card(a) != Val_Card(b)) return Val_Card(a) < Val_Card(b);
  return a < b;
}

CardSet legalReplies(CardSet hand, CardId led) {
  HandRow row{};
  int slot = 1;
  forEach(hand, [&](CardId c) { row[slot++] = static_cast<std::uint8_t>(c); });
  CardSet allowed = 0;
  forEach(hand, [&](CardId c) {
    if (mayPlay(row, led, c)) allowed |= bitOf(c);
  });
  return allowed;
}

CardSet repliesByTable(CardSet hand, CardId led) {
  const RuleTables& t = ruleTables();
  return hand & (hand & t.sameSuit[led] ? t.answersHolding[led] : t.answersWithout[led]);
}

}  // namespace rov::expert
