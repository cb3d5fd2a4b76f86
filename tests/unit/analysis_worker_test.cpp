// The analysis behind the Diagram tab against a fake worker process that the
// test steers (tests/fake_worker): a newer deal ends a running solve and its
// result never shows; a change of dealer or vulnerability alone needs no new
// solve; a worker that crashes, hangs, is killed or writes garbage gives one
// line and the next deal starts a fresh worker. The worker's own request loop
// solves waiting requests together and answers them in order.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "analysis/analysis_messages.h"
#include "analysis/analysis_worker.h"
#include "analysis/batch_analysis.h"
#include "analysis/dd_text.h"
#include "analysis/solver/dds_solver.h"
#include "analysis/solver/serve.h"
#include "analysis/worker_protocol.h"
#include "deal/deal_table.h"
#include "deal/numbering.h"
#include "tests/fake_worker/fake_table.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

deal::DealTable dealOf(const QString& text) {
  const auto deal = deal::DealTable::fromText(text);
  EXPECT_TRUE(deal.has_value()) << text.toStdString();
  return deal.value_or(deal::DealTable{});
}

const deal::DealTable dealA = dealOf(
    u"N:6.DT986.8754.B65 V:52.EB54.T62.DT43 \u00d8:EDT983.2.E93.EK2 S:KB74.K73.KDB.987"_s);
const deal::DealTable dealB = dealOf(
    u"N:EK98.DT954.E32.4 V:D5.B76.KDBT.KB65 \u00d8:B732.K8.8764.873 S:T64.E32.95.EDT92"_s);
const deal::DealTable dealC = dealOf(
    u"N:EB75..ED732.K972 V:3.EBT94.B986.EDT \u00d8:KD98642.K3.T5.B6 S:T.D87652.K4.8543"_s);

deal::DealTable incomplete() {
  deal::DealTable deal = dealA;
  deal.setHolder(deal::Suit::Hearts, 2, std::nullopt);
  return deal;
}

QString code(const deal::DealTable& deal) { return QString::fromLatin1(analysis::protocol::dealCode(deal)); }

// The fake worker with its options; it logs every deal it starts on.
struct FakeWorker {
  QTemporaryDir dir;
  QStringList options;

  FakeWorker& misbehave(const QString& how, const deal::DealTable& deal) {
    options << u"--"_s + how << code(deal);
    return *this;
  }
  FakeWorker& slow(int ms) {
    options << u"--slow"_s << QString::number(ms);
    return *this;
  }
  analysis::WorkerProgram program() const {
    return {QStringLiteral(FAKE_DD_WORKER), options + QStringList{u"--log"_s, dir.filePath(u"log"_s)}};
  }
  // The deals the workers started on, in order.
  std::vector<deal::DealTable> started() const {
    QFile file(dir.filePath(u"log"_s));
    std::vector<deal::DealTable> deals;
    if (!file.open(QIODevice::ReadOnly)) return deals;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (const auto deal = analysis::protocol::dealOfCode(line)) deals.push_back(*deal);
    return deals;
  }
};

// Every report in order, as text: "running", "cleared", "failed: …", or the
// table's lines and the par line.
struct Reports {
  std::vector<QString> seen;
  analysis::AnalysisWorker::Callbacks callbacks() {
    return {[this] { seen.push_back(u"running"_s); },
            [this](const analysis::TrickTable& table, const analysis::ParResult& par) {
              seen.push_back(analysis::ddTableLines(table).join(u'\n') + u'\n' +
                             analysis::ddParLine(par));
            },
            [this] { seen.push_back(u"cleared"_s); },
            [this](const QString& message) { seen.push_back(u"failed: "_s + message); },
            {}};
  }
};

QString shown(const deal::DealTable& deal, const QString& dealerZone) {
  const analysis::TrickTable table = fake_worker::fakeTable(deal);
  return analysis::ddTableLines(table).join(u'\n') + u'\n' +
         analysis::ddParLine(analysis::parOf(table, analysis::parConditionsOf(dealerZone)));
}

// The deal in PBN's letters, North first.
QByteArray pbnDeal(const deal::DealTable& deal) {
  QByteArray text = "N:";
  for (deal::Seat seat : deal::AllSeats) {
    if (seat != deal::Seat::North) text += ' ';
    for (deal::Suit suit : deal::AllSuits) {
      if (suit != deal::Suit::Spades) text += '.';
      for (QChar c : deal.suitText(seat, suit))
        text += c == u'E' ? 'A' : c == u'D' ? 'Q' : c == u'B' ? 'J' : char(c.unicode());
    }
  }
  return text;
}

const QString stopped = u"failed: "_s + analysis::messages::workerStopped();

bool processGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// For the tests that need the owner's event loop.
void ensureApplication() {
  static char name[] = "unit_tests";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

TEST(AnalysisWorker, NewerDealEndsARunningSolveAndShowsFirst) {
  FakeWorker fake;
  fake.misbehave(u"hang"_s, dealA);  // A would never finish
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealA, u"N/Ingen"_s);
  const QDeadlineTimer deadline(5000);
  while (fake.started().empty() && !deadline.hasExpired()) QThread::msleep(10);  // at A
  const qint64 stale = worker.workerProcessId();
  worker.request(dealB, u"N/Ingen"_s);
  EXPECT_TRUE(processGone(stale));  // ended at once, not waited for
  EXPECT_TRUE(worker.busy());
  worker.waitForIdle();
  EXPECT_FALSE(worker.busy());
  const std::vector<QString> expected = {u"running"_s, u"running"_s, shown(dealB, u"N/Ingen"_s)};
  EXPECT_EQ(reports.seen, expected);
  EXPECT_EQ(fake.started(), (std::vector<deal::DealTable>{dealA, dealB}));
}

TEST(AnalysisWorker, OnlyTheNewestOfManyDealsIsShown) {
  FakeWorker fake;
  fake.misbehave(u"hang"_s, dealA).misbehave(u"hang"_s, dealB);
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealA, u""_s);
  worker.request(dealB, u""_s);
  worker.request(dealC, u"V/Alle"_s);
  worker.waitForIdle();
  const std::vector<QString> expected = {u"running"_s, u"running"_s, u"running"_s,
                                         shown(dealC, u"V/Alle"_s)};
  EXPECT_EQ(reports.seen, expected);
  ASSERT_FALSE(fake.started().empty());
  EXPECT_EQ(fake.started().back(), dealC);
}

TEST(AnalysisWorker, IncompleteDealClearsAndEndsTheRunningSolve) {
  FakeWorker fake;
  fake.misbehave(u"hang"_s, dealA);
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealA, u"S/NS"_s);
  const qint64 pid = worker.workerProcessId();
  worker.request(incomplete(), u"S/NS"_s);
  worker.waitForIdle();
  const std::vector<QString> expected = {u"running"_s, u"cleared"_s};
  EXPECT_EQ(reports.seen, expected);
  EXPECT_FALSE(worker.busy());
  EXPECT_EQ(worker.workerProcessId(), 0);
  EXPECT_TRUE(processGone(pid));
}

TEST(AnalysisWorker, DealerOrVulnerabilityAloneRecomputesParWithoutSolving) {
  FakeWorker fake;
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealB, u"N/Ingen"_s);
  worker.waitForIdle();
  ASSERT_EQ(fake.started().size(), 1u);
  const QString zones[] = {u"\u00d8/Alle"_s, u"S/NS"_s, u""_s, u"V/\u00d8V"_s};
  for (const QString& zone : zones) {
    SCOPED_TRACE(zone.toStdString());
    reports.seen.clear();
    worker.request(dealB, zone);
    // Reported at once, before any waiting.
    EXPECT_EQ(reports.seen, std::vector<QString>{shown(dealB, zone)});
    EXPECT_FALSE(worker.busy());
  }
  EXPECT_EQ(fake.started().size(), 1u);
}

TEST(AnalysisWorker, ZoneChangedWhileSolvingIsUsedForThePar) {
  FakeWorker fake;
  fake.slow(300);
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealB, u"N/Ingen"_s);
  worker.request(dealB, u"\u00d8/Alle"_s);
  worker.waitForIdle();
  ASSERT_FALSE(reports.seen.empty());
  EXPECT_EQ(reports.seen.back(), shown(dealB, u"\u00d8/Alle"_s));
  EXPECT_EQ(fake.started().size(), 1u);
}

TEST(AnalysisWorker, GoingBackToARecentDealNeedsNoSolve) {
  FakeWorker fake;
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  for (const deal::DealTable& deal : {dealA, dealB, dealA, dealB}) {
    worker.request(deal, u"N/Ingen"_s);
    worker.waitForIdle();
    EXPECT_EQ(reports.seen.back(), shown(deal, u"N/Ingen"_s));
  }
  EXPECT_EQ(fake.started().size(), 2u);
}

TEST(AnalysisWorker, SolverFaultIsReportedForTheWantedDealOnly) {
  FakeWorker fake;
  fake.misbehave(u"refuse"_s, dealC);
  Reports reports;
  analysis::AnalysisWorker worker(reports.callbacks(), fake.program());
  worker.request(dealC, u""_s);
  worker.waitForIdle();
  const std::vector<QString> expected = {u"running"_s, u"failed: no memory"_s};
  EXPECT_EQ(reports.seen, expected);
}

// A worker that crashes, writes garbage, hangs past the limit, is killed
// from outside or cannot be started: one line in the table's place, and the
// next deal starts a fresh worker and shows its table.
TEST(AnalysisWorker, AFailingWorkerGivesOneLineAndTheNextDealWorks) {
  struct Case {
    const char* name;
    const char* misbehaviour;  // nullptr: killed from outside
    bool missingProgram = false;
  };
  const Case cases[] = {{"crash", "crash"}, {"garbage", "garbage"}, {"hang", "hang"},
                        {"killed", nullptr}, {"missing program", "crash", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWorker fake;
    if (c.misbehaviour) fake.misbehave(QString::fromLatin1(c.misbehaviour), dealA);
    else fake.misbehave(u"hang"_s, dealA);
    analysis::WorkerProgram program = fake.program();
    if (c.missingProgram) program.path = fake.dir.filePath(u"no-such-worker"_s);
    Reports reports;
    analysis::AnalysisWorker worker(reports.callbacks(), program, 1500ms);
    worker.request(dealA, u"N/Ingen"_s);
    if (!c.misbehaviour) {
      QThread::msleep(100);
      ::kill(pid_t(worker.workerProcessId()), SIGKILL);
    }
    QElapsedTimer clock;
    clock.start();
    worker.waitForIdle();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(reports.seen, (std::vector<QString>{u"running"_s, stopped}));
    if (c.missingProgram) continue;
    worker.request(dealB, u"N/Ingen"_s);
    worker.waitForIdle();
    EXPECT_EQ(reports.seen.back(), shown(dealB, u"N/Ingen"_s));
  }
}

TEST(AnalysisWorker, EndingTheAnalysisEndsItsWorkerAtOnce) {
  FakeWorker fake;
  fake.misbehave(u"hang"_s, dealA);
  Reports reports;
  auto worker = std::make_unique<analysis::AnalysisWorker>(reports.callbacks(), fake.program());
  worker->request(dealA, u""_s);
  const qint64 pid = worker->workerProcessId();
  ASSERT_GT(pid, 0);
  QElapsedTimer clock;
  clock.start();
  worker.reset();
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(processGone(pid));
}

// In the program the results come through the owner's event loop, with no
// waitForIdle, and the reports are made on the owner's thread; a solve that
// takes more than a second counts its seconds.
TEST(AnalysisWorker, ResultArrivesThroughTheOwnersEventLoopCountingSeconds) {
  ensureApplication();
  FakeWorker fake;
  fake.slow(2300);
  Reports reports;
  std::vector<QThread*> threads;
  std::vector<int> seconds;
  analysis::AnalysisWorker::Callbacks callbacks = reports.callbacks();
  const auto ready = callbacks.ready;
  callbacks.ready = [&](const analysis::TrickTable& table, const analysis::ParResult& par) {
    threads.push_back(QThread::currentThread());
    ready(table, par);
  };
  callbacks.stillRunning = [&](int s) { seconds.push_back(s); };
  analysis::AnalysisWorker worker(callbacks, fake.program());
  worker.request(dealC, u"S/NS"_s);
  const QDeadlineTimer deadline(10000);
  while (reports.seen.size() < 2 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  const std::vector<QString> expected = {u"running"_s, shown(dealC, u"S/NS"_s)};
  EXPECT_EQ(reports.seen, expected);
  EXPECT_EQ(threads, std::vector<QThread*>{QThread::currentThread()});
  EXPECT_EQ(seconds, (std::vector<int>{1, 2}));
  EXPECT_FALSE(worker.busy());
}

// "Beregn double dummy for alle spil": the bar moves game by game, and a
// cancel ends the worker (here hanging on the third game) and keeps the
// games already analysed.
TEST(BatchAnalysis, ProgressMovesGameByGameAndCancelKeepsWhatIsDone) {
  ensureApplication();
  struct Recorder : ui::Progress, ui::MessageSink {
    std::vector<int> steps;
    int cancelAt = -1;
    std::vector<QString> messages;
    void begin(const QString&, int total) override { steps.push_back(-total); }
    void advance(int done) override {
      if (steps.empty() || steps.back() != done) steps.push_back(done);
    }
    bool cancelled() override { return cancelAt >= 0 && !steps.empty() && steps.back() >= cancelAt; }
    void end() override {}
    void message(const QString& text) override { messages.push_back(text); }
    void error(const QString& text) override { messages.push_back(text); }
    ui::Answer question(const QString&) override { return ui::Answer::Cancel; }
  };
  const deal::DealTable deals[] = {dealA, dealB, dealC, dealA};
  QByteArray text;
  for (int i = 0; i < 4; ++i)
    text += "[Board \"" + QByteArray::number(i + 1) + "\"]\n[Dealer \"N\"]\n[Deal \"" +
            pbnDeal(deals[i]) + "\"]\n\n";
  text += "[Board \"5\"]\n[Deal \"N:AK5.Q32.T987.643 - - -\"]\n\n";
  const pbn::PbnFile games = pbn::readPbnBytes(text);
  ASSERT_EQ(games.games.size(), 5);

  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "to the end");
    FakeWorker fake;
    fake.slow(150);
    if (cancel) fake.misbehave(u"hang"_s, dealC);
    Recorder recorder;
    if (cancel) recorder.cancelAt = 3;  // the incomplete game and two analysed
    std::optional<pbn::PbnFile> replaced;
    analysis::BatchAnalysis batch({.games = [&]() -> const pbn::PbnFile& { return games; },
                                   .replaceFile = [&](pbn::PbnFile file) { replaced = std::move(file); }},
                                  recorder, recorder, fake.program());
    batch.analyseAllGames();
    const std::vector<int> expected =
        cancel ? std::vector<int>{-5, 1, 2, 3} : std::vector<int>{-5, 1, 2, 3, 4, 5};
    EXPECT_EQ(recorder.steps, expected);
    ASSERT_TRUE(replaced.has_value());
    for (int i = 0; i < 5; ++i) {
      const bool analysed = i < (cancel ? 2 : 4);
      EXPECT_EQ(replaced->games[i].tagInForce(u"DoubleDummyTricks") != nullptr, analysed) << i;
    }
    EXPECT_TRUE(recorder.messages.empty());
  }
}

// The worker's request loop: requests already waiting are solved together, no
// more than the limit at once, and every request is answered in the order
// asked, an unreadable line in its place.

// Runs the loop over input (written whole before it starts, then closed)
// and returns its answer lines; groups gets the size of every solve.
QList<QByteArray> serve(const QByteArray& input, int mostAtOnce, std::vector<size_t>& groups,
                        const deal::DealTable* refused = nullptr) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  EXPECT_EQ(write(fds[1], input.constData(), size_t(input.size())), input.size());
  close(fds[1]);
  std::FILE* out = std::tmpfile();
  const int status = analysis::serveRequests(fds[0], out, [&](const std::vector<deal::DealTable>& deals) {
    groups.push_back(deals.size());
    std::vector<analysis::TableOutcome> outcomes;
    for (const deal::DealTable& deal : deals)
      outcomes.push_back(refused && deal == *refused ? analysis::TableOutcome{std::nullopt, u"no memory"_s}
                                                     : analysis::TableOutcome{fake_worker::fakeTable(deal), {}});
    return outcomes;
  }, mostAtOnce);
  EXPECT_EQ(status, 0);
  close(fds[0]);
  std::rewind(out);
  QByteArray written;
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, out)) > 0;) written.append(chunk, qsizetype(n));
  std::fclose(out);
  QList<QByteArray> lines = written.split('\n');
  EXPECT_EQ(lines.takeLast(), QByteArray());  // every answer ends its line
  return lines;
}

QByteArray request(quint64 id, const deal::DealTable& deal) {
  return analysis::protocol::tableRequest(id, deal) + '\n';
}

TEST(WorkerServe, WaitingRequestsAreSolvedTogetherAndAnsweredInOrder) {
  QByteArray input;
  for (quint64 id = 1; id <= 5; ++id) input += request(id, id % 2 ? dealA : dealB);
  input += "table 6 no deal\n";
  input += request(7, dealB);
  std::vector<size_t> groups;
  const QList<QByteArray> lines = serve(input, 3, groups, &dealB);
  EXPECT_EQ(groups, (std::vector<size_t>{3, 2, 1}));
  ASSERT_EQ(lines.size(), 7);
  for (quint64 id = 1; id <= 5; ++id) {
    const auto answer = analysis::protocol::readAnswer(lines[int(id - 1)]);
    ASSERT_TRUE(answer) << lines[int(id - 1)].constData();
    EXPECT_EQ(answer->id, id);
    if (id % 2) {
      ASSERT_TRUE(answer->analysis);
      EXPECT_EQ(answer->analysis->table, fake_worker::fakeTable(dealA));
    } else {
      EXPECT_FALSE(answer->analysis);
      EXPECT_EQ(answer->error, u"no memory"_s);
    }
  }
  EXPECT_TRUE(lines[5].startsWith("error 0 ")) << lines[5].constData();
  const auto last = analysis::protocol::readAnswer(lines[6]);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->id, 7u);
}

TEST(WorkerServe, OneAtATimeWhenTheLimitIsOneAndALastLineWithoutNewline) {
  QByteArray input = request(1, dealA) + request(2, dealB);
  input.chop(1);
  std::vector<size_t> groups;
  const QList<QByteArray> lines = serve(input, 1, groups);
  EXPECT_EQ(groups, (std::vector<size_t>{1, 1}));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].startsWith("ok 2 ")) << lines[1].constData();
}

}  // namespace
