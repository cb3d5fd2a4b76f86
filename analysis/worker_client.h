#pragma once
// The window's side of the double-dummy worker process: starts the worker at
// the first request, writes requests and reads the answers (see
// worker_protocol.h), and ends the worker at once when asked to or when it
// fails. libdds lives only in the worker, never in the window's process.
//
// Answers come through the owner's Qt event loop or, for a caller without
// one, inside waitForAnswer.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <QDeadlineTimer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "analysis/worker_protocol.h"
#include "deal/deal_table.h"

class QProcess;

namespace analysis {

// How to start a worker. An empty path is the program's own worker,
// `trumfelo-dd --serve` beside the program (or where the environment
// variable TRUMFELO_DD_WORKER says).
struct WorkerProgram {
  QString path;
  QStringList arguments;
};

// Longer than the slowest table libdds is known to take on a slow machine:
// a worker that answers nothing for so long is taken to hang.
constexpr std::chrono::milliseconds DefaultAnswerLimit = std::chrono::minutes(30);

class WorkerClient {
 public:
  struct Callbacks {
    // The answer to request id.
    std::function<void(quint64 id, const DealAnalysis&)> analysed;
    // The worker could not solve request id; the message says why.
    std::function<void(quint64 id, const QString& message)> refused;
    // The worker crashed, was ended from outside, did not start, hung past
    // the limit or wrote something unreadable: it has been ended and every
    // request not yet answered is lost. The next request starts a new one.
    std::function<void()> failed;
  };

  WorkerClient(WorkerProgram program, Callbacks callbacks,
               std::chrono::milliseconds answerLimit = DefaultAnswerLimit);
  // Ends the worker at once.
  ~WorkerClient();
  WorkerClient(const WorkerClient&) = delete;
  WorkerClient& operator=(const WorkerClient&) = delete;

  // Asks for the analysis of a complete deal; returns the request's id
  // (1, 2, ... for the life of the client). Starts a worker when none runs.
  quint64 ask(const deal::DealTable& deal);
  // Ends the worker at once; the requests not yet answered are dropped
  // without a report.
  void stop();
  // Requests asked and neither answered nor dropped.
  int unanswered() const { return int(waiting_.size()); }
  // For a caller without an event loop: waits up to ms for an answer or a
  // failure of the worker and reports it.
  void waitForAnswer(int ms);
  // The worker's process id, 0 when none runs.
  qint64 processId() const;

 private:
  void start();
  void readAnswers();
  void fail();
  void end();
  void armLimit();

  WorkerProgram program_;
  Callbacks callbacks_;
  std::chrono::milliseconds answerLimit_;
  QProcess* process_ = nullptr;
  // Workers ended since the last start, freed at the next start or with the
  // client: one may be the sender of the signal being handled when it ends,
  // and a caller without an event loop never runs deleteLater.
  std::vector<std::unique_ptr<QProcess>> ended_;
  std::deque<quint64> waiting_;  // ids asked, oldest first
  quint64 lastId_ = 0;
  QTimer limitTimer_;            // with an event loop
  QDeadlineTimer limitDeadline_; // without one
};

}  // namespace analysis
