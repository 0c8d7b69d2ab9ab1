// The search runs on an order of its own: bit 8 x (suit - 1) + strength, so the
// cards of a suit lie weakest to strongest and neighbours are found with masks.
#include "expert/solver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "expert/rule_tables.h"

namespace rov::expert {

namespace {

struct Order {
  std::array<int, 33> bitOfCard{};                     // CardId -> search bit
  std::array<CardId, 32> cardOfBit{};                  // search bit -> CardId
  std::array<std::uint32_t, 32> beats{};               // search bit -> search bits that win against it
  std::array<std::uint32_t, 32> above{};               // search bit -> stronger bits of its suit
  std::array<std::uint32_t, 32> suit{};                // search bit -> bits of its suit
  std::array<std::uint32_t, 32> holding{}, without{};  // search bit -> answers the duty leaves
};

const Order& order() {
  static const Order o = [] {
    const RuleTables& t = ruleTables();
    Order r;
    for (CardId c = 1; c <= kCards; ++c) {
      r.bitOfCard[c] = 8 * (Seme(c) - 1) + t.strength[c];
      r.cardOfBit[r.bitOfCard[c]] = c;
    }
    for (CardId c = 1; c <= kCards; ++c) {
      const int b = r.bitOfCard[c];
      forEach(t.beats[c], [&](CardId f) { r.beats[b] |= 1u << r.bitOfCard[f]; });
      forEach(t.answersHolding[c], [&](CardId f) { r.holding[b] |= 1u << r.bitOfCard[f]; });
      forEach(t.answersWithout[c], [&](CardId f) { r.without[b] |= 1u << r.bitOfCard[f]; });
      r.suit[b] = 0xFFu << (8 * (b / 8));
      r.above[b] = r.suit[b] & ~((2u << b) - 1);
    }
    return r;
  }();
  return o;
}

std::uint32_t toSearch(CardSet s) {
  std::uint32_t r = 0;
  forEach(s, [&](CardId c) { r |= 1u << order().bitOfCard[c]; });
  return r;
}

// One card of each group of h's cards that no card of `live` outside h separates: the
// strongest of the group stands for all (they take and lose the same tricks).
std::uint32_t groupHeads(std::uint32_t h, std::uint32_t live) {
  const Order& o = order();
  std::uint32_t heads = 0;
  for (std::uint32_t rest = h; rest; rest &= rest - 1) {
    const int b = std::countr_zero(rest);
    const std::uint32_t up = live & o.above[b];
    if (up == 0 || !(h & (up & -up))) heads |= 1u << b;
  }
  return heads;
}

CardSet toCards(std::uint32_t s) {
  CardSet r = 0;
  for (; s; s &= s - 1) r |= bitOf(order().cardOfBit[std::countr_zero(s)]);
  return r;
}

}  // namespace

CardSet groupHeadsOf(CardSet h, CardSet live) { return toCards(groupHeads(toSearch(h), toSearch(live | h))); }

Solver::Solver(int tableBits) : tableBits_(tableBits), mask_((std::uint64_t{1} << tableBits) - 1) { order(); }

void Solver::makeTable() {
  if (table_.empty()) table_.resize(std::size_t{1} << tableBits_);
}

int Solver::leaderTricks(CardSet leader, CardSet follower) {
  makeTable();
  const int n = countOf(leader);
  return search(toSearch(leader), toSearch(follower), -1, n + 1);
}

int Solver::leaderTricksAfterLead(CardSet leader, CardSet follower, CardId led) {
  makeTable();
  const int n = countOf(leader) + 1;
  return answer(toSearch(leader), toSearch(follower), order().bitOfCard[led], -1, n + 1);
}

int tricksOf(Solver& solver, CardSet me, CardSet them, bool leads) {
  if (leads) return solver.leaderTricks(me, them);
  return countOf(me) - solver.leaderTricks(them, me);
}

int Solver::search(std::uint32_t L, std::uint32_t F, int alpha, int beta) {
  const int n = std::popcount(L);
  if (n == 0) return 0;
  ++nodes_;
  const std::uint64_t key = (std::uint64_t{L} << 32) | F;
  Entry& e = table_[(key * 0x9E3779B97F4A7C15ull) >> 40 & mask_];
  if (e.key == key) {
    if (e.lower >= beta) return e.lower;
    if (e.upper <= alpha) return e.upper;
    if (e.lower == e.upper) return e.lower;
    alpha = std::max(alpha, int(e.lower));
    beta = std::min(beta, int(e.upper));
  }
  const int alpha0 = alpha, beta0 = beta;
  int best = -1;
  const std::uint32_t heads = groupHeads(L, L | F);
  // Strongest cards first: they are the likeliest to take their trick.
  for (std::uint32_t rest = heads; rest;) {
    const int b = 31 - std::countl_zero(rest);
    rest &= ~(1u << b);
    const int v = answer(L & ~(1u << b), F, b, std::max(alpha, best), beta);
    if (v > best) {
      best = v;
      if (best >= beta) break;
    }
  }
  Entry stored{key, 0, static_cast<std::int8_t>(n)};
  if (e.key == key) stored = e;
  if (best <= alpha0)
    stored.upper = static_cast<std::int8_t>(std::min<int>(stored.upper, best));
  else if (best >= beta0)
    stored.lower = static_cast<std::int8_t>(std::max<int>(stored.lower, best));
  else
    stored.lower = stored.upper = static_cast<std::int8_t>(best);
  e = stored;
  return best;
}

int Solver::answer(std::uint32_t L, std::uint32_t F, int led, int alpha, int beta) {
  const Order& o = order();
  const std::uint32_t allowed = F & (F & o.suit[led] ? o.holding[led] : o.without[led]);
  const std::uint32_t heads = groupHeads(allowed, L | F | (1u << led));
  const std::uint32_t winners = heads & o.beats[led];
  // The cheapest winner first, then the cheapest loser, then the rest.
  std::array<int, 12> tries{};
  int count = 0;
  if (winners) tries[count++] = std::countr_zero(winners);
  const std::uint32_t losers = heads & ~winners;
  if (losers) tries[count++] = std::countr_zero(losers);
  for (std::uint32_t rest = heads; rest; rest &= rest - 1) {
    const int b = std::countr_zero(rest);
    if ((winners && b == tries[0]) || (losers && b == tries[winners ? 1 : 0])) continue;
    tries[count++] = b;
  }
  int best = 99;
  for (int i = 0; i < count; ++i) {
    const int b = tries[i];
    const int taken = (o.beats[led] >> b & 1u) ? 0 : 1;
    const int v = taken + search(L, F & ~(1u << b), alpha - taken, beta - taken);
    if (v < best) {
      best = v;
      if (best <= alpha) break;
    }
  }
  return best;
}

}  // namespace rov::expert
