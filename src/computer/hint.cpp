// The hint, from the user's seat.
#include "computer/hint.h"

#include "computer/expert_player.h"
#include "rules/combinations.h"

namespace rov {

namespace {

using expert::CardSet;

constexpr int kSeat = 1;

int entryOf(int code) { return code - 1; }  // the list holds codes 1..8 at positions 0..7

expert::Expert& hintEngine(Game& g) {
  static expert::Expert e(2);
  e.reseed(static_cast<std::uint64_t>(g.random.uniform() * 9007199254740992.0));
  return e;
}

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
    case 0: {  // the user declares first
      expert::DeclarationView v;
      v.seat = kSeat;
      v.mine = hand;
      v.match = g;
      v.maxPairs = g.dealer == kSeat ? 8 : 5;
      const expert::Declaration d = hintEngine(g).chooseDeclaration(v, expert::handFacts);
      if (d.code == 4) return {rankCards(hand, mine.poker), entryOf(4)};
      if (d.code == 1) return {0, entryOf(1)};
      return {suitCards(hand, d.suit), entryOf(2)};
    }
    case 1:  // the computer's "White"
      return {0, entryOf(isWhite(g.hands[kSeat]) ? 1 : 5)};
    case 2: {  // the computer's suit sum
      const expert::SumAnswer a = expert::expertAnswerToSum(mine.suitTotal, mine.suitCount, g.declaredSum[2]);
      if (a.code == 5) return {0, entryOf(5)};
      return {suitCards(hand, a.suit), entryOf(a.code)};
    }
    case 3: {  // the computer's straight: shown back when a straight beats it or matches it
      const Straight s = bestStraight(g.hands[kSeat]);
      const int winner = straightOutcome(s.length, s.top, g.computerRunLength, g.computerRunTop).winner;
      if (s.length == 0 || winner == 2) return {0, entryOf(5)};
      CardSet run = 0;
      for (int i = 0; i < s.length; ++i) run |= expert::bitOf(s.top - i);
      return {run, entryOf(winner == 1 ? 8 : 6)};
    }
    case 4:
      if (g.setCount[2] == 3) {  // the computer's tris: shown back with any set that beats it
        const BestSet s = bestSet(g.hands[kSeat], 0);
        if (s.size && setOutcome(s.size, s.card, 3, g.declaredSetCard).winner == 1)
          return {rankCards(hand, s.card), entryOf(8)};
        return {0, entryOf(5)};
      }
      // the computer's poker: shown back only with a poker that beats it
      if (mine.poker && setOutcome(4, g.declaredSetCard, 4, mine.poker).winner == 2)
        return {rankCards(hand, mine.poker), entryOf(8)};
      return {0, entryOf(5)};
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
    if (mark == "M" || (mark == "m" && g.dealer == kSeat))
      v.takeable = static_cast<std::uint8_t>(v.takeable | 1 << (k - 1));
  }
  v.theirs = expert::kAllCards & ~(v.mine | pack);
  v.match = g;
  const expert::ExchangePlan plan = hintEngine(g).chooseExchange(v);
  Hint h;
  for (CardId c : plan.give) h.cards |= expert::bitOf(c);
  for (int k : plan.take) h.cards |= expert::bitOf(v.pack[k]);
  return h;
}

}  // namespace

Hint hintFor(Game& g) {
  if (g.phase == "Gioco" && g.inputLocked == 0 && g.chosenCard == 0) {
    expert::CardSearch search(hintEngine(g), knowledgeIn(g, kSeat));
    while (search.step()) {
    }
    return {expert::bitOf(search.best()), -1};
  }
  if (g.phase == "Selezione" && g.inputLocked == 0 && g.List1.left != kAway) return declarationHint(g);
  if (g.phase == "Scambio Carte" && g.LblOK.visible) return exchangeHint(g);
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
