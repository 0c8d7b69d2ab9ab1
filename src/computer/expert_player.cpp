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

expert::Expert& reseededEngine(Game& g, bool forTheHint) {
  // The computer's draws belong to the hand's record (a resumed hand draws them again);
  // the hint's do not, since a resumed hand asks for none.
  const double draw = forTheHint ? g.random.uniform() : g.handLog.draw(g.random);
  g.engine.reseed(static_cast<std::uint64_t>(draw * 9007199254740992.0));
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
  const CardId led = g.ledTo(seat);
  const int mine = static_cast<int>(g.trickPoints.at(seat, g.handNumber));
  const int theirs = static_cast<int>(g.trickPoints.at(3 - seat, g.handNumber));
  return expert::knowledgeOf(seat, leader, g.hands[seat], g.hands[3 - seat], seen, led, mine, theirs, g);
}

Task<> expertCard(Game& g) {
  g.expertInHand = true;
  g.leadIndex = 0;  // a Classic lead order of this hand no longer holds
  expert::Expert& engine = reseededEngine(g);
  const expert::Knowledge k = knowledgeIn(g, 2);
  CardId best = 0;
  co_await g.waiter.work([&engine, &k, &best](const std::atomic<bool>& stop) {
    expert::CardSearch search(engine, k);
    while (!stop && search.step()) {
    }
    best = search.best();
  });
  g.chosenCard = static_cast<std::uint8_t>(best);
}

Task<> expertDeclaration(Game& g, expert::DeclarationChoice& choice) {
  expert::DeclarationView v;
  v.seat = 2;
  v.mine = setOf(g.hands[2]);
  v.match = g;
  v.maxPairs = exchangeLimit(g.dealer == 2);
  expert::Expert& engine = reseededEngine(g);
  expert::DeclarationChoice found;
  co_await g.waiter.work(
      [&engine, &v, &found](const std::atomic<bool>&) { found = engine.chooseDeclaration(v, expert::handFacts); });
  choice = found;
}

Task<> expertExchange(Game& g, ComputerExchange& out) {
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
  expert::Expert& engine = reseededEngine(g);
  expert::ExchangePlan plan;
  co_await g.waiter.work([&engine, &v, &plan](const std::atomic<bool>&) { plan = engine.chooseExchange(v); });
  out = {};
  for (std::size_t i = 0; i < plan.give.size(); ++i) {
    for (int s = 1; s <= 12; ++s)
      if (g.hands[2][s] == plan.give[i]) out.lowCards.push_back(s);
    out.takeable.push_back(plan.take[i]);
  }
  out.count = static_cast<int>(out.lowCards.size());
}

}  // namespace rov
