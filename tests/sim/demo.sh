#!/usr/bin/env bash
# Downloads a program into the simulated chip, so the whole road from source
# to chip can be seen without hardware:
#
#   tests/sim/demo.sh build/bin/moxletjasko examples/counter.bas [switches]
#
# The simulator plays a JASKO+ (firmware 0xDA) unless MOXLET_SIM_ARGS says
# otherwise (e.g. MOXLET_SIM_ARGS="--firmware 6A" for a FROSK). With a real
# chip, give the compiler its port instead: -c/dev/ttyUSB0.
set -euo pipefail
compiler=${1:?compiler path}
source=${2:?source file}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
sim=${MOXLET_SIM:-$here/../../build/tests/link/moxlet_sim}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# shellcheck disable=SC2086
coproc SIM { exec "$sim" --log "$log" ${MOXLET_SIM_ARGS:---firmware DA}; }
read -r port <&"${SIM[0]}"
status=0
"$compiler" "-c$port" "$@" "$source" </dev/null || status=$?
sim_pid=$SIM_PID
exec {SIM[1]}>&-
wait "$sim_pid" || true

python3 - "$log" <<'PY'
import json, sys
from collections import Counter
log = json.load(open(sys.argv[1]))
for n, s in enumerate(log["sessions"]):
    roles = Counter(r for r, _, _ in s["rx"])
    parts = ", ".join("%s %d" % (r, roles[r]) for r in ("cmd", "pages", "prog", "data", "close", "extra") if roles[r])
    restored = "restored" if s["closed"] == log["initial"] else "NOT restored"
    print("simulated chip, session %d: received %s; port settings %s" % (n, parts or "nothing", restored))
PY
exit "$status"
