#pragma once
// The double-dummy table and par beside South's hand: analysed in the
// background as soon as the shown deal is complete, superseded by a newer
// deal, and par recomputed at once when only the dealer or vulnerability
// changes.

#include <optional>

#include <QStringList>

#include "analysis/analysis_worker.h"
#include "deal/deal_table.h"
#include "ui/controls.h"

namespace analysis {

struct ViewControls {
  ui::Label& table;
  ui::Label& par;
};

class DoubleDummyView {
 public:
  // program: the worker to start (the program's own when empty).
  explicit DoubleDummyView(ViewControls controls, WorkerProgram program = {});

  // The deal and the dealer/vulnerability text the Diagram tab shows now.
  void follow(const deal::DealTable& deal, const QString& dealerZoneText);
  // The table and par lines of the shown deal, after a running analysis has
  // finished; none when the deal is not complete or could not be solved.
  QStringList articleLines();
  // Returns when no analysis is running.
  void waitForIdle() { worker_.waitForIdle(); }
  qint64 workerProcessId() const { return worker_.workerProcessId(); }

 private:
  ViewControls c_;
  AnalysisWorker worker_;
  std::optional<QStringList> lines_;
  bool followed_ = false;
  deal::DealTable deal_;
  QString dealerZone_;
};

}  // namespace analysis
