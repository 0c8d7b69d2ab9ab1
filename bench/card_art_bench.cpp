// Cost of putting one cached card face on a 4K table surface, the operation a
// full repaint of the table repeats for every card.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "front/qt_card_art.h"
#include "qt_bench_main.h"

namespace {

void BM_DrawCachedFaceOn4K(benchmark::State& state) {
  QImage surface(3840, 2160, QImage::Format_ARGB32_Premultiplied);
  surface.fill(QColor(0, 64, 0));
  rov::CardArt art;
  const QImage& face = art.face(31, QSize(300, 485));
  QPainter p(&surface);
  int i = 0;
  for (auto _ : state) {
    p.drawImage(QPointF(100 + (i % 10) * 310, 800), face);
    ++i;
  }
  p.end();
  benchmark::DoNotOptimize(surface.constBits());
}
BENCHMARK(BM_DrawCachedFaceOn4K)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The first paint of a size renders the face itself.
void BM_RenderFaceAt300(benchmark::State& state) {
  for (auto _ : state) {
    rov::CardArt art;
    benchmark::DoNotOptimize(art.face(31, QSize(300, 485)).constBits());
  }
}
BENCHMARK(BM_RenderFaceAt300)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return runQtBenchmarks<QGuiApplication>(argc, argv); }
