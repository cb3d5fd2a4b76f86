#include "analysis/solver/serve.h"

#include <csignal>
#include <cstdlib>
#include <optional>

#include <QList>

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "analysis/solver/dds_solver.h"
#include "analysis/worker_protocol.h"

namespace analysis {

namespace {

// The lines of a file descriptor, and whether a whole one is there already.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // The next line without its newline, waiting for it; none at the end of
  // the input (a last line without a newline still counts).
  std::optional<QByteArray> next() {
    while (!buffer_.contains('\n') && readMore()) {
    }
    if (buffer_.isEmpty()) return std::nullopt;
    qsizetype end = buffer_.indexOf('\n');
    if (end < 0) end = buffer_.size();
    QByteArray line = buffer_.left(end);
    buffer_.remove(0, end + 1);
    return line;
  }

  // Whether next() would return a line without waiting for the writer.
  bool lineWaiting() {
    while (!buffer_.contains('\n')) {
      pollfd ready{fd_, POLLIN, 0};
      if (poll(&ready, 1, 0) <= 0 || !readMore()) return !buffer_.isEmpty() && ended_;
    }
    return true;
  }

 private:
  // Reads what is there (waiting when nothing is); false at the end.
  bool readMore() {
    if (ended_) return false;
    char chunk[4096];
    ssize_t n;
    do n = read(fd_, chunk, sizeof chunk);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    buffer_.append(chunk, n);
    return true;
  }

  int fd_;
  QByteArray buffer_;
  bool ended_ = false;
};

bool writeLine(std::FILE* out, const QByteArray& line) {
  return std::fwrite(line.constData(), 1, size_t(line.size()), out) == size_t(line.size()) &&
         std::fputc('\n', out) != EOF && std::fflush(out) == 0;
}

}  // namespace

int serveRequests(int in, std::FILE* out, const TablesSolver& solve, int mostAtOnce) {
  LineReader lines(in);
  while (std::optional<QByteArray> first = lines.next()) {
    // This request and those already waiting behind it; an unreadable line
    // ends the group and is answered in its place.
    std::vector<protocol::Request> group;
    bool unreadable = false;
    QByteArray line = *first;
    while (true) {
      const std::optional<protocol::Request> request = protocol::readRequest(line);
      if (!request) {
        unreadable = true;
        break;
      }
      group.push_back(*request);
      if (int(group.size()) >= mostAtOnce || !lines.lineWaiting()) break;
      line = *lines.next();
    }
    std::vector<deal::DealTable> deals;
    for (const protocol::Request& request : group) deals.push_back(request.deal);
    const std::vector<TableOutcome> outcomes = deals.empty() ? std::vector<TableOutcome>() : solve(deals);
    QList<QByteArray> answers;
    for (size_t i = 0; i < group.size(); ++i) {
      const TableOutcome& outcome = outcomes.at(i);
      answers << (outcome.table ? protocol::okAnswer(group[i].id, analysisOf(*outcome.table))
                                : protocol::errorAnswer(group[i].id, outcome.error));
    }
    if (unreadable) answers << protocol::errorAnswer(0, QStringLiteral("unreadable request"));
    for (const QByteArray& answer : answers)
      if (!writeLine(out, answer)) return 1;
  }
  return 0;
}

void endWithParent() {
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have gone before the call.
  if (getppid() != parent) std::_Exit(0);
}

}  // namespace analysis
