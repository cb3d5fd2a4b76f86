#include "analysis/worker_client.h"

#include <QCoreApplication>
#include <QProcess>

namespace analysis {

namespace {

// No answer is longer than this; a longer line is garbage.
constexpr qint64 MaxAnswerLength = 16 * 1024;

// The worker beside the program, or the one TRUMFELO_DD_WORKER names (a
// program run from elsewhere than the build or install folder: the tests).
WorkerProgram resolved(const WorkerProgram& program) {
  if (!program.path.isEmpty()) return program;
  const QString named = qEnvironmentVariable("TRUMFELO_DD_WORKER");
  return {named.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/trumfelo-dd") : named,
          {QStringLiteral("--serve")}};
}

}  // namespace

WorkerClient::WorkerClient(WorkerProgram program, Callbacks callbacks,
                           std::chrono::milliseconds answerLimit)
    : program_(std::move(program)), callbacks_(std::move(callbacks)), answerLimit_(answerLimit) {
  limitTimer_.setSingleShot(true);
  QObject::connect(&limitTimer_, &QTimer::timeout, [this] {
    if (!waiting_.empty()) fail();
  });
}

WorkerClient::~WorkerClient() { end(); }

quint64 WorkerClient::ask(const deal::DealTable& deal) {
  if (!process_) start();
  const quint64 id = ++lastId_;
  if (waiting_.empty()) armLimit();
  waiting_.push_back(id);
  if (process_) {
    process_->write(protocol::tableRequest(id, deal) + '\n');
    // Without an event loop nothing else would hand it to the pipe now.
    process_->waitForBytesWritten(0);
  }
  if (!process_) {
    // It did not start: this request fails as the worker's fault, reported
    // from the event loop or waitForAnswer, never inside this call.
    if (QCoreApplication::instance())
      QTimer::singleShot(0, &limitTimer_, [this] {
        if (!waiting_.empty()) fail();
      });
  }
  return id;
}

void WorkerClient::stop() {
  waiting_.clear();
  limitTimer_.stop();
  end();
}

void WorkerClient::waitForAnswer(int ms) {
  if (waiting_.empty()) return;
  if (!process_) {
    fail();
    return;
  }
  QProcess* process = process_;
  const int limitLeft = int(std::min<qint64>(ms, std::max<qint64>(limitDeadline_.remainingTime(), 0)));
  if (!process->waitForReadyRead(limitLeft) && process_ == process) {
    if (process->state() != QProcess::Running || limitDeadline_.hasExpired()) fail();
  }
}

qint64 WorkerClient::processId() const { return process_ ? process_->processId() : 0; }

void WorkerClient::start() {
  ended_.clear();
  const WorkerProgram program = resolved(program_);
  auto* process = new QProcess;
  process->setProgram(program.path);
  process->setArguments(program.arguments);
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [this, process] {
    if (process == process_) readAnswers();
  });
  QObject::connect(process, &QProcess::finished, process, [this, process] {
    // Answers written before it ended still count.
    if (process == process_) readAnswers();
    if (process == process_) fail();
  });
  QObject::connect(process, &QProcess::errorOccurred, process, [this, process](QProcess::ProcessError) {
    if (process == process_ && process->state() == QProcess::NotRunning) fail();
  });
  process->start(QIODevice::ReadWrite | QIODevice::Unbuffered);
  if (!process->waitForStarted(10000)) {
    ended_.emplace_back(process);
    return;
  }
  process_ = process;
}

void WorkerClient::readAnswers() {
  QProcess* process = process_;
  while (process_ == process && process->canReadLine()) {
    QByteArray line = process->readLine(MaxAnswerLength + 2);
    if (!line.endsWith('\n')) {
      fail();
      return;
    }
    line.chop(1);
    const std::optional<protocol::Answer> answer = protocol::readAnswer(line);
    if (!answer || waiting_.empty() || answer->id != waiting_.front()) {
      fail();
      return;
    }
    waiting_.pop_front();
    if (waiting_.empty())
      limitTimer_.stop();
    else
      armLimit();
    if (answer->analysis) {
      if (callbacks_.analysed) callbacks_.analysed(answer->id, *answer->analysis);
    } else if (callbacks_.refused) {
      callbacks_.refused(answer->id, answer->error);
    }
  }
  if (process_ == process && process->bytesAvailable() > MaxAnswerLength) fail();
}

void WorkerClient::fail() {
  const bool told = !waiting_.empty();
  waiting_.clear();
  limitTimer_.stop();
  end();
  if (told && callbacks_.failed) callbacks_.failed();
}

void WorkerClient::end() {
  QProcess* process = process_;
  if (!process) return;
  process_ = nullptr;
  QObject::disconnect(process, nullptr, nullptr, nullptr);
  if (process->state() != QProcess::NotRunning) {
    process->kill();
    process->waitForFinished(5000);
  }
  ended_.emplace_back(process);
}

void WorkerClient::armLimit() {
  limitDeadline_.setRemainingTime(answerLimit_);
  if (QCoreApplication::instance()) limitTimer_.start(answerLimit_);
}

}  // namespace analysis
