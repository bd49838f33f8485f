#!/usr/bin/env bash
# Runs a compiler against the simulated chip, so the whole road from source
# to chip can be seen without hardware:
#
#   tests/sim/demo.sh build/bin/moxletfrosk examples/blink.bas [switches]
#
# The simulator plays the chip this compiler expects: the firmware byte,
# the debug display's speed and frame length come from the compiler's row
# of the download link, the layout of the download from the simulator's
# row of the same deliverable. With -d, -e or -t the
# chip sends a little to show, and Enter ends the display as on a real
# chip. MOXLET_SIM_ARGS adds simulator options (e.g. "--firmware 2B" for a
# JASKO without plus). With a real chip, give the compiler its port
# instead: -c/dev/ttyUSB0.
set -euo pipefail
compiler=${1:?compiler path}
source=${2:?source file}
shift 2
links=$(dirname "$(dirname "$compiler")")/tests/link
sim=${MOXLET_SIM:-$links/moxlet_sim}
harness=${MOXLET_HARNESS:-$links/link_harness}

row=$("$harness" "$(basename "$compiler")" --link-row) || exit 1
read -r firmware pagecount debug_baud frame_len <<<"$row"
# The chip's own row in the simulator: how its download is laid out.
args=(--chip "$(basename "$compiler")" --firmware "$firmware" --limit 86400)

# Only the first letter after "-" counts; switches come before the source.
downloads=1 syntax=0 query=0 display=""
for a in "$@"; do
  case "$a" in
    -s*) syntax=1 ;;
    -f*|-g*) query=1 ;;
    -d*|-e*) display=debug ;;
    -t*) display=terminal ;;
  esac
done
[ $syntax = 1 ] && [ $query = 0 ] && downloads=0
args+=(--downloads "$downloads")
if [ "$display" = debug ]; then
  # One debug frame: "Z" and the chip's frame bytes counting up from 1.
  frame=5A$(printf ',%02X' $(seq 1 "$frame_len"))
  [ "$debug_baud" = 0 ] && debug_baud=4800
  args+=(--display-baud "$debug_baud" --send "$frame")
elif [ "$display" = terminal ]; then
  hello=$(printf 'Hello from the chip\r\n' | od -An -tx1 -v | xargs | tr ' ' ,)
  args+=(--display-baud 4800 --send "$hello")
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# shellcheck disable=SC2086
coproc SIM { exec "$sim" --log "$log" "${args[@]}" ${MOXLET_SIM_ARGS:-}; }
read -r port <&"${SIM[0]}"
status=0
# The compiler keeps this script's standard input: a display ends on Enter.
"$compiler" "-c$port" "$@" "$source" || status=$?
sim_pid=$SIM_PID
exec {SIM[1]}>&-
wait "$sim_pid" || true

python3 - "$log" <<'PY'
import json, sys
from collections import Counter
log = json.load(open(sys.argv[1]))
for n, s in enumerate(log["sessions"]):
    roles = Counter(r for r, _, _ in s["rx"])
    parts = ", ".join("%s %d" % (r, roles[r]) for r in ("cmd", "slot", "pages", "prog", "table", "data", "close", "extra") if roles[r])
    restored = "restored" if s["closed"] == log["initial"] else "NOT restored"
    print("simulated chip, session %d: received %s; port settings %s" % (n, parts or "nothing", restored))
PY
exit "$status"
