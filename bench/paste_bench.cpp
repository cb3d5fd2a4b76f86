// The "paste anything" reader on a long paste of many diagrams, side by side
// with one bare pass over the same text (split into lines, look at every
// character), so the two figures show what the reading costs over a scan.

#include <benchmark/benchmark.h>

#include "bench/bench_sizes.h"
#include "text/text_lines.h"
#include "paste/paste_reader.h"

using namespace Qt::StringLiterals;

namespace {

// Whole diagrams, each with its board line, until the text is n characters
// or more: a web compass with symbols and a one-line deal string by turns.
QString manyDiagrams(qsizetype n) {
  static const QString compass =
      u"Dealer South  Vul: All\n"
      "            \u2660 A K 4\n            \u2665 Q 10 9\n            \u2666 J 8 7 3\n            \u2663 6 5 2\n"
      "\u2660 Q J 9 8          \u2660 10 7 6\n\u2665 A 7              \u2665 K J 8 6 2\n"
      "\u2666 K 6 5 4          \u2666 \u2014\n\u2663 A 10 3           \u2663 Q J 9 8 7\n"
      "            \u2660 5 3 2\n            \u2665 5 4 3\n            \u2666 A Q 10 9 2\n            \u2663 K 4\n"
      "A few words about the play of the hand, as an article has them.\n\n"_s;
  static const QString oneLine = u"W:QJ98.A7.K654.AT3 AK4.QT9.J873.652 T76.KJ862.-.QJ987 532.543.AQT92.K4\n\n"_s;
  QString text;
  text.reserve(n + compass.size() + 40);
  for (int board = 1; text.size() < n; ++board) {
    text += u"Board "_s + QString::number(board) + u'\n';
    text += board % 2 ? compass : oneLine;
  }
  return text;
}

void sizes(benchmark::internal::Benchmark* b) {
  for (int64_t n = 1000; n <= 1'000'000; n *= 10) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_PasteAnything(benchmark::State& state) {
  const QString text = manyDiagrams(state.range(0));
  qsizetype games = 0;
  for (auto _ : state) {
    const paste::PasteReading reading = paste::readPastedText(text);
    // The reading itself is kept from the optimiser: GCC can lose the value
    // of a small variable passed to the read-write form of DoNotOptimize.
    benchmark::DoNotOptimize(reading);
    games = reading.games.size();
  }
  if (games == 0) state.SkipWithError("the diagrams were not read");
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_PasteAnything)->Apply(sizes);

// The floor: one pass that splits the same text into lines and counts its
// suit symbols.
void BM_PasteOnePass(benchmark::State& state) {
  const QString text = manyDiagrams(state.range(0));
  for (auto _ : state) {
    qsizetype symbols = 0;
    for (const QString& line : text::splitLines(text))
      for (QChar c : line) symbols += c.unicode() >= 0x2660 && c.unicode() <= 0x2667;
    benchmark::DoNotOptimize(symbols);
  }
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_PasteOnePass)->Apply(sizes);

}  // namespace
