// Listing a folder of 10,000 files, half of them pictures, into a file list,
// beside QDir::entryList of the same folder with the same filters.

#include "forms/file_list_box.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <memory>

namespace {

// Qt matches these filters without regard to case, so .GIF and .Tif count too; every extension in
// Folder's `pictures` is covered here, which makes the expected count exactly kFiles / 2.
const QString kPattern = QStringLiteral("*.jpg;*.gif;*.png;*.jpeg;*.ico;*.cur;*.tif;*.pcd;*.pcx;*.tga");
constexpr int kFiles = 10000;

// 10,000 empty files; the even ones carry a picture extension, in mixed case.
class Folder {
 public:
  Folder() {
    static const std::array<const char*, 10> pictures = {".jpg", ".GIF", ".Png", ".jpeg", ".ICO",
                                                         ".cur", ".Tif", ".PCD", ".pcx", ".tga"};
    static const std::array<const char*, 5> others = {".txt", ".BMP", ".jpg.bak", ".doc", ""};
    for (int i = 0; i < kFiles; ++i) {
      const QString stem = (i % 3 == 0 ? QStringLiteral("FOTO_%1") : QStringLiteral("foto_%1")).arg(i, 5, 10, QLatin1Char('0'));
      // Halving i first walks each table in turn: 6 gives FOTO_00006.jpeg, 5 gives
      // foto_00005.jpg.bak, a name that contains a picture extension but must not match.
      const char* extension = i % 2 == 0 ? pictures[(i / 2) % pictures.size()] : others[(i / 2) % others.size()];
      QFile file(dir_.filePath(stem + QLatin1String(extension)));
      // A missing file would falsify the counts checked below, so setup ends the process at once.
      if (!file.open(QIODevice::WriteOnly)) std::abort();
    }
  }
  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

// Built on the first call and shared by the benchmarks; the temporary directory is deleted when
// the static is destroyed at exit.
Folder& folder() {
  static Folder instance;
  return instance;
}

void BM_QDirEntryList(benchmark::State& state) {
  const QStringList filters = kPattern.split(QLatin1Char(';'));
  const QDir dir(folder().path());
  for (auto _ : state) {
    const QStringList names = dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (names.size() != kFiles / 2) state.SkipWithError("QDir listed the wrong files");
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_QDirEntryList)->Unit(benchmark::kMillisecond);

void BM_FileListBoxSetPath(benchmark::State& state) {
  forms::FileListBox list;
  list.resize(209, 32);
  list.show();
  list.SetPattern(kPattern);
  for (auto _ : state) {
    list.SetPath(folder().path());
    if (list.count() != kFiles / 2) state.SkipWithError("the file list listed the wrong files");
  }
}
BENCHMARK(BM_FileListBoxSetPath)->Unit(benchmark::kMillisecond);

// Until the window can answer the user again: the list laid out and painted.
void BM_FileListBoxSetPathAndPaint(benchmark::State& state) {
  forms::FileListBox list;
  list.resize(209, 32);
  list.show();
  list.SetPattern(kPattern);
  for (auto _ : state) {
    list.SetPath(folder().path());
    QApplication::processEvents();
    // repaint() paints before it returns, whereas update() would only queue the work, possibly
    // past the timed iteration.
    list.repaint();
  }
}
BENCHMARK(BM_FileListBoxSetPathAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this must come first; a
  // value set by the caller wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Creates the files before any timing: the SetPath loops call folder() in their measured part
  // and would otherwise pay for it when run alone.
  folder();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
