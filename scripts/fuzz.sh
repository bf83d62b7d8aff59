#!/usr/bin/env bash
# Builds the libFuzzer targets (every fuzz/*Fuzz.cpp) with clang in
# build-fuzz/ and runs each for 60 seconds (FUZZ_SECONDS overrides; name
# targets as arguments to run only those, e.g. scripts/fuzz.sh packReaderFuzz).
# Each starts from its checked-in seeds in fuzz/corpus/<target>/; the corpus
# grows in build-fuzz/corpus/<target>, and a crashing input is kept as
# build-fuzz/findings/<target>-crash-*. Exits non-zero when any target finds
# something. A finding worth keeping goes into fuzz/corpus/<target>/, where
# the normal test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-6}
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi

CC=clang CXX=clang++ cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_ASSETS=OFF -DVELMORA_SANITIZE=OFF

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*Fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("$name")
  done
fi
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/velmora_}"

mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: velmora_$t for ${seconds}s"
  # New inputs go to the first folder only, so the checked-in seeds stay as they are.
  if ! "$build/fuzz/velmora_$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/findings/$t-" "$corpus" "fuzz/corpus/$t" 2>"$build/fuzz-$t.log"; then
    echo "fuzz: velmora_$t FOUND A PROBLEM (see $build/fuzz-$t.log and $build/findings/)"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+.*DONE" "$build/fuzz-$t.log" || true
done
exit $status
