// The article's conversions and files, and the text diagram with a growing
// auction and notes.

#include <benchmark/benchmark.h>

#include "article/article_file.h"
#include "article/card_symbols.h"
#include "article/html_export.h"
#include "article/preformat.h"
#include "bench/bench_inputs.h"
#include "bench/bench_sizes.h"
#include "form/component_names.h"
#include "form/headless/headless_session.h"

using namespace Qt::StringLiterals;

namespace {

void BM_ArticleToHtml(benchmark::State& state) {
  const QString text = bench::articleText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(article::articleToHtml(text));
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_ArticleToHtml)->Apply(bench::upTo10MB);

void BM_CardSymbols(benchmark::State& state) {
  const QString text = bench::articleText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(article::articleWithCardSymbols(text));
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_CardSymbols)->Apply(bench::upTo10MB);

void BM_PreformatWholeArticle(benchmark::State& state) {
  const QString text = bench::articleText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(article::preformatWholeArticle(text));
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_PreformatWholeArticle)->Apply(bench::upTo10MB);

// "Præformattér markeret tekst" in the window: half the article marked.
void BM_PreformatSelection(benchmark::State& state) {
  const QString text = bench::articleText(state.range(0));
  form::HeadlessSession s;
  for (auto _ : state) {
    s.text(component::ArticleMemo).setText(text);
    s.text(component::ArticleMemo).select(static_cast<int>(text.size() / 4), static_cast<int>(text.size() / 2));
    s.button(component::PreformatButton).onClick();
  }
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_PreformatSelection)->Apply(bench::upTo10MB);

void BM_EncodeArticleFile(benchmark::State& state) {
  const QString text = bench::articleText(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(article::encodeArticle(text));
  bench::countInput(state, text.toUtf8().size());
}
BENCHMARK(BM_EncodeArticleFile)->Apply(bench::upTo10MB);

// A file written elsewhere with line feeds alone, which the reading turns
// into CR LF.
void BM_DecodeArticleFile(benchmark::State& state) {
  QString text = bench::articleText(state.range(0));
  text.remove(u'\r');
  const QByteArray bytes = text.toUtf8();
  for (auto _ : state) benchmark::DoNotOptimize(article::decodeArticle(bytes));
  bench::countInput(state, bytes.size());
}
BENCHMARK(BM_DecodeArticleFile)->Apply(bench::upTo10MB);

// "Indsæt diagram" with all four hands marked, the auction memo and the notes
// memo each holding half of the input.
void BM_InsertTextDiagram(benchmark::State& state) {
  const qsizetype n = state.range(0);
  const QString auction = bench::repeatedTo(u"1\u2666      pas     1\u2660      pas\r\n"_s, n / 2);
  const QString notes = bench::repeatedTo(u"1) Viser mindst fire spar og 12-14 point\r\n"_s, n / 2);
  form::HeadlessSession s;
  const QStringList hands = {u"EK5"_s, u"D32"_s, u"T987"_s, u"643"_s,  u"DB98"_s, u"E7"_s,
                             u"K654"_s, u"ET2"_s, u"T76"_s,  u"KBT98"_s, QString(), u"DB985"_s,
                             u"432"_s,  u"654"_s, u"EDB32"_s, u"K7"_s};
  for (int player = 1; player <= 4; ++player)
    for (int row = 1; row <= 4; ++row) s.text(component::SuitFields[player][row]).setText(hands.at(4 * (player - 1) + row - 1));
  for (const char* mark : {component::WestMark, component::SouthMark, component::NorthMark, component::EastMark})
    s.panel(mark).onClick();
  s.text(component::BoardField).setText(u"12"_s);
  s.text(component::DealerZoneField).setText(u"V/NS"_s);
  s.text(component::AuctionMemo).setText(auction);
  s.text(component::NotesMemo).setText(notes);
  for (auto _ : state) {
    s.text(component::ArticleMemo).setText(QString());
    s.button(component::InsertDiagramButton).onClick();
  }
  if (!s.lines().isEmpty() || s.text(component::ArticleMemo).text().size() < n) state.SkipWithError("no diagram was drawn");
  bench::countInput(state, (auction + notes).toUtf8().size());
}
BENCHMARK(BM_InsertTextDiagram)->Apply(bench::upTo10MB);

}  // namespace
