#pragma once
// The analysis behind the Diagram tab: solves the table of the shown deal in
// a worker thread and reports back on the owner's thread (the thread that
// made the worker, which must run a Qt event loop or call waitForIdle). A
// newer deal supersedes an older one: the older result is dropped and never
// reported. When only the dealer/vulnerability text changes, par is
// recomputed from the table at once, without solving again.

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <QObject>
#include <QString>
#include <QThreadPool>

#include "analysis/dds_solver.h"
#include "analysis/par_conditions.h"
#include "analysis/par_result.h"
#include "analysis/trick_table.h"
#include "deal/deal_table.h"

namespace analysis {

// Solves one complete deal; runs in the worker thread.
using TableSolver = std::function<TableOutcome(const deal::DealTable&)>;

class AnalysisWorker {
 public:
  // What the owner hears, always on its own thread. Each may be empty.
  struct Callbacks {
    // The requested deal is complete and is being solved.
    std::function<void()> running;
    // The table and par of the requested deal (and dealer/vulnerability).
    std::function<void(const TrickTable&, const ParResult&)> ready;
    // The requested deal is not complete: nothing to show.
    std::function<void()> cleared;
    // The solver failed on the requested deal; the message says why.
    std::function<void(const QString&)> failed;
  };

  // solver defaults to libdds's single-table call.
  explicit AnalysisWorker(Callbacks callbacks, TableSolver solver = solveTable);
  // Waits for a solve that is still running (its result is dropped).
  ~AnalysisWorker();
  AnalysisWorker(const AnalysisWorker&) = delete;
  AnalysisWorker& operator=(const AnalysisWorker&) = delete;

  // Shows the analysis of deal with the dealer and vulnerability of
  // dealerZoneText ("S/ØV"). Reports at once: cleared when the deal is not
  // complete, ready when its table is known, else running and later ready
  // (or failed) unless a newer request comes first. Never waits for a solve.
  void request(const deal::DealTable& deal, const QString& dealerZoneText);

  // Returns when no solve is running or waiting, after every report is made.
  void waitForIdle();

  // True while a solve runs or waits.
  bool busy() const { return solving_.has_value(); }

 private:
  void start(const deal::DealTable& deal);
  void takeFinished();
  void solved(const deal::DealTable& deal, const TableOutcome& outcome);
  const TrickTable* cached(const deal::DealTable& deal) const;
  void remember(const deal::DealTable& deal, const TrickTable& table);
  void report(const TrickTable& table);

  Callbacks callbacks_;
  TableSolver solver_;
  ParConditions conditions_;
  std::optional<deal::DealTable> wanted_;   // the complete deal asked for last
  std::optional<deal::DealTable> solving_;  // the deal the worker thread solves
  std::vector<std::pair<deal::DealTable, TrickTable>> cache_;  // newest last
  // A finished solve waits here until the owner's thread takes it: from a
  // call queued to context_ (which lives on that thread) or in waitForIdle.
  std::mutex finishedMutex_;
  std::optional<std::pair<deal::DealTable, TableOutcome>> finished_;
  QObject context_;
  QThreadPool pool_;  // one thread: libdds solves one table at a time
};

}  // namespace analysis
