// Runs the benchmarks and then judges the complexity each one fitted: a
// benchmark whose time grows faster than N log N with its input fails the
// run, so a quadratic pass shows up as a failure, not just as a slow figure.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

namespace {

const char* bigOName(benchmark::BigO o) {
  switch (o) {
    case benchmark::o1: return "O(1)";
    case benchmark::oN: return "O(N)";
    case benchmark::oNSquared: return "O(N^2)";
    case benchmark::oNCubed: return "O(N^3)";
    case benchmark::oLogN: return "O(lgN)";
    case benchmark::oNLogN: return "O(NlgN)";
    default: return "O(?)";
  }
}

class ComplexityReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so a saved report reads plainly.
  ComplexityReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.report_big_o) fits.emplace_back(run.run_name.function_name, run.complexity);
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<std::pair<std::string, benchmark::BigO>> fits;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  ComplexityReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  int slow = 0;
  std::printf("\nFitted complexity:\n");
  for (const auto& [name, bigO] : reporter.fits) {
    const bool ok = bigO == benchmark::o1 || bigO == benchmark::oLogN || bigO == benchmark::oN ||
                    bigO == benchmark::oNLogN;
    std::printf("  %-40s %-8s %s\n", name.c_str(), bigOName(bigO), ok ? "ok" : "TOO SLOW");
    if (!ok) ++slow;
  }
  if (slow > 0) std::printf("%d benchmark(s) grow faster than N log N\n", slow);
  return slow > 0 ? 1 : 0;
}
