// The worker's request loop: requests already waiting are solved together, no
// more than the limit at once, and every request is answered in the order
// asked, an unreadable line in its place.

#include <cstdio>
#include <vector>

#include <unistd.h>

#include <QList>
#include <gtest/gtest.h>

#include "analysis/solver/serve.h"
#include "analysis/worker_protocol.h"
#include "deal/deal_table.h"
#include "tests/fake_worker/fake_table.h"

using namespace Qt::StringLiterals;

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
