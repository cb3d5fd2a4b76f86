#include "analysis/analysis_worker.h"

#include <algorithm>

#include <QMetaObject>

#include "analysis/deal_completeness.h"

namespace analysis {

namespace {

// Going back to a recent deal (an undo, a swap undone) needs no new solve.
constexpr size_t CacheSize = 16;

template <typename F, typename... Args>
void call(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

AnalysisWorker::AnalysisWorker(Callbacks callbacks, TableSolver solver)
    : callbacks_(std::move(callbacks)), solver_(std::move(solver)) {
  pool_.setMaxThreadCount(1);
}

AnalysisWorker::~AnalysisWorker() { pool_.waitForDone(); }

void AnalysisWorker::request(const deal::DealTable& deal, const QString& dealerZoneText) {
  conditions_ = parConditionsOf(dealerZoneText);
  if (!isCompleteDeal(deal)) {
    wanted_.reset();
    call(callbacks_.cleared);
    return;
  }
  wanted_ = deal;
  if (const TrickTable* table = cached(deal)) {
    report(*table);
    return;
  }
  call(callbacks_.running);
  // A running solve of another deal finishes first (libdds cannot be
  // interrupted); solved() then starts the wanted deal.
  if (!solving_) start(deal);
}

void AnalysisWorker::waitForIdle() {
  while (solving_) {
    pool_.waitForDone();
    takeFinished();
  }
}

void AnalysisWorker::start(const deal::DealTable& deal) {
  solving_ = deal;
  pool_.start([this, deal, solver = solver_] {
    TableOutcome outcome = solver(deal);
    {
      std::lock_guard lock(finishedMutex_);
      finished_.emplace(deal, std::move(outcome));
    }
    QMetaObject::invokeMethod(&context_, [this] { takeFinished(); }, Qt::QueuedConnection);
  });
}

void AnalysisWorker::takeFinished() {
  std::optional<std::pair<deal::DealTable, TableOutcome>> finished;
  {
    std::lock_guard lock(finishedMutex_);
    finished.swap(finished_);
  }
  // waitForIdle may have taken it before the queued call came.
  if (finished) solved(finished->first, finished->second);
}

void AnalysisWorker::solved(const deal::DealTable& deal, const TableOutcome& outcome) {
  solving_.reset();
  if (outcome.table) remember(deal, *outcome.table);
  if (!wanted_) return;
  if (*wanted_ == deal) {
    if (outcome.table)
      report(*outcome.table);
    else
      call(callbacks_.failed, outcome.error);
    return;
  }
  // The result was for an older deal: dropped; the newest deal goes next.
  if (!cached(*wanted_)) start(*wanted_);
}

const TrickTable* AnalysisWorker::cached(const deal::DealTable& deal) const {
  for (const auto& [d, table] : cache_)
    if (d == deal) return &table;
  return nullptr;
}

void AnalysisWorker::remember(const deal::DealTable& deal, const TrickTable& table) {
  std::erase_if(cache_, [&](const auto& entry) { return entry.first == deal; });
  if (cache_.size() == CacheSize) cache_.erase(cache_.begin());
  cache_.emplace_back(deal, table);
}

void AnalysisWorker::report(const TrickTable& table) {
  call(callbacks_.ready, table, parOf(table, conditions_));
}

}  // namespace analysis
