// Start-up time of the program's main window against a bare Qt window with
// as many widgets, both under the offscreen platform: from just before the
// process is started to the end of the window's first painted frame. The two
// programs run in turn, so both see the same machine; the medians and their
// ratio are printed, and the run fails when the ratio is above the limit.
//
//   startup_bench [RUNS] [LIMIT]        defaults: 21 runs, 1.5

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "bench/first_frame.h"

namespace {

struct Start {
  double ms = -1;  // negative when the program failed
  std::map<QString, int> census;
};

Start runOnce(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  const long long started = startup::monotonicNs();
  process.start(program, args);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    // Qt's notes on standard error matter only when the start failed.
    std::fprintf(stderr, "%s", process.readAllStandardError().constData());
    return {};
  }
  Start result;
  for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 2 && words[0] == "frame") result.ms = (words[1].toLongLong() - started) / 1e6;
    if (words.size() == 3 && words[0] == "census")
      result.census[QString::fromLatin1(words[1])] = words[2].toInt();
  }
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int total(const std::map<QString, int>& census) {
  int n = 0;
  for (const auto& [kind, count] : census)
    if (kind != u"actions") n += count;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int runs = args.size() > 1 ? args[1].toInt() : 21;
  const double limit = args.size() > 2 ? args[2].toDouble() : 1.5;
  const QString dir = QCoreApplication::applicationDirPath();
  const QString program = dir + QStringLiteral("/startup_program");
  const QString bare = dir + QStringLiteral("/startup_bare");

  // One start of each to warm the caches and take the census.
  const Start first = runOnce(program, {});
  if (first.ms < 0) {
    std::fprintf(stderr, "startup_program failed\n");
    return 2;
  }
  QStringList censusArgs;
  for (const auto& [kind, count] : first.census) censusArgs.append(kind + u'=' + QString::number(count));
  const Start bareFirst = runOnce(bare, censusArgs);
  if (bareFirst.ms < 0) {
    std::fprintf(stderr, "startup_bare failed\n");
    return 2;
  }

  std::vector<double> programTimes, bareTimes;
  for (int i = 0; i < runs; ++i) {
    const Start p = runOnce(program, {});
    const Start b = runOnce(bare, censusArgs);
    if (p.ms < 0 || b.ms < 0) {
      std::fprintf(stderr, "a start failed\n");
      return 2;
    }
    programTimes.push_back(p.ms);
    bareTimes.push_back(b.ms);
  }
  const double programMs = median(programTimes), bareMs = median(bareTimes);
  const double ratio = programMs / bareMs;
  std::printf("start-up to the first painted frame, offscreen, median of %d runs\n", runs);
  std::printf("  main window   %8.1f ms  (%d widgets, %d menu actions)\n", programMs, total(first.census),
              first.census.count(QStringLiteral("actions")) ? first.census.at(QStringLiteral("actions")) : 0);
  std::printf("  bare window   %8.1f ms  (%d widgets, %d menu actions)\n", bareMs, total(bareFirst.census),
              bareFirst.census.count(QStringLiteral("actions")) ? bareFirst.census.at(QStringLiteral("actions")) : 0);
  std::printf("  ratio         %8.2f    (limit %.2f)\n", ratio, limit);
  for (const auto& [kind, count] : first.census) {
    const auto it = bareFirst.census.find(kind);
    std::printf("    %-15s %4d %4d\n", qPrintable(kind), count, it == bareFirst.census.end() ? 0 : it->second);
  }
  return ratio <= limit ? 0 : 1;
}
