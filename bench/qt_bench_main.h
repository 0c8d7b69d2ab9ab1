// The main of a benchmark that paints with Qt: offscreen unless a platform is named, so
// it runs without a display, and an unknown argument refused.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

template <class Application>
int runQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
