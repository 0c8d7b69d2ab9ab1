// Whole simulated hands per second on the tests' waiter: the automatic player
// plays from random packs through every procedure of the game, pauses free.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "qt_bench_main.h"
#include "support/test_game.h"

namespace {

void BM_WholeHands(benchmark::State& state) {
  rov::test::TestGame t(2026);
  t.waiter.recordPauses = false;
  t.useAutoPlayer();
  long hands = 0;
  for (auto _ : state) {
    const int shown = t.sheet.shows;
    t.run([&] { return t.sheet.shows > shown; });
    ++hands;
  }
  state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeHands)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QGuiApplication>(argc, argv); }
