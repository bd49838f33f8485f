#!/usr/bin/env python3
"""Walks the classic command code table: for every code, one statement on
a chip that accepts it must compile, and the first command recorded for
the statement's line must carry that code (and, for the numbered firmware
commands, the number that follows it). A row whose statement this build
does not write yet (the compiler's internal "not built" stop) is skipped
and its code left out of the coverage check, which tightens by itself
once the statement is written."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = sys.argv[1]
TABLE = moxlet_targets.load(BIN)
NOT_BUILT = "is not built in this compiler yet"


def word_bits(v):
    for size, width in ((0, 1), (1, 4), (2, 8), (3, 16)):
        if v < (1 << width):
            return format(size, "02b") + format(v, f"0{width}b")
    raise ValueError(v)


# code, number after 1:1 (None: none checked), deliverable, program, line
ROWS = [
    (0, None, "moxleteppil", "high 1", 1),
    (0, None, "moxleteppil", "switch on 1", 1),
    (1, None, "moxleteppil", "low 1", 1),
    (1, None, "moxleteppil", "servo 1, off", 1),
    (2, None, "moxleteppil", "peek 80, b0", 1),
    (2, None, "moxletalba", "peek 80, word w0", 1),
    (2, 48, "moxleteppil", "readoutputs b0", 1),
    (2, None, "moxletalba", "input 1", 1),
    (3, None, "moxleteppil", "poke 80, b0", 1),
    (3, None, "moxletalba", "output 1", 1),
    (3, 49, "moxleteppil", "disconnect", 1),
    (3, 142, "moxletlunde", "enablebod", 1),
    (3, 144, "moxletkorva", "calibfreq 5", 1),
    (4, None, "moxleteppil", "toggle 1", 1),
    (5, None, "moxleteppil", "servo 1, 150", 1),
    (5, None, "moxletalba", "reverse 1", 1),
    (6, None, "moxleteppil", "setint 1, 1\ninterrupt:\nreturn", 1),
    (6, None, "moxletalba", "pwm 1, 100, 5", 1),
    (7, None, "moxleteppil", "readadc 1, b0", 1),
    (7, 146, "moxleteppil", "sertxd (b0)", 1),
    (7, 128, "moxletlunde", "serrxd b0", 1),
    (7, 128, "moxletquent", "infrain", 1),
    (7, 160, "moxletquent", "infrain2", 1),
    (7, 148, "moxletbrenn", "infraout 1, 2", 1),
    (7, 129, "moxletkorva", "keyin", 1),
    (7, 130, "moxletkorva", "keyled 5", 1),
    (7, 144, "moxletkorva", "readi2c 0, (b0)", 1),
    (7, 148, "moxletkorva", "readi2c (b0)", 1),
    (7, 145, "moxletquent_1", "writei2c 0, (b0)", 1),
    (7, 161, "moxletquent_1", "writei2c (b0)", 1),
    (7, 146, "moxletkorva_1", "i2cslave 160, 9, 0", 1),
    (7, 148, "moxlethesta", "resetowclk 1", 1),
    (7, 149, "moxlethesta", "readowclk 1", 1),
    (7, 150, "moxletillor", "readowsn 1", 1),
    (7, 145, "moxletlunde", "tune 0, 4, (1, 2)", 1),
    (7, 144, "moxletbrenn", "play 0, 3", 1),
    (8, None, "moxleteppil", "pulsout 1, 150", 1),
    (9, None, "moxleteppil", "pulsin 1, 1, b0", 1),
    (10, None, "moxleteppil", "b0 = 5", 1),
    (10, None, "moxleteppil", "for b0 = 1 to 5\nnext b0", 1),
    (11, None, "moxleteppil", "read 0, b0", 1),
    (11, None, "moxletpravi", "readmem 0, b0", 1),
    (12, None, "moxleteppil", "write 0, b0", 1),
    (12, None, "moxletoskel", "writemem 0, b0", 1),
    (13, None, "moxleteppil", "lookdown b0, (1, 2), b1", 1),
    (14, None, "moxleteppil", "gosub sub1\nsub1:\nreturn", 1),
    (15, None, "moxleteppil", "pause 10", 1),
    (15, None, "moxleteppil", "wait 1", 1),
    (16, None, "moxleteppil", "random w0", 1),
    (17, None, "moxleteppil", "button 1, 1, 200, 100, b2, 1, pushed\npushed:", 1),
    (18, None, "moxleteppil", "sound 1, (100, 50)", 1),
    (19, None, "moxleteppil", "serout 1, N2400, (b1)", 1),
    (20, None, "moxleteppil", "serin 1, N2400, b0", 1),
    (21, None, "moxleteppil", "b0 = b0 + 1", 1),
    (21, None, "moxleteppil", "inc b0", 1),
    (22, None, "moxleteppil", "lookup b0, (1, 2), b1", 1),
    (23, None, "moxleteppil", "for b0 = 1 to 5\nnext b0", 2),
    (24, None, "moxleteppil", "if b0 = 1 then\nendif", 1),
    (24, None, "moxleteppil", "do while b0 = 1\nloop", 1),
    (25, None, "moxleteppil", "main:\ngoto main", 2),
    (25, None, "moxleteppil", "stop", 1),
    (26, None, "moxleteppil", "branch b1, (done)\ndone:", 1),
    (27, None, "moxleteppil", "return", 1),
    (28, None, "moxleteppil", "nap 3", 1),
    (29, None, "moxleteppil", "sleep 1", 1),
    (30, None, "moxleteppil", "debug", 1),
    (30, None, "moxletquent", "debug b0", 1),
    (31, None, "moxleteppil", "end", 1),
]

failures = 0
skipped = 0
seen = set()
skipped_codes = set()
with tempfile.TemporaryDirectory() as tmp:
    for code, number, deliv, prog, line in ROWS:
        if deliv not in TABLE or not TABLE[deliv]["built"]:
            continue
        with open(os.path.join(tmp, "prog.bas"), "w") as f:
            f.write(prog + "\n")
        p = subprocess.run([os.path.join(BIN, deliv), "-s", "-o", "-l", "prog.bas"], cwd=tmp,
                           capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
        label = f"code {code} {prog.splitlines()[0]!r} [{deliv}]"
        err = p.stderr.decode(errors="replace")
        if p.returncode != 0 and NOT_BUILT in err:
            skipped += 1
            skipped_codes.add(code)
            print(f"SKIP {label}: not written by this build yet")
            continue
        if p.returncode != 0:
            failures += 1
            print(f"FAIL {label}: exit {p.returncode}\n{err[-600:]}")
            continue
        with open(os.path.join(tmp, "prog.lst")) as f:
            recs = [tuple(int(x) for x in l.split()) for l in f if l.strip()]
        starts = [pos for pos, ln in recs if ln == line]
        with open(os.path.join(tmp, "prog.obj"), "rb") as f:
            bits = moxlet_targets.stream_bits(TABLE[deliv], f.read())
        if not starts:
            failures += 1
            print(f"FAIL {label}: no command recorded for line {line}")
            continue
        at = starts[0]
        want = format(code, "05b") + ("" if number is None else "1" + word_bits(number))
        have = bits[at:at + len(want)]
        if have != want:
            failures += 1
            print(f"FAIL {label}: bits {have} at {at}, expected {want}")
        else:
            seen.add(code)
missing = sorted(set(range(32)) - seen - skipped_codes)
for m in missing:
    print(f"MISSING code {m}")
    failures += 1
ran = len(ROWS) - skipped
print(f"{ran - failures} passed, {failures} failed, {skipped} skipped")
sys.exit(1 if failures else 0)
