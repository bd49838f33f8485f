#!/usr/bin/env bash
# Fuzzes the compilers with AFL++ and checks what the fuzzer found.
#
#   scripts/fuzz.sh [-d SECONDS] [--build DIR] [--seeds DIR]... [COMPILER...]
#   scripts/fuzz.sh --smoke [--build DIR]
#
# Each compiler is fuzzed for SECONDS (default 1800) by two AFL++ instances
# that share their findings: a main instance on the plain instrumented build
# (`-s`, at most 1 s and 64 MiB of address space per input) and a second
# one on the sanitizer build (`-s -a -l -o`, so the side files are written
# too, AddressSanitizer with leak checking and UndefinedBehaviorSanitizer).
# All named compilers (default: every compiler the build makes, from its
# deliverable table <build>/targets.json) run at the same time, two cores
# each; each family's dictionary is tests/fuzz/<family>.dict where there is
# one. No serial port is ever opened: every run has -s.
#
# Afterwards scripts/fuzz-triage.py replays every crash, hang and queue
# entry and checks the exit-code contract (0 or 1 with a message; 2 only
# for the scanner's own fatal errors) within the same time and memory
# limits; the script fails when anything is found.
#
# --smoke: 5 seconds of fuzzing per compiler, all at once as above (about
# two minutes with the start-up and the replay), for CI. --build DIR: a build tree configured with -DMOXLET_FUZZ=ON (default
# build-fuzz, configured and built here when needed). --seeds DIR: more
# seeds, such as the queue of an earlier run (DIR/*/queue is searched too).
# Findings stay in DIR/fuzz/runs/<date>/<compiler>/{plain,asan}.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
duration=1800
smoke=0
build=$root/build-fuzz
extra_seeds=()
compilers=()
while [ $# -gt 0 ]; do
  case $1 in
    -d|--duration) duration=$2; shift 2 ;;
    --smoke) smoke=1; duration=5; shift ;;
    --build) build=$(realpath -m "$2"); shift 2 ;;
    --seeds) extra_seeds+=("$(realpath "$2")"); shift 2 ;;
    -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) compilers+=("$1"); shift ;;
  esac
done

if ! command -v afl-fuzz >/dev/null; then
  echo "afl-fuzz not found: run scripts/fuzz-deps.sh" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ] || ! grep -q '^MOXLET_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DMOXLET_FUZZ=ON >/dev/null
fi
fz=$build/fuzz
table=$build/targets.json
build_fuzz() {
  cmake --build "$build" --target fuzz -j"$(( $(nproc) > 8 ? 8 : $(nproc) ))" >/dev/null
}
if [ $smoke -eq 0 ] || [ ! -f "$table" ]; then build_fuzz; fi
# "name family" of each built deliverable, in table order.
built=$(python3 -c 'import json, sys
for r in json.load(open(sys.argv[1])):
    if r["built"]: print(r["name"], r["family"])' "$table")
[ ${#compilers[@]} -gt 0 ] || mapfile -t compilers < <(cut -d' ' -f1 <<<"$built")
if [ $smoke -eq 1 ]; then
  for c in "${compilers[@]}"; do
    [ -x "$fz/afl-asan/bin/$c" ] || { build_fuzz; break; }
  done
fi
dict_of() {  # compiler: its family's dictionary, if there is one
  local fam
  fam=$(awk -v c="$1" '$1 == c { print $2 }' <<<"$built")
  [ -n "$fam" ] && [ -f "$root/tests/fuzz/$fam.dict" ] && echo "$root/tests/fuzz/$fam.dict"
  return 0
}
runs=$fz/runs/$(date +%Y%m%d-%H%M%S)
[ $smoke -eq 0 ] || runs=$runs-smoke
mkdir -p "$runs"
scratch=$(mktemp -d /dev/shm/moxlet-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
export AFL_NO_AFFINITY=1 AFL_NO_WARN_INSTABILITY=1
# Sanitizer findings must end the process with a signal so that AFL++ sees
# them (UBSan's own exit code 1 would look like an ordinary compile error).
asan_env=(ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=1:allocator_may_return_null=0:max_allocation_size_mb=64:detect_stack_use_after_return=1
          UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1:symbolize=0
          LSAN_OPTIONS=exitcode=23:print_suppressions=0:symbolize=0)

start_one() {  # compiler instance-dir binary-dir memory timeout-ms extra-switches
  local c=$1 inst=$2 bin=$3 mem=$4 tmo=$5 sw=$6 role
  local dir=$scratch/$c-$inst; mkdir -p "$dir"
  local dict dict_sw=()
  dict=$(dict_of "$c")
  [ -z "$dict" ] || dict_sw=(-x "$dict")
  if [ "$inst" = plain ]; then role=-M; else role=-S; fi
  local envs=(MOXLET_FUZZ_INSTANCE=plain)
  [ "$inst" = asan ] && envs=("${asan_env[@]}")
  # The suite's own sanitizer settings would not suit the fuzzer.
  # shellcheck disable=SC2086  # $sw is a list of switches
  env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS -u MSAN_OPTIONS "${envs[@]}" afl-fuzz $role "$inst" -i "$runs/$c/seeds" -o "$runs/$c" "${dict_sw[@]}" \
      -f "$dir/prog.bas" -t "$tmo" -m "$mem" -V "$duration" \
      -- "$fz/$bin/bin/$c" $sw "$dir/prog.bas" >"$runs/$c/$inst.log" 2>&1 &
}

prepare_seeds() {
  local c=$1; mkdir -p "$runs/$c/seeds"
  cp "$fz/corpus/$c/"* "$runs/$c/seeds/"
  local s f n=0
  for s in "${extra_seeds[@]}"; do
    if [ -d "$s/$c" ]; then  # an earlier run: this compiler's queues
      for f in "$s/$c"/*/queue/id:*; do
        [ -f "$f" ] && cp "$f" "$runs/$c/seeds/extra-$((n += 1))"
      done
    else
      for f in "$s"/*; do
        [ -f "$f" ] && cp "$f" "$runs/$c/seeds/extra-$((n += 1))"
      done
    fi
  done
  return 0
}

run_set() {  # compilers fuzzed at the same time
  local c
  for c in "$@"; do
    prepare_seeds "$c"
    start_one "$c" plain afl 64 1000 -s
    start_one "$c" asan afl-asan none 3000 "-s -a -l -o"
  done
  wait
}

echo "fuzzing ${compilers[*]} for ${duration}s each; findings in $runs"
run_set "${compilers[@]}"
for c in "${compilers[@]}"; do
  for inst in plain asan; do
    st=$runs/$c/$inst/fuzzer_stats
    if [ ! -f "$st" ]; then
      echo "$c/$inst: the fuzzer did not start; see $runs/$c/$inst.log" >&2
      tail -5 "$runs/$c/$inst.log" >&2
      exit 1
    fi
    awk -v n="$c/$inst" -F' *: *' '
      { v[$1] = $2 }
      END { printf "%-18s %6ss %9s execs %7s/s  corpus %5s  edges %-7s crashes %s hangs %s\n",
            n, v["run_time"], v["execs_done"], v["execs_per_sec"], v["corpus_count"],
            v["bitmap_cvg"], v["saved_crashes"], v["saved_hangs"] }' "$st"
  done
done
python3 "$root/scripts/fuzz-triage.py" "$fz" "$runs" "${compilers[@]}"
# A clean smoke leaves nothing behind (the findings of a failed one stay).
[ $smoke -eq 0 ] || rm -rf "$runs"
