// The Expert's decisions: sampling, exact solving, the best mean worth.
#include "expert/expert.h"

#include <algorithm>
#include <map>
#include <utility>

#include "expert/hand_value.h"
#include "expert/rule_tables.h"
#include "rules/combinations.h"
#include "rules/hand_sort.h"

namespace rov::expert {

namespace {

// Weaker cards first: by strength within the suit, then by point value.
bool weakerFirst(CardId a, CardId b) {
  const RuleTables& t = ruleTables();
  if (t.strength[a] != t.strength[b]) return t.strength[a] < t.strength[b];
  if (Val_Card(a) != Val_Card(b)) return Val_Card(a) < Val_Card(b);
  return a < b;
}

std::vector<CardId> cardsOf(CardSet s) {
  std::vector<CardId> v;
  forEach(s, [&](CardId c) { v.push_back(c); });
  return v;
}

// The tricks of the hand's twelve that `me` takes with every card known, `me` leading or not.
int myTricks(Solver& solver, CardSet me, CardSet them, bool leads) {
  if (leads) return solver.leaderTricks(me, them);
  return countOf(me) - solver.leaderTricks(them, me);
}

CardSet afterExchange(const ExchangeView& v, const ExchangePlan& plan) {
  CardSet hand = v.mine;
  for (CardId c : plan.give) hand &= ~bitOf(c);
  for (int k : plan.take) hand |= bitOf(v.pack[k]);
  return hand;
}

// The worth of the hand's end by tricks, for each pair of honours met.
class ValueCache {
 public:
  ValueCache(const MatchState& m, int seat) : match_(m), seat_(seat) {}
  double operator()(int mine, int theirs, int tricks) {
    auto [it, fresh] = cache_.try_emplace({mine, theirs});
    if (fresh) {
      MatchState m = match_;
      m.honorPoints[seat_] = static_cast<std::uint8_t>(mine);
      m.honorPoints[3 - seat_] = static_cast<std::uint8_t>(theirs);
      it->second = valuesByTricks(m, seat_);
    }
    return it->second[tricks];
  }

 private:
  const MatchState& match_;
  int seat_;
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
  return f;
}

Expert::Expert(std::uint64_t seed, int samples) : random_(seed), solver_(18), samples_(samples) {}

CardSearch::CardSearch(Expert& expert, const Knowledge& k) : expert_(expert), k_(k) {
  const CardSet legal = k.led ? legalReplies(k.mine, k.led) : k.mine;
  moves_ = cardsOf(groupHeadsOf(legal, kAllCards & ~k.elsewhere));
  if (moves_.size() <= 1) return;  // nothing to weigh
  values_ = valuesByTricks(k.match, k.seat);
  const int hidden = k.theirCount - countOf(k.theirsKnown);
  // The first tricks cost the most to solve and decide the least: fewer samples there.
  const int samples = countOf(k.mine) >= 10 ? expert.samples_ * 3 / 5 : expert.samples_;
  samples_ = hidden <= 0 || countOf(hiddenCandidates(k)) == hidden ? 1 : samples;
  total_.assign(moves_.size(), 0.0);
}

bool CardSearch::step() {
  if (done_ >= samples_) return false;
  ++done_;
  const CardSet theirs = sampleTheirs(k_, expert_.random_);
  const int n = countOf(k_.mine);
  for (std::size_t m = 0; m < moves_.size(); ++m) {
    const CardId c = moves_[m];
    int mine = 0;
    if (k_.led == 0) {
      mine = expert_.solver_.leaderTricksAfterLead(k_.mine & ~bitOf(c), theirs, c);
    } else {
      const int won = holds(ruleTables().beats[k_.led], c) ? 1 : 0;
      mine = won + (n - 1) - expert_.solver_.leaderTricks(theirs, k_.mine & ~bitOf(c));
    }
    total_[m] += values_[std::clamp(k_.tricksMine + mine, 0, 12)];
  }
  return done_ < samples_;
}

CardId CardSearch::best() const {
  if (moves_.empty()) return 0;
  std::size_t best = 0;
  for (std::size_t m = 1; m < total_.size(); ++m) {
    if (total_[m] > total_[best] + 1e-9 || (total_[m] > total_[best] - 1e-9 && weakerFirst(moves_[m], moves_[best])))
      best = m;
  }
  return moves_[best];
}

CardId Expert::chooseCard(const Knowledge& k) {
  CardSearch search(*this, k);
  while (search.step()) {
  }
  return search.best();
}

Declaration Expert::chooseDeclaration(const DeclarationView& v, const FactsOf& facts) {
  const HandFacts mine = facts(v.mine);
  std::vector<Declaration> options;
  if (mine.poker) options.push_back({4, 0, 4, mine.poker});
  if (mine.white) options.push_back({1, 0});
  for (int s = 1; s <= 4; ++s)
    if (mine.suitCount[s] > 0) options.push_back({2, s});
  if (options.size() == 1) return options[0];

  ValueCache value(v.match, v.seat);
  std::vector<double> total(options.size(), 0.0);
  const CardSet unseen = kAllCards & ~v.mine;
  for (int i = 0; i < samples_; ++i) {
    const CardSet theirs = drawCards(unseen, 12, random_);
    const HandFacts their = facts(theirs);
    const int plain = myTricks(solver_, v.mine, theirs, true);
    for (std::size_t o = 0; o < options.size(); ++o) {
      const Declaration d = options[o];
      int hm = 0, ht = 0, tricks = plain;
      if (d.code == 4) {
        const bool beaten = their.poker && setOutcome(4, mine.poker, 4, their.poker).winner == 2;
        (beaten ? ht : hm) = trisPoints[4];
      } else if (d.code == 1) {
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
        tricks = myTricks(solver_, afterExchange(ev, greedyExchange(ev)), theirs, true);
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

ExchangePlan greedyExchange(const ExchangeView& v) {
  std::vector<CardId> hand = cardsOf(v.mine);
  std::sort(hand.begin(), hand.end(), weakerFirst);
  std::vector<int> positions;
  for (int k = 1; k <= 8; ++k)
    if ((v.takeable >> (k - 1) & 1) && v.pack[k]) positions.push_back(k);
  std::sort(positions.begin(), positions.end(), [&](int a, int b) { return weakerFirst(v.pack[b], v.pack[a]); });
  ExchangePlan plan;
  for (std::size_t i = 0; i < positions.size() && i < hand.size() && static_cast<int>(i) < v.maxPairs; ++i) {
    if (!weakerFirst(hand[i], v.pack[positions[i]])) break;
    plan.give.push_back(hand[i]);
    plan.take.push_back(positions[i]);
  }
  return plan;
}

ExchangePlan Expert::chooseExchange(const ExchangeView& v) {
  const std::array<double, 13> values = valuesByTricks(v.match, v.seat);
  std::vector<CardSet> deals;
  const int hidden = v.theirCount - countOf(v.theirs);
  const CardSet unseen = kAllCards & ~(v.mine | v.theirs);
  CardSet packCards = 0;
  for (int k = 1; k <= 8; ++k) packCards |= bitOf(v.pack[k]);
  for (int i = 0; i < (hidden > 0 ? samples_ / 2 : 1); ++i)
    deals.push_back(v.theirs | drawCards(unseen & ~packCards, hidden, random_));

  auto worth = [&](const ExchangePlan& plan) {
    const CardSet hand = afterExchange(v, plan);
    double sum = 0;
    for (CardSet theirs : deals) sum += values[myTricks(solver_, hand, theirs, v.leads)];
    return sum / static_cast<double>(deals.size());
  };

  std::vector<CardId> hand = cardsOf(v.mine);
  std::sort(hand.begin(), hand.end(), weakerFirst);
  std::vector<int> positions;
  for (int k = 1; k <= 8; ++k)
    if ((v.takeable >> (k - 1) & 1) && v.pack[k]) positions.push_back(k);
  std::sort(positions.begin(), positions.end(), [&](int a, int b) { return weakerFirst(v.pack[b], v.pack[a]); });

  // The k weakest hand cards for the k strongest pack cards, for every k; then single
  // replacements of a given card or a taken one while they improve the plan.
  ExchangePlan best;
  double bestWorth = worth(best);
  const int most = std::min<int>({v.maxPairs, static_cast<int>(positions.size()), 12});
  for (int k = 1; k <= most; ++k) {
    ExchangePlan plan;
    plan.give.assign(hand.begin(), hand.begin() + k);
    plan.take.assign(positions.begin(), positions.begin() + k);
    const double w = worth(plan);
    if (w > bestWorth + 1e-9) {
      best = plan;
      bestWorth = w;
    }
  }
  // The replacements are bounded, so one exchange stays a short decision.
  int tries = 0;
  constexpr int kMostTries = 12;
  for (std::size_t i = 0; i < best.give.size() && tries < kMostTries; ++i) {
    CardSet kept = v.mine;
    for (CardId c : best.give) kept &= ~bitOf(c);
    const CardSet candidates = groupHeadsOf(kept, kAllCards);  // equal neighbours weigh alike
    for (CardId c : hand) {
      if (!holds(candidates, c) || ++tries > kMostTries) continue;
      ExchangePlan plan = best;
      plan.give[i] = c;
      const double w = worth(plan);
      if (w > bestWorth + 1e-9) {
        best = plan;
        bestWorth = w;
      }
    }
    for (int k : positions) {
      if (std::find(best.take.begin(), best.take.end(), k) != best.take.end() || ++tries > kMostTries) continue;
      ExchangePlan plan = best;
      plan.take[i] = k;
      const double w = worth(plan);
      if (w > bestWorth + 1e-9) {
        best = plan;
        bestWorth = w;
      }
    }
  }
  return best;
}

SumAnswer expertAnswerToSum(const SuitTable& suitTotal, const SuitTable& suitCount, int sum) {
  SumAnswer a;
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] > sum && (a.code != 7 || suitCount[s] > suitCount[a.suit])) a = {7, s};
  if (a.code == 7) return a;
  for (int s = 1; s <= 4; ++s)
    if (suitTotal[s] == sum && suitCount[s] > 0) return {6, s};
  return {5, 0};
}

}  // namespace rov::expert
