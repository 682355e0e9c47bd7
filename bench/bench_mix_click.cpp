// The whole "Mix" click on the window's own 96 x 96 boxes: from the click to
// the caption "Limpiar" with the blend in Picture3, the captions shown on
// screen on the way.

#include "window/form1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_MixClick(benchmark::State& state) {
  Form1 window;
  window.Start();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    window.Command1->SetCaption(QStringLiteral("Mix"));
    state.ResumeTiming();
    emit window.Command1->Click();
    benchmark::DoNotOptimize(window.Command1->Caption());
  }
  if (window.Command1->Caption() != QLatin1String("Limpiar")) state.SkipWithError("the click did not blend");
}

}  // namespace

BENCHMARK(BM_MixClick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
