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

Solver::Solver(int tableBits) : bucketBits_(std::max(tableBits, 13) - 1) { order(); }

void Solver::makeTable() {
  if (table_.empty()) table_.resize(std::size_t{2} << bucketBits_);
}

namespace {

// The exact value by tests of one bound each ("at least g tricks?"), each narrowing the
// range to the value the test returns: a window of one prunes far more than a wide one,
// and the table's bounds carry from one test to the next.
template <class Test>
int narrowed(int most, Test test) {
  int lo = 0, hi = most, guess = most / 2;
  while (lo < hi) {
    const int beta = std::max(guess, lo + 1);
    guess = test(beta - 1, beta);
    (guess < beta ? hi : lo) = guess;
  }
  return lo;
}

}  // namespace

int Solver::leaderTricks(CardSet leader, CardSet follower) {
  makeTable();
  const std::uint32_t L = toSearch(leader), F = toSearch(follower);
  return narrowed(countOf(leader), [&](int alpha, int beta) { return search(L, F, alpha, beta); });
}

int Solver::leaderTricksAfterLead(CardSet leader, CardSet follower, CardId led) {
  makeTable();
  const std::uint32_t L = toSearch(leader), F = toSearch(follower);
  const int b = order().bitOfCard[led];
  return narrowed(countOf(leader) + 1, [&](int alpha, int beta) { return answer(L, F, b, alpha, beta); });
}

// A table word holds a whole entry. The hash multiplies the key by an odd number, so no two
// keys share a hash: its top bits choose the bucket, and its other bits, moved up over the
// bucket's bits, tell the key from any other of the bucket. Below them: the lower bound, the
// upper bound and the tricks of the position (never 0, so no word of a position is 0).
namespace {

constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15ull;
constexpr int kBoundBits = 4;

}  // namespace

std::uint64_t* Solver::bucketOf(std::uint64_t hash) { return &table_[2 * (hash >> (64 - bucketBits_))]; }

bool Solver::find(std::uint64_t key, Entry& out) {
  const std::uint64_t hash = key * kHashFactor, tag = hash << bucketBits_;
  const std::uint64_t fields = (std::uint64_t{1} << bucketBits_) - 1;
  for (int i = 0; i < 2; ++i) {
    const std::uint64_t word = bucketOf(hash)[i];
    if (word == 0 || (word & ~fields) != tag) continue;
    out.key = key;
    out.lower = static_cast<std::int8_t>(word & 15);
    out.upper = static_cast<std::int8_t>(word >> kBoundBits & 15);
    return true;
  }
  return false;
}

// The first word of a bucket keeps the position of more tricks, whose search cost the most;
// the second takes any other, so the many small positions never push a large one out.
void Solver::keep(const Entry& entry) {
  const std::uint64_t hash = entry.key * kHashFactor, tag = hash << bucketBits_;
  const std::uint64_t fields = (std::uint64_t{1} << bucketBits_) - 1;
  const auto tricksOfWord = [](std::uint64_t word) { return static_cast<int>(word >> (2 * kBoundBits) & 15); };
  const int tricks = std::popcount(entry.key >> 32);
  const std::uint64_t word = tag | static_cast<std::uint64_t>(tricks) << (2 * kBoundBits) |
                             static_cast<std::uint64_t>(entry.upper) << kBoundBits |
                             static_cast<std::uint64_t>(entry.lower);
  std::uint64_t* b = bucketOf(hash);
  const auto same = [&](std::uint64_t w) { return w != 0 && (w & ~fields) == tag; };
  if (same(b[0])) {
    b[0] = word;
  } else if (same(b[1]) && tricks < tricksOfWord(b[0])) {
    b[1] = word;
  } else if (tricks >= tricksOfWord(b[0])) {
    if (!same(b[1])) b[1] = b[0];
    b[0] = word;
  } else {
    b[1] = word;
  }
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
  Entry stored{key, 0, static_cast<std::int8_t>(n)};
  if (Entry e; find(key, e)) {
    if (e.lower >= beta) return e.lower;
    if (e.upper <= alpha) return e.upper;
    if (e.lower == e.upper) return e.lower;
    alpha = std::max(alpha, int(e.lower));
    beta = std::min(beta, int(e.upper));
    stored = e;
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
  if (best <= alpha0)
    stored.upper = static_cast<std::int8_t>(std::min<int>(stored.upper, best));
  else if (best >= beta0)
    stored.lower = static_cast<std::int8_t>(std::max<int>(stored.lower, best));
  else
    stored.lower = stored.upper = static_cast<std::int8_t>(best);
  keep(stored);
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
