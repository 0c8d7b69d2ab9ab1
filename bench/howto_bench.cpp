// "How to play here" at its opening: the scenes played off-stage, and the whole
// opening of the window with every picture painted at its first width.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "base/game.h"
#include "front/qt_howto_window.h"
#include "qt_bench_main.h"
#include "support/headless_table.h"
#include "support/test_game.h"

namespace {

void BM_HowToScenesPlayed(benchmark::State& state) {
  for (auto _ : state) {
    rov::SceneSheet sheet;
    benchmark::DoNotOptimize(rov::playHowToScenes(sheet, "Player", "Computer").complete);
  }
}
BENCHMARK(BM_HowToScenesPlayed)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// From the menu's choice to a window laid out with the pictures in sight painted (760 pixels wide).
void BM_HowToWindowOpened(benchmark::State& state) {
  rov::test::TestGame t;
  for (auto _ : state) {
    rov::HowToWindow window(t.game, nullptr);
    window.open();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.pictures().front()->image().constBits());
  }
}
BENCHMARK(BM_HowToWindowOpened)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// An open window made 1,900 pixels wide (a maximise on a wide screen) and back: the pictures in sight painted again.
void BM_HowToWindowWidened(benchmark::State& state) {
  rov::test::TestGame t;
  rov::HowToWindow window(t.game, nullptr);
  window.open();
  QApplication::processEvents();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    window.resize(wide ? 1900 : 760, 900);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.pictures().front()->image().constBits());
  }
}
BENCHMARK(BM_HowToWindowWidened)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QApplication>(argc, argv); }
