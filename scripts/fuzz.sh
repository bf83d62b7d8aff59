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
targets=(pack settings controls saves)
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/velmora_fuzz_}"

# Seeds: a default settings file, the default controls file and a small pack.
seeds="$build/seeds"
mkdir -p "$seeds"/{pack,settings,controls,saves} "$build/findings"
printf 'offside=1\nicing=0\npassAssist=2\nhofSkaterScore=250\ndisplayMode=3\npassReachLow=40\npassHandsHigh=0\n' \
  > "$seeds/settings/basic.cfg"
printf 'PASS=A\nSHOOT=B\nBURST=X\nUTILITY=Y\nLINEPREV=L\nLINENEXT=R\n' > "$seeds/controls/defaults.cfg"
printf 'KARV\001\000\000\000\002\000\000\000' > "$seeds/pack/two.pak"
printf '\011\000gfx/a.png\072\000\000\000\000\000\000\000\002\000\000\000\000\000\000\000' >> "$seeds/pack/two.pak"
printf '\001\000b\074\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000' >> "$seeds/pack/two.pak"
printf 'xyz' >> "$seeds/pack/two.pak"
# The first byte picks the reader: even the franchise text, odd the season text.
season='version=1\nleague=TOP_LEAGUE\nplayerTeam=a\nconferences=1\ndivisions=1\nalign=a,0,0\nalign=b,0,0\ngame=0,a,b\ngame=1,b,a\nresult=3,2,1\nsline=0,5,,\nsskin=5|2\nproster=MS,1,5,Ann%%2C B,9,25,L,72,190,1,SNP,CAN,3,50,50,50,50,50,50,50,50,50,50,50,50,50,50\nslead=a|0|5|0|0|0|0\ncroster=BG,b,2,6,Gee,30,27,L,74,200,,,USA,4,60,61,62,63,64\n'
printf "1$season" > "$seeds/saves/season.txt"
printf "0fversion=24\nfleague=TOP_LEAGUE\nfplayerTeam=a\nffinances=1,2,3,4,5,2\nfright=5,a,2030,3,1\nffpick=2032,1,a,b,1\nyear=2030,b,3,40,30,12\n$season""wseason=EURO\n$season""wstats=EURO\nfinjury=5|4|0|Knee|9\nfcontract=5,1,2,900,1,0,0,0,0,0,2030,2031,3,10,20\nplayer=MS,1,7,X,9,25,R,72,190,4,ODF,SWE,3,50,50,50,50,50,50,50,50,50,50,50,50,50,50\nposheet=7,X,LD,F,a,b,3000,2,2033,23,70,T,1/3\nteam=b\nflead=b|1|0|7|0|0|0\nretired=2029,8,Old,b,D,35,10,70,3,2WD\ntratings=b,1,2,3,4,5,6\ngm=1,1,a,Host\n" > "$seeds/saves/franchise.txt"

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
