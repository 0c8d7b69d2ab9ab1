// The exchange: the k weakest hand cards for the k strongest pack cards for every
// k, then a few single replacements, each plan weighed by the tricks it brings.
#include "expert/exchange_choice.h"

#include <algorithm>

#include "expert/expert.h"
#include "expert/hand_value.h"
#include "expert/rule_tables.h"

namespace rov::expert {

namespace {

// The hand weakest first and the takeable pack positions strongest first: the order in
// which an exchange pairs them.
struct ExchangeOrder {
  std::vector<CardId> hand;
  std::vector<int> positions;
};

ExchangeOrder exchangeOrder(const ExchangeView& v) {
  ExchangeOrder o;
  o.hand = cardsOf(v.mine);
  std::sort(o.hand.begin(), o.hand.end(), weakerFirst);
  for (int k = 1; k <= 8; ++k)
    if ((v.takeable >> (k - 1) & 1) && v.pack[k]) o.positions.push_back(k);
  std::sort(o.positions.begin(), o.positions.end(), [&](int a, int b) { return weakerFirst(v.pack[b], v.pack[a]); });
  return o;
}

}  // namespace

CardSet afterExchange(const ExchangeView& v, const ExchangePlan& plan) {
  CardSet hand = v.mine;
  for (CardId c : plan.give) hand &= ~bitOf(c);
  for (int k : plan.take) hand |= bitOf(v.pack[k]);
  return hand;
}

ExchangePlan greedyExchange(const ExchangeView& v) {
  const ExchangeOrder o = exchangeOrder(v);
  ExchangePlan plan;
  for (std::size_t i = 0; i < o.positions.size() && i < o.hand.size() && static_cast<int>(i) < v.maxPairs; ++i) {
    if (!weakerFirst(o.hand[i], v.pack[o.positions[i]])) break;
    plan.give.push_back(o.hand[i]);
    plan.take.push_back(o.positions[i]);
  }
  return plan;
}

ExchangePlan Expert::chooseExchange(const ExchangeView& v) {
  const std::array<double, 13> values = valuesByTricks(v.match, v.seat, style_.bonuses);
  std::vector<CardSet> deals;
  const int hidden = v.theirCount - countOf(v.theirs);
  const CardSet unseen = kAllCards & ~(v.mine | v.theirs);
  CardSet packCards = 0;
  for (int k = 1; k <= 8; ++k) packCards |= bitOf(v.pack[k]);
  for (int i = 0; i < (hidden > 0 ? style_.exchangeSamples : 1); ++i)
    deals.push_back(v.theirs | drawCards(unseen & ~packCards, hidden, random_));

  auto worth = [&](const ExchangePlan& plan) {
    const CardSet hand = afterExchange(v, plan);
    double sum = 0;
    for (CardSet theirs : deals) sum += values[tricksOf(solver_, hand, theirs, v.leads)];
    return sum / static_cast<double>(deals.size());
  };

  const ExchangeOrder order = exchangeOrder(v);
  const std::vector<CardId>& hand = order.hand;
  const std::vector<int>& positions = order.positions;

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

}  // namespace rov::expert
