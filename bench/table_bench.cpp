// The table surface at 3840 x 2160: one card face put down once its picture is
// cached, and the whole drawing of a hand rendered again after a resize.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "front/qt_card_art.h"
#include "front/qt_surface.h"
#include "qt_bench_main.h"

namespace {

constexpr QSize k4K(3840, 2160);
// The card size the dealer choice gives at any window size, in table units.
constexpr double kW = 46.5, kH = 70.5;

// What the table shows in the middle of a hand: both rows, the pack, a trick,
// the title band, the names and the declaration texts, with the erasures the
// redraws make.
rov::DrawingList fullHand() {
  using rov::DrawOp;
  rov::DrawingList list;
  const double userY = 600 - kH - 10;
  list.add(DrawOp::rect(DrawOp::Fill, 400 - 6 * kW, userY, 400 + 6 * kW, userY + kH, rov::kTableGreen));
  list.add(DrawOp::rect(DrawOp::Fill, 400 - 6 * kW, 10, 400 + 6 * kW, 10 + kH, rov::kTableGreen));
  for (int s = 1; s <= 12; ++s) {
    list.add(DrawOp::cardAt(s, 400 + (s - 7) * kW, userY, kW, kH));
    list.add(DrawOp::cardAt(0, 400 + (s - 7) * kW, 10, kW, kH));
  }
  const double packLeft = 600 - 3.5 * kW;
  for (int k = 1; k <= 5; ++k) list.add(DrawOp::cardAt(0, packLeft + (k - 1) * kW, 300 - 1.6 * kH, kW, kH));
  for (int k = 6; k <= 8; ++k) list.add(DrawOp::cardAt(0, packLeft + (k - 6) * kW, 300 + 0.6 * kH, kW, kH));
  list.add(DrawOp::cardAt(20, 400 - kW / 2, 305, kW, kH));
  list.add(DrawOp::cardAt(27, 400 - kW / 2, 300 - kH - 5, kW, kH));
  list.add(DrawOp::rect(DrawOp::Fill, 640, 340, 798, 360, rov::kBrightRed));
  list.add(DrawOp::textAt(678, 342, "Game", 14, rov::kWhite));
  list.add(DrawOp::textAt(400 - kW / 2, 600 - kH - 50, "Player", 11.4, rov::kYellow));
  list.add(DrawOp::textAt(400 - kW / 2, kH + 30, "Computer", 11.4, rov::kWhite));
  list.add(DrawOp::textAt(5, 5, "Dealer choice - Click on the pack", 8.3, rov::kWhite));
  return list;
}

void BM_PaintOneCachedFaceOn4KSurface(benchmark::State& state) {
  rov::CardArt art;
  rov::TableSurface surface(art);
  surface.resize(k4K);
  const rov::DrawOp card = rov::DrawOp::cardAt(31, 400, 300, kW, kH);
  surface.add(card);  // the face's picture is made and cached here
  for (auto _ : state) benchmark::DoNotOptimize(surface.add(card));
}
BENCHMARK(BM_PaintOneCachedFaceOn4KSurface)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// After a resize every card picture is new: the faces are painted from their
// shapes again before the list is rendered.
void BM_RenderFullHandAfterResizeOn4K(benchmark::State& state) {
  const rov::DrawingList list = fullHand();
  for (auto _ : state) {
    rov::CardArt art;  // nothing cached: the new size's pictures are all made
    rov::TableSurface surface(art);
    for (const rov::DrawOp& op : list.ops()) surface.add(op);
    surface.resize(k4K);
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_RenderFullHandAfterResizeOn4K)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Back to a size seen before: the pictures come from the cache.
void BM_RenderFullHandAgainOn4K(benchmark::State& state) {
  const rov::DrawingList list = fullHand();
  rov::CardArt art;
  rov::TableSurface surface(art);
  for (const rov::DrawOp& op : list.ops()) surface.add(op);
  surface.resize(k4K);
  bool other = false;
  for (auto _ : state) {
    other = !other;
    surface.resize(other ? QSize(3840, 2100) : k4K);
    benchmark::DoNotOptimize(surface.image().constBits());
  }
}
BENCHMARK(BM_RenderFullHandAgainOn4K)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QGuiApplication>(argc, argv); }
