// The declaration made first: each one the hand may make, scored against samples
// of the other hand with the honours it would bring and the tricks that follow.
#include "expert/declaration_choice.h"

#include <map>
#include <utility>
#include <vector>

#include "expert/expert.h"
#include "expert/hand_value.h"
#include "rules/combinations.h"
#include "rules/hand_sort.h"

namespace rov::expert {

namespace {

// The worth of the hand's end by tricks, for each pair of honours met.
class ValueCache {
 public:
  ValueCache(const MatchState& m, int seat, Bonuses bonuses) : match_(m), seat_(seat), bonuses_(bonuses) {}
  double operator()(int mine, int theirs, int tricks) {
    auto [it, fresh] = cache_.try_emplace({mine, theirs});
    if (fresh) {
      MatchState m = match_;
      m.honorPoints[seat_] = static_cast<std::uint8_t>(mine);
      m.honorPoints[3 - seat_] = static_cast<std::uint8_t>(theirs);
      it->second = valuesByTricks(m, seat_, bonuses_);
    }
    return it->second[tricks];
  }

 private:
  const MatchState& match_;
  int seat_;
  Bonuses bonuses_;
  std::map<std::pair<int, int>, std::array<double, 13>> cache_;
};

}  // namespace

HandFacts handFacts(CardSet hand) {
  HandRow row{};
  int slot = 1;
  forEach(hand, [&](CardId c) { row[slot++] = static_cast<std::uint8_t>(c); });
  sortHand(row);
  HandFacts f;
  f.white = isWhite(row);
  const SetFound poker = findSet(row, 4, 0);
  f.poker = poker.count == 4 && poker.slot ? row[poker.slot] : 0;
  const SuitTotals t = suitTotals(row);
  f.suitTotal = t.total;
  f.suitCount = t.count;
  f.straight = bestStraight(row);
  f.set = bestSet(row, 10);
  f.anySet = bestSet(row, 0);
  return f;
}

bool pokerCannotLose(CardSet mine, CardId poker) {
  for (int rank : {1, 10, 11, 12, 13}) {
    const CardId other = cardOf(rank, 1);
    if (ValCarta(other) == ValCarta(poker) || setOutcome(4, other, 4, poker).winner != 1) continue;
    bool held = false;
    for (int suit = 1; suit <= 4; ++suit) held = held || holds(mine, cardOf(rank, suit));
    if (!held) return false;
  }
  return true;
}

DeclarationChoice Expert::chooseDeclaration(const DeclarationView& v, const FactsOf& facts) {
  const HandFacts mine = facts(v.mine);
  std::vector<DeclarationChoice> options;
  const bool surePoker = mine.poker && style_.surePokerOverWhite && pokerCannotLose(v.mine, mine.poker);
  if (mine.poker) options.push_back({Declaration::TrisOrPoker, 0, 4, mine.poker});
  if (mine.white && !surePoker) options.push_back({Declaration::White, 0});
  for (int s = 1; s <= 4; ++s)
    if (mine.suitCount[s] > 0) options.push_back({Declaration::SameSuit, s});
  if (style_.everyDeclaration) {
    const Straight& run = mine.straight;
    if (run.length >= 3) options.push_back({Declaration::Straight, run.suit, run.length, run.top});
    if (!mine.poker && mine.set.size == 3) options.push_back({Declaration::TrisOrPoker, 0, 3, mine.set.card});
  }
  if (options.size() == 1) return options[0];

  ValueCache value(v.match, v.seat, style_.bonuses);
  std::vector<double> total(options.size(), 0.0);
  const CardSet unseen = kAllCards & ~v.mine;
  for (int i = 0; i < style_.declarationSamples; ++i) {
    const CardSet theirs = drawCards(unseen, 12, random_);
    const HandFacts their = facts(theirs);
    const int plain = tricksOf(solver_, v.mine, theirs, true);
    for (std::size_t o = 0; o < options.size(); ++o) {
      const DeclarationChoice d = options[o];
      int hm = 0, ht = 0, tricks = plain;
      if (d.code == Declaration::TrisOrPoker && d.size == 4) {
        const bool beaten = their.poker && setOutcome(4, mine.poker, 4, their.poker).winner == 2;
        (beaten ? ht : hm) = trisPoints[4];
      } else if (d.code == Declaration::TrisOrPoker) {  // shown back with any set that beats it
        const Outcome r = setOutcome(3, d.card, their.anySet.size, their.anySet.card);
        (r.winner == 1 ? hm : ht) = r.points;
      } else if (d.code == Declaration::Straight) {  // shown back with a better straight, or equalled
        const Outcome r = straightOutcome(d.size, d.card, their.straight.length, their.straight.top);
        (r.winner == 1 ? hm : ht) = r.winner ? r.points : 0;
      } else if (d.code == Declaration::White) {
        hm = whiteOutcome(1).points;
        ht = their.white ? whiteOutcome(2).points : 0;
        ExchangeView ev;
        ev.seat = v.seat;
        ev.mine = v.mine;
        int k = 1;
        forEach(unseen & ~theirs, [&](CardId c) { ev.pack[k++] = c; });
        ev.takeable = 0xFF;
        ev.maxPairs = v.maxPairs;
        ev.theirs = theirs;
        tricks = tricksOf(solver_, afterExchange(ev, greedyExchange(ev)), theirs, true);
      } else {
        const int sum = mine.suitTotal[d.suit], count = mine.suitCount[d.suit];
        const SumAnswer a = expertAnswerToSum(their.suitTotal, their.suitCount, sum);
        const Outcome r =
            sumOutcome(sum, count, a.suit ? their.suitTotal[a.suit] : 0, a.suit ? their.suitCount[a.suit] : 0);
        (r.winner == 1 ? hm : ht) = r.winner ? r.points : 0;
      }
      total[o] += value(hm, ht, tricks);
    }
  }
  std::size_t best = 0;
  for (std::size_t o = 1; o < options.size(); ++o)
    if (total[o] > total[best] + 1e-9) best = o;
  return options[best];
}

SumAnswer expertAnswerToSum(const SuitTable& suitTotal, const SuitTable& suitCount, int sum) {
  SumAnswer a;
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] > sum && (a.code != Declaration::NotEnough || suitCount[s] > suitCount[a.suit]))
      a = {Declaration::NotEnough, s};
  if (a.code == Declaration::NotEnough) return a;
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] == sum && suitCount[s] > 0) return {Declaration::Equal, s};
  return {Declaration::Ok, 0};
}

}  // namespace rov::expert
