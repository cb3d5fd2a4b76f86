// Double-dummy analysis beside libdds's own calls on the same deals: one
// table for the window (our path against CalcDDtable, 20 fixed deals, the
// median per table as a counter), and a file of 100 games (the whole
// "trumfelo dd" path and the batch path against a plain loop over
// CalcAllTables in chunks, the same threads). The window's own path goes
// through the worker process: one table asked and read back, and the
// worker's start. Run them in one go, e.g.
//   trumfelo_bench --benchmark_filter='Table|Worker|Batch|DdFile'

#include <stdbool.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "analysis/dd_file.h"
#include "analysis/worker_client.h"
#include "analysis/solver/dds_solver.h"
#include "deal/deal_table.h"
#include "deal/numbering.h"
#include "pbn/pbn.h"

// libdds's header declares a global "struct deal", which the deal model's
// namespace forbids; its C functions are the same inside a namespace.
namespace libdds {
#include <dds/dll.h>
}

using namespace Qt::StringLiterals;

namespace {

// Deals dealt from a fixed seed, so every run solves the same ones.
std::vector<deal::DealTable> fixedDeals(int count) {
  std::mt19937 random(20260);
  std::vector<deal::DealTable> deals;
  std::array<int, 52> cards;
  std::iota(cards.begin(), cards.end(), 0);
  for (int i = 0; i < count; ++i) {
    std::shuffle(cards.begin(), cards.end(), random);
    deal::DealTable table;
    // Suits from clubs up and seats in the window's player order, so that
    // the deals stay those of earlier runs.
    for (int k = 0; k < 52; ++k)
      table.setHolder(deal::AllSuits[3 - cards[k] / 13], cards[k] % 13 + deal::MinRank,
                      deal::seatOfPlayer(k / 13 + 1));
    deals.push_back(table);
  }
  return deals;
}

libdds::ddTableDeal libddsDeal(const deal::DealTable& table) {
  libdds::ddTableDeal d{};
  for (deal::Suit suit : deal::AllSuits)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank)
      if (const std::optional<deal::Seat> seat = table.holder(suit, rank))
        d.cards[deal::ddsHand(*seat)][deal::ddsSuit(suit)] |= 1u << rank;
  return d;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One table per iteration, each of the 20 deals once, timed one by one.
template <typename Solve>
void solveEachOnce(benchmark::State& state, Solve solve) {
  static const std::vector<deal::DealTable> deals = fixedDeals(20);
  solve(deals.front());  // libdds sets itself up on the first call
  std::vector<double> seconds;
  size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    solve(deals[next++ % deals.size()]);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  state.counters["median_s"] = median(seconds);
}

void BM_TableOurs(benchmark::State& state) {
  solveEachOnce(state, [](const deal::DealTable& d) {
    benchmark::DoNotOptimize(analysis::solveTable(d));
  });
}
BENCHMARK(BM_TableOurs)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TableLibddsCalcDDtable(benchmark::State& state) {
  libdds::SetMaxThreads(0);
  solveEachOnce(state, [](const deal::DealTable& d) {
    libdds::ddTableResults results;
    benchmark::DoNotOptimize(libdds::CalcDDtable(libddsDeal(d), &results));
  });
}
BENCHMARK(BM_TableLibddsCalcDDtable)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's path: the table asked of the worker process (trumfelo-dd
// --serve, already running) and its answer read back, par included.
void BM_TableInWindow(benchmark::State& state) {
  analysis::WorkerClient worker({QStringLiteral(DD_WORKER), {QStringLiteral("--serve")}}, {});
  solveEachOnce(state, [&](const deal::DealTable& d) {
    worker.ask(d);
    while (worker.unanswered() > 0) worker.waitForAnswer(1000);
  });
}
BENCHMARK(BM_TableInWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the first analysis adds: the worker started (libdds loaded and set
// up) until it answers a deal it solves at once (each hand one whole suit).
void BM_WorkerStart(benchmark::State& state) {
  deal::DealTable oneSuitEach;
  for (int k = 0; k < 4; ++k)
    for (int rank = deal::MinRank; rank <= deal::MaxRank; ++rank)
      oneSuitEach.setHolder(deal::AllSuits[k], rank, deal::AllSeats[k]);
  for (auto _ : state) {
    analysis::WorkerClient worker({QStringLiteral(DD_WORKER), {QStringLiteral("--serve")}}, {});
    worker.ask(oneSuitEach);
    while (worker.unanswered() > 0) worker.waitForAnswer(1000);
  }
}
BENCHMARK(BM_WorkerStart)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

const std::vector<deal::DealTable>& hundredDeals() {
  static const std::vector<deal::DealTable> deals = fixedDeals(100);
  return deals;
}

void countTables(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(hundredDeals().size()));
}

void BM_BatchOurs(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(analysis::solveTables(hundredDeals()));
  countTables(state);
}
BENCHMARK(BM_BatchOurs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// "Beregn double dummy for alle spil": every deal asked of one worker
// process, the answers read as they come.
void BM_BatchInWindow(benchmark::State& state) {
  for (auto _ : state) {
    analysis::WorkerClient worker({QStringLiteral(DD_WORKER), {QStringLiteral("--serve")}}, {});
    for (const deal::DealTable& d : hundredDeals()) worker.ask(d);
    while (worker.unanswered() > 0) worker.waitForAnswer(1000);
  }
  countTables(state);
}
BENCHMARK(BM_BatchInWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BatchLibddsCalcAllTablesLoop(benchmark::State& state) {
  libdds::SetMaxThreads(0);
  auto in = std::make_unique<libdds::ddTableDeals>();
  auto out = std::make_unique<libdds::ddTablesRes>();
  auto par = std::make_unique<libdds::allParResults>();
  int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
  const auto& deals = hundredDeals();
  for (auto _ : state) {
    for (size_t start = 0; start < deals.size(); start += analysis::MaxTablesPerCall) {
      const size_t count = std::min<size_t>(analysis::MaxTablesPerCall, deals.size() - start);
      in->noOfTables = static_cast<int>(count);
      for (size_t k = 0; k < count; ++k) in->deals[k] = libddsDeal(deals[start + k]);
      benchmark::DoNotOptimize(libdds::CalcAllTables(in.get(), -1, filter, out.get(), par.get()));
    }
  }
  countTables(state);
}
BENCHMARK(BM_BatchLibddsCalcAllTablesLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The 100 deals as a PBN file with boards, dealers and vulnerability.
QByteArray hundredGameFile() {
  QString text = u"% PBN 2.1\n"_s;
  int board = 0;
  for (const deal::DealTable& d : hundredDeals()) {
    ++board;
    text += u"[Event \"Bench\"]\n[Board \"%1\"]\n[Deal \"%2\"]\n[Contract \"3NT\"]\n\n"_s.arg(board).arg(
        pbn::pbnDeal(d, deal::Seat::North));
  }
  return text.toUtf8();
}

void BM_DdFileOurs(benchmark::State& state) {
  const QByteArray bytes = hundredGameFile();
  for (auto _ : state) {
    pbn::PbnFile file = pbn::readPbnBytes(bytes);
    analysis::addDoubleDummyTags(file, {}, [](const auto& deals, const auto& told) { return analysis::solveTables(deals, told); }, analysis::parOf);
    benchmark::DoNotOptimize(pbn::pbnFileBytes(file));
  }
  countTables(state);
}
BENCHMARK(BM_DdFileOurs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
