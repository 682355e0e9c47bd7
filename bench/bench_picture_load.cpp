// Loading pictures into a box. A 6000 x 4000 JPEG shown in a 96 x 96 box
// ("preview") beside a full decode of the same file with QImageReader
// ("full_decode"), in the same run. Peak resident memory ("peak_MB", VmHWM) of
// loading a 10000 x 10000 JPEG and a 10000 x 10000 PNG into a box, each in a
// fresh process of its own, beside that of a process that loads nothing.
// The big files are made at the start in a temporary folder.

#include "forms/error.h"
#include "forms/picture_loader.h"
#include "forms/picture_surface.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QTemporaryDir* folder = nullptr;

// A photograph-like picture: smooth shading with fine grain.
QImage photo(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  unsigned state = 12345;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      const int grain = static_cast<int>(state >> 28);
      line[x] = qRgb((x * 255 / width + grain) & 0xFF, (y * 255 / height + grain) & 0xFF, ((x + y) / 16 + grain) & 0xFF);
    }
  }
  return image;
}

QString filePath(const char* name) { return folder->filePath(QString::fromLatin1(name)); }

bool make(const char* name, int width, int height, const char* format) {
  if (QFile::exists(filePath(name))) return true;
  QImageWriter writer(filePath(name), format);
  writer.setQuality(85);
  return writer.write(photo(width, height));
}

// Runs this program again as `argument path` and reads the peak memory it reports.
double peakMegabytes(const char* argument, const QString& path, bool* loaded) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    const QByteArray file = QFile::encodeName(path);
    execl("/proc/self/exe", "bench_picture_load", argument, file.constData(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  char buffer[128] = {};
  const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer - 1);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  double peak = -1;
  int ok = 0;
  if (got > 0 && std::sscanf(buffer, "%lf %d", &peak, &ok) == 2) *loaded = ok == 1;
  return peak;
}

// In the child: load `path` into a 96 x 96 box (unless it is empty), then
// print the peak resident memory in megabytes and whether the load succeeded.
int measureChild(const char* path) {
  int argc = 1;
  char name[] = "bench_picture_load";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  bool ok = true;
  if (*path) {
    try {
      forms::Surface box(QSize(96, 96));
      box.Canvas().SetPicture(forms::LoadPicture(QFile::decodeName(path)));
    } catch (const forms::Error& error) {
      std::fprintf(stderr, "%s\n", qPrintable(error.message()));
      ok = false;
    }
  }
  long kilobytes = -1;
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) kilobytes = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
  }
  std::printf("%.1f %d\n", static_cast<double>(kilobytes) / 1024.0, ok ? 1 : 0);
  return 0;
}

void BM_Preview6000x4000Jpeg(benchmark::State& state) {
  if (!make("camera.jpg", 6000, 4000, "jpeg")) return state.SkipWithError("cannot write the JPEG");
  const QString path = filePath("camera.jpg");
  // Every shown pixel is what a full decode gives.
  QImageReader full(path);
  full.setAllocationLimit(1024);
  const QImage reference = full.read().convertToFormat(QImage::Format_RGB32).copy(0, 0, 96, 96);
  {
    forms::Surface box(QSize(96, 96));
    box.Canvas().SetPicture(forms::LoadPicture(path));
    if (box.Canvas().Persistent() != reference) return state.SkipWithError("preview differs from the full decode");
  }
  for (auto _ : state) {
    forms::Surface box(QSize(96, 96));
    box.Canvas().SetPicture(forms::LoadPicture(path));
    benchmark::DoNotOptimize(box.Canvas().Persistent().constBits());
  }
}
BENCHMARK(BM_Preview6000x4000Jpeg)->Unit(benchmark::kMillisecond);

void BM_FullDecode6000x4000Jpeg(benchmark::State& state) {
  if (!make("camera.jpg", 6000, 4000, "jpeg")) return state.SkipWithError("cannot write the JPEG");
  const QString path = filePath("camera.jpg");
  for (auto _ : state) {
    QImageReader reader(path);
    reader.setAllocationLimit(1024);
    const QImage image = reader.read();
    if (image.isNull()) return state.SkipWithError("full decode failed");
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FullDecode6000x4000Jpeg)->Unit(benchmark::kMillisecond);

void peakBenchmark(benchmark::State& state, const char* name, const char* format) {
  QString path;
  if (name) {
    // Made in a child process too, so that this one stays small.
    const pid_t child = fork();
    if (child == 0) _exit(make(name, 10000, 10000, format) ? 0 : 1);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return state.SkipWithError("cannot write the picture");
    path = filePath(name);
  }
  double peak = -1;
  bool loaded = false;
  for (auto _ : state) peak = peakMegabytes("--measure", path, &loaded);
  if (peak < 0) return state.SkipWithError("the measuring process failed");
  if (!loaded) return state.SkipWithError("the picture did not load");
  state.counters["peak_MB"] = peak;
}

void BM_PeakMemoryNothingLoaded(benchmark::State& state) { peakBenchmark(state, nullptr, nullptr); }
BENCHMARK(BM_PeakMemoryNothingLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemory10000x10000Jpeg(benchmark::State& state) { peakBenchmark(state, "huge.jpg", "jpeg"); }
BENCHMARK(BM_PeakMemory10000x10000Jpeg)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PeakMemory10000x10000Png(benchmark::State& state) { peakBenchmark(state, "huge.png", "png"); }
BENCHMARK(BM_PeakMemory10000x10000Png)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) return measureChild(argv[2]);
  QTemporaryDir dir;
  folder = &dir;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  folder = nullptr;
  return 0;
}
