#include "ddworker/worker_program.h"

#include <cstdio>

#include <unistd.h>

#include <QCoreApplication>
#include <QTextStream>

#include "analysis/analysis_messages.h"
#include "analysis/solver/dd_command.h"
#include "analysis/solver/dds_solver.h"
#include "analysis/solver/serve.h"
#include "handrecord/pbn_messages.h"

namespace ddworker {

int runWorkerProgram(int argc, char** argv) {
  if (argc == 2 && QByteArrayView(argv[1]) == "--serve") {
    analysis::endWithParent();
    return analysis::serveRequests(STDIN_FILENO, stdout, analysis::solveAll, analysis::dealsAtOnce());
  }
  if (argc >= 2 && QByteArrayView(argv[1]) == "dd") {
    QCoreApplication app(argc, argv);
    QStringList args;
    for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto brokenText = [](const analysis::BrokenGame& game) {
      return handrecord::messages::gameProblem(game.board, game.problem);
    };
    return analysis::runDdCommand(args, out, err, isatty(fileno(stderr)) != 0, brokenText);
  }
  std::fputs(analysis::messages::ddUsage().toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
  return 2;
}

}  // namespace ddworker
