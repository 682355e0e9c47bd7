// The blend over headless surfaces, beside a plain loop that averages the same
// two images in memory with the same rounding. Each reports its cost per pixel
// ("per_pixel", in seconds).

#include "blend/module1.h"
#include "forms/picture_surface.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QImage noise(int side, unsigned seed) {
  QImage image(side, side, QImage::Format_RGB32);
  unsigned state = seed;
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < side; ++x) {
      state = state * 1664525u + 1013904223u;
      line[x] = 0xFF000000u | (state >> 8);
    }
  }
  return image;
}

void perPixel(benchmark::State& state, int side) {
  state.counters["per_pixel"] = benchmark::Counter(double(side) * side,
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BlendBoxes(benchmark::State& state) {
  const int side = int(state.range(0));
  forms::Surface first(QSize(side, side)), second(QSize(side, side)), destination(QSize(side, side));
  first.Canvas().SetPicture(forms::Picture(noise(side, 1)));
  second.Canvas().SetPicture(forms::Picture(noise(side, 2)));
  for (auto _ : state) {
    Module1::BlendBoxes(first, second, destination);
    benchmark::DoNotOptimize(destination.Canvas().Persistent().constBits());
  }
  perPixel(state, side);
}

// The same average over two images in memory: split, rounded half to even, composed.
void BM_PlainLoop(benchmark::State& state) {
  const int side = int(state.range(0));
  const QImage a = noise(side, 1), b = noise(side, 2);
  QImage out(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    for (int y = 0; y < side; ++y) {
      const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      auto* po = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < side; ++x) {
        const auto average = [](int u, int v) { return int(std::nearbyint((u + v) / 2.0)); };
        po[x] = qRgb(average(qRed(pa[x]), qRed(pb[x])), average(qGreen(pa[x]), qGreen(pb[x])),
                     average(qBlue(pa[x]), qBlue(pb[x])));
      }
    }
    benchmark::DoNotOptimize(out.constBits());
  }
  perPixel(state, side);
}

}  // namespace

BENCHMARK(BM_BlendBoxes)->Arg(96)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLoop)->Arg(96)->Arg(1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
