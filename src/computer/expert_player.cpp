// The Expert in the game's state.
#include "computer/expert_player.h"

#include "expert/card_search.h"

namespace rov {

namespace {

expert::CardSet setOf(const HandRow& row) { return expert::unplayedOf(row); }

expert::CardSet packSet(const Game& g) {
  expert::CardSet s = 0;
  for (int k = 1; k <= 8; ++k) s |= expert::bitOf(g.tablePack[k]);
  return s;
}

}  // namespace

expert::Expert& reseededEngine(Game& g) {
  g.engine.reseed(static_cast<std::uint64_t>(g.random.uniform() * 9007199254740992.0));
  return g.engine;
}

bool expertDecides(const Game& g) { return g.computerPlayer == 1 || g.expertInHand; }

expert::Knowledge knowledgeIn(const Game& g, int seat) {
  expert::Seen seen;
  for (int p = 1; p <= 2; ++p) {
    seen.shown[p] = g.shownCards[p];
    seen.voids[p] = g.voidSuits[p];
  }
  // After a "White" the pack lay face up at its exchange and closing.
  seen.packSeen = g.declarationCode[1] == Declaration::White || g.declarationCode[2] == Declaration::White;
  seen.pack = packSet(g);
  const int leader = g.trickLeader;
  const CardId led = seat == leader ? 0 : g.trickCards[leader];
  const int mine = static_cast<int>(g.trickPoints.at(seat, g.handNumber));
  const int theirs = static_cast<int>(g.trickPoints.at(3 - seat, g.handNumber));
  return expert::knowledgeOf(seat, leader, g.hands[seat], g.hands[3 - seat], seen, led, mine, theirs, g);
}

Task<> expertCard(Game& g) {
  g.expertInHand = true;
  g.leadIndex = 0;  // a Classic lead order of this hand no longer holds
  expert::CardSearch search(reseededEngine(g), knowledgeIn(g, 2));
  while (search.step()) co_await g.waiter.pause(0);
  g.chosenCard = static_cast<std::uint8_t>(search.best());
}

expert::DeclarationChoice expertDeclaration(Game& g) {
  expert::DeclarationView v;
  v.seat = 2;
  v.mine = setOf(g.hands[2]);
  v.match = g;
  v.maxPairs = exchangeLimit(g.dealer == 2);
  return reseededEngine(g).chooseDeclaration(v, expert::handFacts);
}

ComputerExchange expertExchange(Game& g) {
  expert::ExchangeView v;
  v.seat = 2;
  v.leads = g.trickLeader == 2;
  v.mine = setOf(g.hands[2]);
  for (int k = 1; k <= 8; ++k) {
    v.pack[k] = g.tablePack[k];
    const std::string& mark = g.carta[g.tablePack[k]].mark;
    if (mark == kPackOfFiveMark || mark == kPackOfThreeMark)
      v.takeable = static_cast<std::uint8_t>(v.takeable | 1 << (k - 1));
  }
  v.maxPairs = exchangeLimit(g.dealer == 2);
  v.theirs = expert::kAllCards & ~(v.mine | packSet(g));  // the pack lies face up
  v.match = g;
  const expert::ExchangePlan plan = reseededEngine(g).chooseExchange(v);
  ComputerExchange out;
  for (std::size_t i = 0; i < plan.give.size(); ++i) {
    for (int s = 1; s <= 12; ++s)
      if (g.hands[2][s] == plan.give[i]) out.lowCards.push_back(s);
    out.takeable.push_back(plan.take[i]);
  }
  out.count = static_cast<int>(out.lowCards.size());
  return out;
}

}  // namespace rov
