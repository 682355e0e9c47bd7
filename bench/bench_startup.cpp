// Start-up as the user meets it: from starting `brinselot` to the end of its
// window's first paint, beside a bare Qt window that shows one label; both
// whole processes on the same Xvfb server in the same run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// One Xvfb server for the whole run, on a display it picks itself.
class Server {
 public:
  Server() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    process_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp")});
    if (!process_.waitForStarted()) return;
    QElapsedTimer waited;
    waited.start();
    while (!process_.canReadLine() && waited.elapsed() < 10000) process_.waitForReadyRead(100);
    const QByteArray number = process_.readLine().trimmed();
    if (!number.isEmpty()) display_ = QStringLiteral(":") + QString::fromLatin1(number);
  }
  ~Server() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  const QString& Display() const { return display_; }

 private:
  QProcess process_;
  QString display_;
};

Server& TheServer() {
  static Server server;
  return server;
}

void StartUntilFirstPaint(benchmark::State& state, const QString& program) {
  const QString& display = TheServer().Display();
  if (display.isEmpty()) {
    state.SkipWithError("Xvfb no está instalado o no arrancó");
    return;
  }
  QTemporaryDir folder;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("BRINSELOT_EXIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
  for (auto _ : state) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      state.SkipWithError("el programa no terminó tras su primer pintado");
      return;
    }
  }
}

void BM_BareWindow(benchmark::State& state) {
  StartUntilFirstPaint(state, QStringLiteral(BRINSELOT_BINARY_DIR "/bench/bare_window"));
}

void BM_Brinselot(benchmark::State& state) {
  StartUntilFirstPaint(state, QStringLiteral(BRINSELOT_BINARY_DIR "/app/brinselot"));
}

}  // namespace

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Brinselot)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
