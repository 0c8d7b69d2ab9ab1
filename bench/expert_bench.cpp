// The Expert's speed on one core: its decisions over positions met in play
// (median and 99th percentile), and whole random hands played by the rules
// alone, the work its search repeats.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <vector>

#include "expert/expert.h"
#include "expert/rule_tables.h"
#include "rules/hand_scoring.h"

namespace {

using namespace rov;
using namespace rov::expert;

CardId randomCard(CardSet s, std::mt19937_64& random) {
  int k = static_cast<int>(random() % static_cast<std::uint64_t>(countOf(s)));
  for (; k > 0; --k) s &= s - 1;
  return firstOf(s);
}

HandRow rowOf(const std::array<CardId, 32>& pack, int first) {
  HandRow row{};
  for (int s = 1; s <= 12; ++s) row[s] = static_cast<std::uint8_t>(pack[first + s - 1]);
  return row;
}

void markPlayed(HandRow& row, CardId c) {
  for (int s = 1; s <= 12; ++s)
    if (row[s] == c) row[s] = static_cast<std::uint8_t>(c + kPlayed);
}

// CPU time of this thread in ms: one core's work, whatever else the machine runs.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void timed(benchmark::State& state, const std::function<void(int)>& decide) {
  std::vector<double> ms;
  int i = 0;
  for (auto _ : state) {
    const double start = cpuMs();
    decide(i++);
    ms.push_back(cpuMs() - start);
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

// Positions of trick play at every stage of a hand, the player to move holding what it may know.
std::vector<Knowledge> positions(int count) {
  std::mt19937_64 random(2026);
  std::vector<Knowledge> out;
  MatchState match;
  match.dealer = 1;
  match.handNumber = 1;
  for (int i = 0; static_cast<int>(out.size()) < count; ++i) {
    std::array<CardId, 32> pack{};
    for (int c = 0; c < 32; ++c) pack[c] = c + 1;
    std::shuffle(pack.begin(), pack.end(), random);
    const int leader = 2, follower = 1;
    std::array<HandRow, 3> rows{};
    rows[leader] = rowOf(pack, 0);
    rows[follower] = rowOf(pack, 12);
    Seen seen;
    const int tricks = i % 12;
    std::array<int, 3> taken{};
    for (int t = 0; t < tricks; ++t) {
      const CardId led = randomCard(unplayedOf(rows[leader]), random);
      markPlayed(rows[leader], led);
      const CardId answer = randomCard(legalReplies(unplayedOf(rows[follower]), led), random);
      markPlayed(rows[follower], answer);
      if (Seme(answer) != Seme(led)) seen.voids[follower] |= static_cast<std::uint8_t>(1 << (Seme(led) - 1));
      ++taken[trickWinnerOf(leader, led, answer)];
    }
    if (i % 2 == 0) {
      out.push_back(
          knowledgeOf(leader, leader, rows[leader], rows[follower], seen, 0, taken[leader], taken[follower], match));
    } else {
      const CardId led = randomCard(unplayedOf(rows[leader]), random);
      markPlayed(rows[leader], led);
      out.push_back(knowledgeOf(follower, leader, rows[follower], rows[leader], seen, led, taken[follower],
                                taken[leader], match));
    }
  }
  return out;
}

void BM_ExpertDecision(benchmark::State& state) {
  const std::vector<Knowledge> all = positions(240);
  Expert expert(7);
  timed(state,
        [&](int i) { benchmark::DoNotOptimize(expert.chooseCard(all[static_cast<std::size_t>(i) % all.size()])); });
}
BENCHMARK(BM_ExpertDecision)->Unit(benchmark::kMillisecond)->Iterations(960);

// The declaration made first and the exchange after "White", from random deals.
std::array<CardId, 32> shuffled(std::mt19937_64& random) {
  std::array<CardId, 32> pack{};
  for (int c = 0; c < 32; ++c) pack[c] = c + 1;
  std::shuffle(pack.begin(), pack.end(), random);
  return pack;
}

void BM_ExpertDeclaration(benchmark::State& state) {
  std::mt19937_64 random(5);
  Expert expert(3);
  timed(state, [&](int) {
    const auto pack = shuffled(random);
    DeclarationView v;
    for (int j = 0; j < 12; ++j) v.mine |= bitOf(pack[j]);
    v.match.dealer = 1;
    v.match.handNumber = 1;
    benchmark::DoNotOptimize(expert.chooseDeclaration(v, handFacts));
  });
}
BENCHMARK(BM_ExpertDeclaration)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ExpertExchange(benchmark::State& state) {
  std::mt19937_64 random(6);
  Expert expert(4);
  timed(state, [&](int i) {
    const auto pack = shuffled(random);
    ExchangeView v;
    v.leads = i % 2 == 0;
    for (int j = 0; j < 12; ++j) v.mine |= bitOf(pack[j]);
    for (int j = 12; j < 24; ++j) v.theirs |= bitOf(pack[j]);
    for (int k = 1; k <= 8; ++k) v.pack[k] = pack[23 + k];
    v.takeable = 0xFF;
    v.maxPairs = exchangeLimit(!v.leads);  // the dealer answers
    v.match.dealer = 1;
    v.match.handNumber = 1;
    benchmark::DoNotOptimize(expert.chooseExchange(v));
  });
}
BENCHMARK(BM_ExpertExchange)->Unit(benchmark::kMillisecond)->Iterations(200);

// A cheap generator (xorshift64*), so the rules, not the dice, set the pace.
struct Dice {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  // A whole number in 0..n-1.
  int below(int n) {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t r = (state * 0x2545F4914F6CDD1Dull) >> 32;
    return static_cast<int>((r * static_cast<std::uint64_t>(n)) >> 32);
  }
  CardId cardOf(CardSet s) {
    for (int k = below(countOf(s)); k > 0; --k) s &= s - 1;
    return firstOf(s);
  }
};

// A random deal, twelve tricks of random cards the rules allow, and the hand scored.
void BM_RandomHandsByRules(benchmark::State& state) {
  Dice dice;
  MatchState m;
  m.dealer = 1;
  m.handNumber = 1;
  long hands = 0;
  std::array<CardId, 32> pack{};
  for (int c = 0; c < 32; ++c) pack[c] = c + 1;
  for (auto _ : state) {
    CardSet leader = 0, follower = 0;
    for (int j = 0; j < 24; ++j) {  // the first 24 places of a Fisher-Yates shuffle
      std::swap(pack[j], pack[j + dice.below(32 - j)]);
      (j < 12 ? leader : follower) |= bitOf(pack[j]);
    }
    std::array<int, 3> tricks{};
    for (int t = 0; t < 12; ++t) {
      const CardId led = dice.cardOf(leader);
      leader &= ~bitOf(led);
      const CardId answer = dice.cardOf(repliesByTable(follower, led));
      follower &= ~bitOf(answer);
      ++tricks[trickWinnerOf(2, led, answer)];
    }
    m.handScores = {};
    m.honorsSoFar = {};
    m.trickPointsSoFar = {};
    for (int p = 1; p <= 2; ++p) {
      m.cardsTaken[p] = static_cast<std::uint8_t>(2 * tricks[p]);
      m.trickPoints(p, 1) = static_cast<float>(tricks[p]);
    }
    m.turnPlayer = 1;
    scoreHand(m);
    benchmark::DoNotOptimize(m.handScores);
    ++hands;
  }
  state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomHandsByRules)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
