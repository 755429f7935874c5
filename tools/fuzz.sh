#!/usr/bin/env bash
# Builds the fuzz targets (clang, the whole tree instrumented, ASan and UBSan) and runs each one
# on its corpus for the given seconds (60 by default). A crash, a leak or a hang fails the run;
# the input that caused it is kept under build/fuzz/crashes/<target>/ and printed in Base64.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build/fuzz

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJH_SANITIZE=ON -DJH_FUZZ=ON -DJH_WERROR=OFF >/dev/null
cmake --build "$build" --target fuzz_targets

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy

# Fresh save seeds from the game's own writers (the test build of ./test makes them), beside the
# checked-in ones; and the table loader's seeds: each shipped table behind its module's name, as
# the target reads them (the dialogue tables from their data files), beside the checked-in
# inputs that once broke it (corpus/table_loader/, which ./test reads too).
rm -rf "$build/seeds" && mkdir -p "$build/seeds/save_readers" "$build/seeds/table_loader"
if [ -x build/test/tests/foundation_tests ]; then
  JH_TEST=1 JH_WRITE_FUZZ_SEEDS="$PWD/$build/seeds/save_readers" \
    build/test/tests/foundation_tests --gtest_filter='FuzzSeedsTest.*' >/dev/null
fi
for table in res/jsondata/*.json res/json/data/*.data res/json/*.data; do
  module="$(basename "${table%.*}")"
  { printf '%s\n' "$module"; cat "$table"; } >"$build/seeds/table_loader/$module"
done

status=0
run() {
  local target="$1" max_len="$2"
  shift 2
  local found="$build/runs/$target" crashes="$build/crashes/$target"
  rm -rf "$crashes" && mkdir -p "$found" "$crashes"
  echo "== fuzzing $target for ${seconds}s on $*"
  # New inputs go to the first folder; the seeds stay as they are.
  if ! "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=20 -max_len="$max_len" \
      -dict="tests/fuzz/$target.dict" -artifact_prefix="$crashes/" -print_final_stats=1 \
      "$found" "$@" 2>"$build/$target.log"; then
    tail -n 60 "$build/$target.log"
    echo "FUZZ FAILURE in $target; the input is kept in $crashes:"
    for input in "$crashes"/*; do
      [ -f "$input" ] || continue
      echo "$input (Base64):"
      base64 -w 0 "$input"
      echo
    done
    status=1
  else
    grep -E "DONE|stat::number_of_executed_units|stat::new_units_added" "$build/$target.log" || true
  fi
}
run save_readers 16384 tests/fuzz/corpus/save_readers "$build/seeds/save_readers"
run table_loader 131072 tests/fuzz/corpus/table_loader "$build/seeds/table_loader"
exit "$status"
