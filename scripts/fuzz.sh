#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for 60
# seconds (FUZZ_SECONDS overrides). Corpora grow in build-fuzz/corpus/<target>;
# a crashing input is kept as build-fuzz/findings/<target>-crash-*. Exits
# non-zero when any target finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-fuzz
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-6}
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi

CC=clang CXX=clang++ cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF -DVELMORA_ASSETS=OFF -DVELMORA_SANITIZE=OFF
targets=(pack settings controls)
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/velmora_fuzz_}"

# Seeds: a default settings file, the default controls file and a small pack.
seeds="$build/seeds"
mkdir -p "$seeds"/{pack,settings,controls} "$build/findings"
printf 'offside=1\nicing=0\npassAssist=2\nhofSkaterScore=250\ndisplayMode=3\npassReachLow=40\npassHandsHigh=0\n' \
  > "$seeds/settings/basic.cfg"
printf 'PASS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n' > "$seeds/controls/defaults.cfg"
printf 'KARV\001\000\000\000\002\000\000\000' > "$seeds/pack/two.pak"
printf '\011\000gfx/a.png\072\000\000\000\000\000\000\000\002\000\000\000\000\000\000\000' >> "$seeds/pack/two.pak"
printf '\001\000b\074\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000' >> "$seeds/pack/two.pak"
printf 'xyz' >> "$seeds/pack/two.pak"

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  echo "fuzz: velmora_fuzz_$t for ${seconds}s"
  if ! "$build/fuzz/velmora_fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/findings/$t-" "$corpus" "$seeds/$t" 2>"$build/fuzz-$t.log"; then
    echo "fuzz: velmora_fuzz_$t FOUND A PROBLEM (see $build/fuzz-$t.log and $build/findings/)"
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+.*DONE" "$build/fuzz-$t.log" || true
done
exit $status
