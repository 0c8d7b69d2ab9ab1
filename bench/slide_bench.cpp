// The taking slide in a real table window (offscreen, 1280 x 1024) on Qt's
// event loop, at each game rate: how long the slide lasts against the length
// its steps ask for (a 60th of a second a step at "Low", a 120th at "Middle", a
// 180th at "High"), and in how many frames the game let the window show it.
// The slide's own pauses before and after are set to nothing, so the time
// measured is the slide's alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <limits>

#include "base/card_drawing.h"
#include "expert/expert.h"
#include "front/qt_table_view.h"
#include "front/qt_table_window.h"
#include "front/qt_waiter.h"
#include "play/tricks.h"
#include "support/headless_table.h"
#include "support/test_game.h"

namespace {

// The four pauses around the slide (before it 4, 6 and 4, after it 4), each a suspension too.
constexpr int kPausesAround = 4;

rov::Task<> timedSlide(rov::Game& g, double& seconds) {
  const auto start = std::chrono::steady_clock::now();
  co_await rov::muovo_carte_prese(g);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  QCoreApplication::quit();
}

void BM_TakingSlide(benchmark::State& state) {
  const int rate = int(state.range(0));
  int argc = 1;
  char name[] = "slide_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  rov::QtWaiter waiter;
  rov::TableWindow window(waiter);
  rov::test::HeadlessSheet sheet;
  rov::test::MemoryStorage storage;
  rov::test::PackRandom random;
  rov::expert::Expert engine{1};
  rov::Game g(rov::Ports{window, sheet, waiter, storage, random, engine});
  window.attach(g);
  window.resize(1280, 1024);
  window.show();
  int suspensions = 0;  // each one lets the window show what was drawn
  waiter.onSuspend = [&, apply = waiter.onSuspend] {
    ++suspensions;
    apply();
  };

  g.cardWidth = 46.5f;
  g.cardHeight = 70.5f;
  g.gameRate = static_cast<std::uint8_t>(rate);
  g.pauseDivisor = std::numeric_limits<float>::infinity();  // the pauses around the slide take no time
  const double x = g.centerX - g.cardWidth / 2, yLow = g.centerY + 5, yHigh = g.centerY - g.cardHeight - 5;
  int steps = 0;
  for (double y = yHigh; y <= yLow; y += 2) ++steps;
  const double asked = steps / (60.0 * rate);

  double total = 0;
  int frames = 0;
  for (auto _ : state) {
    g.trickCards = {0, 2, 1};
    rov::placeCard(g, 2, x, yLow);
    rov::placeCard(g, 1, x, yHigh);
    g.trickWinner = 1;
    QApplication::processEvents();
    double seconds = 0;
    suspensions = 0;
    rov::Task<> task = timedSlide(g, seconds);
    QTimer::singleShot(0, [&] { task.start(); });
    app.exec();
    state.SetIterationTime(seconds);
    total += seconds;
    frames += suspensions - kPausesAround;
  }
  const double n = double(state.iterations());
  state.counters["asked_ms"] = asked * 1000;
  state.counters["longer_%"] = (total / n / asked - 1) * 100;
  state.counters["steps"] = steps;
  state.counters["frames"] = frames / n;
  state.counters["frames_per_s"] = frames / total;
}
BENCHMARK(BM_TakingSlide)->Arg(1)->Arg(2)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
