// The cryptography of one hand between two programs, on one core: both programs'
// keys, the four rounds of the joint shuffle, the opening of all 32 positions and
// each program's audit of the whole hand once the keys are revealed.
#include <benchmark/benchmark.h>

#include "net/hand_audit.h"

namespace {

using namespace rov::net;

void BM_OneHandsCryptography(benchmark::State& state) {
  for (auto _ : state) {
    std::array<PackKeys, 3> keys{{{}, freshKeys(), freshKeys()}};
    HandRecord r;
    r.dealer = 2;
    r.hostPlayer = 1;
    r.shuffle = shuffleWithBothKeys(keys[1], keys[2]);
    for (int j = 0; j < rov::kCards; ++j)
      benchmark::DoNotOptimize(openCard(r.shuffle.round4[j], keys[1].perCard[j], keys[2].perCard[j]));
    // Each program audits; the claims are left as nothing, which fails after the shuffle's check.
    for (int p = 1; p <= 2; ++p) benchmark::DoNotOptimize(auditHand(r, keys));
  }
}
BENCHMARK(BM_OneHandsCryptography)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OneProgramsShare(benchmark::State& state) {
  const PackKeys other = freshKeys();
  for (auto _ : state) {
    const PackKeys mine = freshKeys();
    const Layer l1 = lockAndShuffle(plainPack(), mine);
    const Layer l3 = relock(lockAndShuffle(l1, other), mine);
    benchmark::DoNotOptimize(isPack(l3));
  }
}
BENCHMARK(BM_OneProgramsShare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
