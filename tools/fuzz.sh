#!/usr/bin/env bash
# Builds the libFuzzer targets (the "fuzz" preset: clang with AddressSanitizer
# and UndefinedBehaviorSanitizer, in build-fuzz/) and runs each of them for
# SECONDS (default 60), FUZZ_JOBS at a time (default: the number of cores).
#
#   tools/fuzz.sh [SECONDS] [TARGET...]      TARGET as in fuzz/, e.g. article_decode
#
# Each target starts from its seeds in fuzz/corpus/TARGET and keeps what it
# finds in build-fuzz/corpus/TARGET, so a second run goes on where the first
# stopped. An input that crashes or breaks an invariant is written to
# build-fuzz/artifacts/; the script then fails and names it. FUZZ_ARGS adds
# libFuzzer options (e.g. FUZZ_ARGS="-max_len=65536").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

seconds="${1:-60}"
shift || true
build="$root/build-fuzz"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

if (($# > 0)); then
  targets=("$@")
else
  targets=()
  for seeds in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

mkdir -p "$build/artifacts" "$build/logs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

run_one() {
  local target="$1"
  local corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086
  if "$build/fuzz/fuzz_$target" "$corpus" "$root/fuzz/corpus/$target" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=25 \
      -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 ${FUZZ_ARGS:-} \
      >"$build/logs/$target.log" 2>&1; then
    echo "fuzz $target: $(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$build/logs/$target.log" | grep -Eo '[0-9]+$') runs, no fault"
  else
    echo "fuzz $target: FAILED, see $build/logs/$target.log"
    grep -E 'invariant broken|ERROR:|SUMMARY:|Test unit written' "$build/logs/$target.log" | head -8 | sed 's/^/    /'
    return 1
  fi
}

jobs="${FUZZ_JOBS:-$(nproc)}"
echo "== fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
failed=0
running=0
for target in "${targets[@]}"; do
  if [[ ! -x "$build/fuzz/fuzz_$target" ]]; then
    echo "fuzz $target: no such target" >&2
    failed=1
    continue
  fi
  run_one "$target" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
