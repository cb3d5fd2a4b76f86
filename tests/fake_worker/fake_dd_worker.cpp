// A stand-in for `trumfelo-dd --serve` that the tests steer: it speaks the
// real protocol (the real request loop and libdds's par) but answers
// fake_table.h's table, and misbehaves on one deal when told to:
//   --hang DEAL      never answers that deal
//   --crash DEAL     aborts on it
//   --garbage DEAL   writes a line that is no answer, then goes on
//   --refuse DEAL    answers it with the error "no memory"
//   --slow MS        waits MS before every answer
//   --log FILE       appends the code of every deal it starts on to FILE
// DEAL is the deal's code in the protocol.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

#include "analysis/solver/serve.h"
#include "analysis/worker_protocol.h"
#include "tests/fake_worker/fake_table.h"

int main(int argc, char** argv) {
  std::string hang, crash, garbage, refuse, log;
  int slowMs = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--hang") hang = value;
    else if (option == "--crash") crash = value;
    else if (option == "--garbage") garbage = value;
    else if (option == "--refuse") refuse = value;
    else if (option == "--slow") slowMs = std::atoi(value.c_str());
    else if (option == "--log") log = value;
  }
  analysis::endWithParent();
  const auto solveOne = [&](const deal::DealTable& deal) {
    const std::string code = analysis::protocol::dealCode(deal).toStdString();
    if (!log.empty()) {
      if (std::FILE* f = std::fopen(log.c_str(), "a")) {
        std::fprintf(f, "%s\n", code.c_str());
        std::fclose(f);
      }
    }
    if (code == hang)
      while (true) pause();
    if (code == crash) std::abort();
    if (code == garbage) {
      std::fputs("ok 1 this is no table\n", stdout);
      std::fflush(stdout);
    }
    if (slowMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
    if (code == refuse) return analysis::TableOutcome{std::nullopt, QStringLiteral("no memory")};
    return analysis::TableOutcome{fake_worker::fakeTable(deal), {}};
  };
  // One deal at a time, as the real worker when requests come one by one.
  return analysis::serveRequests(STDIN_FILENO, stdout, [&](const std::vector<deal::DealTable>& deals) {
    std::vector<analysis::TableOutcome> outcomes;
    for (const deal::DealTable& deal : deals) outcomes.push_back(solveOne(deal));
    return outcomes;
  }, 1);
}
