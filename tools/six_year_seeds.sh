#!/usr/bin/env bash
# Plays the six-year test (tests/story/six_year_play_test.cpp) under many seeds in a Release
# build and lists the seeds that fail, with the expectations each one broke. CI plays seeds 1
# to 3 under the sanitizers; this looks further.
#   tools/six_year_seeds.sh [FIRST-LAST] [JOBS]      (1-200 and 5 by default)
# Each seed's output is kept in build/release/six_year/seed<N>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
range="${1:-1-200}"
jobs="${2:-5}"
build=build/release
first="${range%-*}"
last="${range#*-}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target story_tests jinghua
logs="$build/six_year"
rm -rf "$logs" && mkdir -p "$logs"

export JH_TEST=1 SDL_AUDIODRIVER=dummy
play() {
  local seed="$1" logs="$2" build="$3"
  if JH_SIX_YEAR_SEEDS="$seed" "$build/tests/story_tests" --gtest_filter="Seeds/SixYearPlayTest.*/seed$seed" \
      >"$logs/seed$seed.log" 2>&1; then
    echo "seed $seed: passed"
  else
    echo "seed $seed: FAILED"
  fi
}
export -f play
started=$(date +%s)
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} "$logs" "$build" | sort -t' ' -k2 -n \
  >"$logs/summary.txt"

failed=$(grep -c FAILED "$logs/summary.txt" || true)
total=$((last - first + 1))
echo "six-year play, seeds $first to $last (Release, $jobs at a time, $(( $(date +%s) - started )) s): $((total - failed)) of $total passed"
if [ "$failed" -gt 0 ]; then
  echo "failed:"
  grep FAILED "$logs/summary.txt" | while read -r _ seed _; do
    seed="${seed%:}"
    echo "  seed $seed ($logs/seed$seed.log):"
    grep -E "Failure|Expected|Which is|the play met|  [0-9]+/[0-9]+/[0-9]+ " "$logs/seed$seed.log" | head -n 12 | sed 's/^/    /'
  done
  exit 1
fi
