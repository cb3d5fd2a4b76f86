#pragma once
// The input sizes of the benchmarks: 1 KB growing by ten.

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

// Sizes 1 000 to `largest` characters, each ten times the one before.
inline void growingSizes(benchmark::internal::Benchmark* b, int64_t largest) {
  for (int64_t n = 1000; n <= largest; n *= 10) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity();
}

// 1 KB to 10 MB.
inline void upTo10MB(benchmark::internal::Benchmark* b) { growingSizes(b, 10'000'000); }
// 1 KB to 1 MB, for commands whose output is many times their input.
inline void upTo1MB(benchmark::internal::Benchmark* b) { growingSizes(b, 1'000'000); }

// Counts one run of a command on an input of `bytes` bytes and size n.
inline void countInput(benchmark::State& state, int64_t bytes) {
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetComplexityN(state.range(0));
}

}  // namespace bench
