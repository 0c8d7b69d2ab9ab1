// The hint, from the user's seat.
#include "computer/hint.h"

#include "computer/expert_player.h"
#include "expert/card_search.h"
#include "rules/combinations.h"

namespace rov {

namespace {

using expert::CardSet;

using D = Declaration;

constexpr int kSeat = 1;

CardSet suitCards(CardSet hand, int suit) {
  CardSet s = 0;
  expert::forEach(hand, [&](CardId c) {
    if (Seme(c) == suit) s |= expert::bitOf(c);
  });
  return s;
}

CardSet rankCards(CardSet hand, CardId of) {
  CardSet s = 0;
  expert::forEach(hand, [&](CardId c) {
    if (ValCarta(c) == ValCarta(of)) s |= expert::bitOf(c);
  });
  return s;
}

Hint declarationHint(Game& g) {
  const CardSet hand = expert::unplayedOf(g.hands[kSeat]);
  const expert::HandFacts mine = expert::handFacts(hand);
  switch (g.declarationCode[2]) {
    case D::None: {  // the user declares first
      expert::DeclarationView v;
      v.seat = kSeat;
      v.mine = hand;
      v.match = g;
      v.maxPairs = exchangeLimit(g.dealer == kSeat);
      const expert::DeclarationChoice d = reseededEngine(g).chooseDeclaration(v, expert::handFacts);
      if (d.code == D::TrisOrPoker) return {rankCards(hand, mine.poker), listPosition(D::TrisOrPoker)};
      if (d.code == D::White) return {0, listPosition(D::White)};
      return {suitCards(hand, d.suit), listPosition(D::SameSuit)};
    }
    case D::White:  // the computer's "White"
      return {0, listPosition(isWhite(g.hands[kSeat]) ? D::White : D::Ok)};
    case D::SameSuit: {  // the computer's suit sum
      const expert::SumAnswer a = expert::expertAnswerToSum(mine.suitTotal, mine.suitCount, g.declaredSum[2]);
      if (a.code == D::Ok) return {0, listPosition(D::Ok)};
      return {suitCards(hand, a.suit), listPosition(a.code)};
    }
    case D::Straight: {  // the computer's straight: shown back when a straight beats it or matches it
      const Straight s = bestStraight(g.hands[kSeat]);
      const int winner = straightOutcome(s.length, s.top, g.computerRunLength, g.computerRunTop).winner;
      if (s.length == 0 || winner == 2) return {0, listPosition(D::Ok)};
      CardSet run = 0;
      for (int i = 0; i < s.length; ++i) run |= expert::bitOf(s.top - i);
      return {run, listPosition(winner == 1 ? D::Show : D::Equal)};
    }
    case D::TrisOrPoker:
      if (g.setCount[2] == 3) {  // the computer's tris: shown back with any set that beats it
        const BestSet s = bestSet(g.hands[kSeat], 0);
        if (s.size && setOutcome(s.size, s.card, 3, g.declaredSetCard).winner == 1)
          return {rankCards(hand, s.card), listPosition(D::Show)};
        return {0, listPosition(D::Ok)};
      }
      // the computer's poker: shown back only with a poker that beats it
      if (mine.poker && setOutcome(4, g.declaredSetCard, 4, mine.poker).winner == 2)
        return {rankCards(hand, mine.poker), listPosition(D::Show)};
      return {0, listPosition(D::Ok)};
    default: return {};
  }
}

Hint exchangeHint(Game& g) {
  expert::ExchangeView v;
  v.seat = kSeat;
  v.leads = g.trickLeader == kSeat;
  v.mine = expert::unplayedOf(g.hands[kSeat]);
  CardSet pack = 0;
  for (int k = 1; k <= 8; ++k) {
    v.pack[k] = g.tablePack[k];
    pack |= expert::bitOf(g.tablePack[k]);
    // The user takes from the pack of five, and from the pack of three too when dealing.
    const std::string& mark = g.carta[g.tablePack[k]].mark;
    if (mark == kPackOfFiveMark || (mark == kPackOfThreeMark && g.dealer == kSeat))
      v.takeable = static_cast<std::uint8_t>(v.takeable | 1 << (k - 1));
  }
  v.theirs = expert::kAllCards & ~(v.mine | pack);
  v.match = g;
  const expert::ExchangePlan plan = reseededEngine(g).chooseExchange(v);
  Hint h;
  for (CardId c : plan.give) h.cards |= expert::bitOf(c);
  for (int k : plan.take) h.cards |= expert::bitOf(v.pack[k]);
  return h;
}

}  // namespace

Hint hintFor(Game& g) {
  if (g.phase == kTrickPhase && g.inputLocked == 0 && g.chosenCard == 0) {
    expert::CardSearch search(reseededEngine(g), knowledgeIn(g, kSeat));
    while (search.step()) {
    }
    return {expert::bitOf(search.best()), -1};
  }
  if (g.phase == kSelectionPhase && g.inputLocked == 0 && g.List1.left != kAway) return declarationHint(g);
  if (g.phase == kExchangePhase && g.LblOK.visible) return exchangeHint(g);
  return {};
}

void menu_hint_Click(Game& g) {
  const Hint h = hintFor(g);
  if (h == Hint{}) {
    g.table.beep();
    return;
  }
  g.hintCards = h.cards;
  if (h.listEntry >= 0) g.List1.selected = h.listEntry;
}

}  // namespace rov
