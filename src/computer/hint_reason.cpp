// The hint's reasons.
#include "computer/hint_reason.h"

#include <bit>

#include "base/table_words.h"
#include "base/translatable.h"
#include "rules/combinations.h"
#include "rules/trick_rules.h"

namespace rov {

namespace {

using D = Declaration;

bool unplayed(int c) { return c >= 1 && c <= kCards; }

bool inHand(const Game& g, int p, int card) {
  for (int s = 1; s <= 12; ++s)
    if (g.hands[p][s] == card) return true;
  return false;
}

bool played(const Game& g, int card) {
  for (int p = 1; p <= 2; ++p)
    for (int s = 1; s <= 12; ++s)
      if (g.hands[p][s] == card + kPlayed) return true;
  return false;
}

// Whether a card still out (not the user's, not played) beats `card` of its suit when it leads.
bool beatenByOneOut(const Game& g, int card) {
  for (int c = 1; c <= kCards; ++c)
    if (c != card && Seme(c) == Seme(card) && !inHand(g, 1, c) && !played(g, c) && trickWinnerOf(1, card, c) == 2)
      return true;
  return false;
}

std::string say(const Game& g, const char* pattern, std::initializer_list<std::string> parts = {}) {
  return fillPattern(g.table.translated(pattern), parts);
}

std::string cardReason(const Game& g, int card) {
  const std::string suit = suitName(g.table, Seme(card));
  const int led = g.ledTo(1);
  if (!unplayed(led)) {  // the user leads
    if (!beatenByOneOut(g, card))
      return say(g, QT_TRANSLATE_NOOP("rov", "Lead it: no card still out beats it in %1."), {suit});
    bool lowest = true;
    for (int s = 1; s <= 12; ++s) {
      const int c = g.hands[1][s];
      if (unplayed(c) && c != card && Seme(c) == Seme(card) && trickWinnerOf(1, card, c) == 1) lowest = false;
    }
    if (lowest) return say(g, QT_TRANSLATE_NOOP("rov", "Lead low in %1, to draw out the higher cards."), {suit});
    return say(g, QT_TRANSLATE_NOOP("rov", "Lead from %1: it keeps your stronger cards for later."), {suit});
  }
  const std::string ledSuit = suitName(g.table, Seme(led));
  if (Seme(card) != Seme(led))
    return say(g, QT_TRANSLATE_NOOP("rov", "You have no %1: give the card you need least."), {ledSuit});
  if (trickWinnerOf(2, led, card) == 1)
    return say(g, QT_TRANSLATE_NOOP("rov", "Take the trick: this card beats the one led."));
  for (int s = 1; s <= 12; ++s) {
    const int c = g.hands[1][s];
    if (unplayed(c) && Seme(c) == Seme(led) && trickWinnerOf(2, led, c) == 1)
      return say(g, QT_TRANSLATE_NOOP("rov", "Keep your higher %1 for later: this trick is not worth them."),
                 {ledSuit});
  }
  return say(g, QT_TRANSLATE_NOOP("rov", "Play low: no card of yours takes this trick."));
}

std::string declarationReason(const Game& g, const Hint& h) {
  const int code = h.listEntry + 1;  // the list shows code c at position c - 1
  const auto suitOf = [&h] { return h.cards ? Seme(std::countr_zero(h.cards) + 1) : 0; };
  const SuitTotals mine = suitTotals(g.hands[1]);
  switch (g.declarationCode[2]) {
    case D::None:
      if (code == D::White)
        return say(g, QT_TRANSLATE_NOOP("rov", "Declare White: your hand has no Jack, Queen or King."));
      if (code == D::TrisOrPoker) return say(g, QT_TRANSLATE_NOOP("rov", "Declare your set: it scores the most."));
      if (code == D::Straight) return say(g, QT_TRANSLATE_NOOP("rov", "Declare your straight: it scores the most."));
      if (code == D::SameSuit && suitOf())
        return say(g, QT_TRANSLATE_NOOP("rov", "Declare your %1: they make %2."),
                   {suitName(g.table, suitOf()), std::to_string(mine.total[suitOf()])});
      break;
    case D::White:
      if (code == D::White) return say(g, QT_TRANSLATE_NOOP("rov", "White: your hand is White too."));
      return say(g, QT_TRANSLATE_NOOP("rov", "Ok: your hand is not White."));
    case D::SameSuit: {
      const std::string declared = std::to_string(g.declaredSum[2]);
      if (code == D::Ok) return say(g, QT_TRANSLATE_NOOP("rov", "Ok: no suit of yours makes %1."), {declared});
      if (!suitOf()) break;
      const std::string suit = suitName(g.table, suitOf()), total = std::to_string(mine.total[suitOf()]);
      if (code == D::Equal) return say(g, QT_TRANSLATE_NOOP("rov", "Equal: your %1 make %2, as much."), {suit, total});
      return say(g, QT_TRANSLATE_NOOP("rov", "Not enough: your %1 make %2 against %3."), {suit, total, declared});
    }
    case D::Straight:
      if (code == D::Show) return say(g, QT_TRANSLATE_NOOP("rov", "Show: your straight beats it."));
      if (code == D::Equal) return say(g, QT_TRANSLATE_NOOP("rov", "Equal: your straight is as good."));
      return say(g, QT_TRANSLATE_NOOP("rov", "Ok: no straight of yours beats it."));
    case D::TrisOrPoker:
      if (code == D::Show) return say(g, QT_TRANSLATE_NOOP("rov", "Show: your set beats it."));
      return say(g, QT_TRANSLATE_NOOP("rov", "Ok: no set of yours beats it."));
    default: break;
  }
  return {};
}

}  // namespace

std::string hintReason(const Game& g, const Hint& h) {
  if (g.phase == kExchangePhase && g.LblOK.visible) {
    if (h.cards == 0) return say(g, QT_TRANSLATE_NOOP("rov", "Keep your cards: no exchange gains."));
    return say(g, QT_TRANSLATE_NOOP("rov", "Exchange the outlined cards: the pack's make your hand stronger."));
  }
  if (h.listEntry >= 0) return declarationReason(g, h);
  if (g.phase == kTrickPhase && h.cards) return cardReason(g, std::countr_zero(h.cards) + 1);
  return {};
}

}  // namespace rov
