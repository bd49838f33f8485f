#!/usr/bin/env python3
"""Walks the tasking command code table: for every code and sub-code, one
statement on a chip that accepts it must compile, and the first command
recorded for the statement's line must carry that code (and sub-code)."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = sys.argv[1]
TABLE = moxlet_targets.load(BIN)

# code, (sub-code, width[, bits of operands before it]) or None, deliverable,
# program, line of the statement (1-based)
ROWS = [
    (0, None, "moxletjasko", "high B.1", 1),
    (1, None, "moxletjasko", "low B.1", 1),
    (2, None, "moxletjasko", "touch16 C.1, w0", 1),
    (2, None, "moxletdunmo", "touch C.1, b0", 1),
    (3, None, "moxletjasko", "tune B.1, 2, (5)", 1),
    (3, None, "moxletjasko", "play B.1, 1", 1),
    (4, (0, 3, 4), "moxletjasko", "toggle B.1", 1),
    (4, (1, 3, 7), "moxletjasko", "input C.1", 1),
    (4, (2, 3, 4), "moxletjasko", "output B.1", 1),
    (4, (3, 3, 4), "moxletjasko", "reverse B.1", 1),
    (4, (4, 3, 4), "moxletjasko", "pwm B.1, 100, 5", 1),
    (4, (5, 3, 7), "moxletjasko", "restart 3\nstart3:", 1),
    (4, (6, 3, 7), "moxletjasko", "resume 3\nstart3:", 1),
    (4, (7, 3, 7), "moxletjasko", "suspend 3\nstart3:", 1),
    (5, None, "moxletjasko", "irin [100], C.0, b1", 1),
    (5, None, "moxletjasko", "infrain2", 1),
    (6, None, "moxletjasko", "irout B.1, 5, b1", 1),
    (6, None, "moxletjasko", "infraout 5, 10", 1),
    (7, None, "moxletjasko", "readadc C.1, b0", 1),
    (7, None, "moxletjasko", "readadc10 C.1, w0", 1),
    (7, None, "moxletjasko", "calibadc b0", 1),
    (7, None, "moxletjasko", "calibadc10 w0", 1),
    (7, None, "moxletjasko", "readdac b1", 1),
    (7, None, "moxletjasko", "readdac10 w1", 1),
    (8, None, "moxletjasko", "pulsout B.1, 150", 1),
    (8, None, "moxletjasko", "pauseus 100", 1),
    (8, None, "moxletjasko", "ultra B.1, b0", 1),
    (9, None, "moxletjasko", "pulsin C.1, 1, b0", 1),
    (10, None, "moxletjasko", "b0 = 5", 1),
    (10, None, "moxletjasko", "let b0 = 5", 1),
    (10, None, "moxletdunmo", "swap b0, b1", 1),
    (10, None, "moxletjasko", "for b0 = 1 to 5\nnext b0", 1),
    (11, None, "moxletjasko", "peek 80, b0", 1),
    (11, None, "moxletjasko", "read 0, b0", 1),
    (11, None, "moxletjasko", "pause_int 10", 1),
    (12, None, "moxletjasko", "poke 80, b0", 1),
    (12, None, "moxletjasko", "write 0, b0", 1),
    (12, None, "moxletjasko", "adcconfig 5", 1),
    (12, None, "moxletjasko", "swap b0, b1", 1),
    (12, None, "moxletjasko", "touch C.1, b0", 1),
    (13, (0, 3), "moxletjasko", "disconnect", 1),
    (13, (1, 3), "moxletjasko", "reconnect", 1),
    (13, (2, 3), "moxletjasko", "disablebod", 1),
    (13, (3, 3), "moxletjasko", "enablebod", 1),
    (13, (4, 3), "moxletjasko", "srset", 1),
    (13, (5, 3), "moxletjasko", "srreset", 1),
    (13, (6, 3), "moxletjasko", "reset", 1),
    (13, (7, 3), "moxletfrosk", "end", 1),
    (14, None, "moxletjasko", "gosub sub1\nsub1:\nreturn", 1),
    (15, None, "moxletjasko", "pause 10", 1),
    (15, None, "moxletjasko", "wait 1", 1),
    (16, None, "moxletjasko", "random w0", 1),
    (17, None, "moxletjasko", "readtemp C.1, b0", 1),
    (17, None, "moxletjasko", "readtemp12 C.1, w0", 1),
    (18, None, "moxletjasko", "sound B.1, (100, 50)", 1),
    (19, None, "moxletjasko", "serout B.1, N2400, (b1)", 1),
    (19, None, "moxletjasko", "sertxd (b1)", 1),
    (20, None, "moxletjasko", "serin C.0, N2400, b0", 1),
    (20, None, "moxletjasko", "serrxd b0", 1),
    (21, None, "moxletjasko", "b0 = b0 + 1", 1),
    (21, None, "moxletjasko", "inc b0", 1),
    (22, None, "moxletjasko", "pwmout B.3, 99, 200", 1),
    (22, None, "moxletfrosk", "hpwm 0, 0, 12, 150, 100", 1),
    (23, None, "moxletjasko", "for b0 = 1 to 5\nnext b0", 2),
    (24, None, "moxletjasko", "if b0 = 1 then\nendif", 1),
    (24, None, "moxletjasko", "do while b0 = 1\nloop", 1),
    (25, None, "moxletjasko", "main:\ngoto main", 2),
    (25, None, "moxletjasko", "stop", 1),
    (26, (0, 4), "moxletjasko", "branch b1, (done)\ndone:", 1),
    (26, (1, 4), "moxletjasko", "lookup b0, (1, 2), b1", 1),
    (26, (2, 4), "moxletjasko", "lookdown b0, (1, 2), b1", 1),
    (26, (3, 4), "moxletjasko", "button C.1, 1, 200, 100, b2, 1, pushed\npushed:", 1),
    (26, (4, 4), "moxletjasko", "servo B.1, 150", 1),
    (26, (5, 4), "moxletjasko", "readowsn C.0", 1),
    (26, (6, 4), "moxletjasko", "count C.1, 100, w0", 1),
    (26, (7, 4), "moxletjasko", "setfreq m8", 1),
    (26, (8, 4), "moxletjasko", "hi2cin 160, (b0, b1)", 1),
    (26, (9, 4), "moxletjasko", "hi2cout 160, (b0)", 1),
    (26, (10, 4), "moxletjasko", "hsersetup B9600_4, 2", 1),
    (26, (11, 4), "moxletjasko", "hserin b2", 1),
    (26, (12, 4), "moxletjasko", "hserout 0, (b1)", 1),
    (26, (13, 4), "moxletjasko", "kbin [500], b1", 1),
    (26, (14, 4), "moxletjasko", "keyled b0", 1),
    (26, (14, 4), "moxletjasko", "readtable 0, b0", 1),
    (26, (15, 4), "moxletjasko", "rfout B.1, (1, 2, 3, 4, 5, 6, 7, 8)", 1),
    (27, None, "moxletjasko", "return", 1),
    (28, None, "moxletjasko", "setint 1, 1\ninterrupt:\nreturn", 1),
    (29, None, "moxletfrosk", "nap 3", 1),
    (29, None, "moxletfrosk", "sleep 1", 1),
    (30, None, "moxletjasko", "debug", 1),
    (31, None, "moxletjasko", "pokesfr 44, b0", 1),
    (31, None, "moxletjasko", "peeksfr 44, b0", 1),
    (31, None, "moxletjasko", "enabletime", 1),
    (31, None, "moxletjasko", "end", 1),
    (31, None, "moxletjasko", "readinternaltemp IT_3V3, 2, b0", 1),
    (31, None, "moxletjasko", "srlatch 1, 2", 1),
    (31, None, "moxletjasko", "_run 1", 1),
    (31, None, "moxletjasko", "pullup %00011110", 1),
    (31, None, "moxletfrosk", "inputtype %00100110", 1),
]

failures = 0
seen = set()
with tempfile.TemporaryDirectory() as tmp:
    for code, sub, deliv, prog, line in ROWS:
        label = f"code {code}" + (f".{sub[0]}" if sub else "") + f" {prog.splitlines()[0]!r} [{deliv}]"
        p, bits, at = moxlet_targets.first_command(BIN, TABLE[deliv], prog, line, tmp)
        if bits is None:
            failures += 1
            print(f"FAIL {label}: exit {p.returncode}\n{p.stderr.decode(errors='replace')[-600:]}")
            continue
        if at is None:
            failures += 1
            print(f"FAIL {label}: no command recorded for line {line}")
            continue
        got = int(bits[at:at + 5], 2)
        skip = sub[2] if sub and len(sub) > 2 else 0
        want = format(code, "05b") + (format(sub[0], "0%db" % sub[1]) if sub else "")
        have = bits[at:at + 5] + bits[at + 5 + skip:at + 5 + skip + len(want) - 5]
        if have != want:
            failures += 1
            print(f"FAIL {label}: bits {have} at {at}, expected {want} (code {got})")
        else:
            seen.add((code, sub[0] if sub else None))
expected = {(c, None) for c in range(32) if c not in (4, 13, 26)}
expected |= {(4, s) for s in range(8)} | {(13, s) for s in range(8)} | {(26, s) for s in range(16)}
missing = sorted(expected - seen, key=lambda x: (x[0], -1 if x[1] is None else x[1]))
for m in missing:
    print(f"MISSING code {m[0]}" + (f".{m[1]}" if m[1] is not None else ""))
    failures += 1
print(f"{len(ROWS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
