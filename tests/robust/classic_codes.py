#!/usr/bin/env python3
"""Walks the classic command code table: for every command code, and for
codes 7 and 3 every fixed number that selects a statement or names the
location it writes, one statement on a chip that accepts it must compile,
and the command recorded for the statement's line must carry that code
(then 1:1 and word(N) for a fixed number)."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TABLE = moxlet_targets.load(BIN)

# code, fixed number or None, deliverable, program, line of the statement
# (1-based), which of the line's commands (0: the first)
ROWS = [
    (0, None, "moxletquent", "high 1", 1, 0),
    (0, None, "moxletalba", "switch on 1", 1, 0),
    (0, None, "moxletbrenn", "high portb 6", 1, 0),
    (0, None, "moxletgaldo", "forward a", 1, 0),
    (1, None, "moxleteppil", "low 1", 1, 0),
    (1, None, "moxletkorva", "switch off 2", 1, 0),
    (1, None, "moxletpravi", "servo 1, off", 1, 0),
    (1, None, "moxlethesta", "servopos 1, off", 1, 0),
    (1, None, "moxletoskel", "forward a", 1, 1),
    (2, None, "moxletlunde", "readoutputs b0", 1, 0),
    (2, None, "moxletalba", "input 1", 1, 0),
    (3, None, "moxletalba", "output 1", 1, 0),
    (3, 22, "moxleteppil", "hpwm 0, 1, 2, 99, 200", 1, 0),
    (3, 49, "moxletillor", "disconnect", 1, 0),
    (3, 49, "moxletlunde", "reconnect", 1, 0),
    (3, 142, "moxletbrenn", "enablebod", 1, 0),
    (3, 142, "moxleteppil", "disablebod", 1, 0),
    (3, 143, "moxlethesta", "setfreq 2", 1, 0),
    (3, 144, "moxletkorva_1", "calibfreq 5", 1, 0),
    (3, 144, "moxletillor", "calibfreq - 5", 1, 1),
    (3, 160, "moxletquent_1", "servopos 0, 100", 1, 0),
    (3, 167, "moxletbrenn", "servopos 7, 100", 1, 0),
    (3, 18, "moxletbrenn", "pwmout pwmdiv4, 2, 99, 200", 1, 1),
    (4, None, "moxletoskel", "toggle 1", 1, 0),
    (5, None, "moxletkorva", "servo 1, 150", 1, 0),
    (5, None, "moxletalba", "reverse 1", 1, 0),
    (6, None, "moxletpravi", "setint 1, 1\ninterrupt: return", 1, 0),
    (6, None, "moxletalba", "pwm 1, 100, 5", 1, 0),
    (7, None, "moxletgaldo", "readadc 1, b0", 1, 0),
    (7, None, "moxletkorva", "readadc10 1, w0", 1, 0),
    (7, 13, "moxletlunde", "calibadc b0", 1, 0),
    (7, 13, "moxletlunde", "calibadc10 w0", 1, 0),
    (7, 129, "moxletbrenn", "pwm 1, 100, 5", 1, 0),
    (7, 129, "moxletlunde", "setfreq 2", 1, 0),
    (7, 129, "moxleteppil", "hpwm 0, 1, 2, 99, 200", 1, 1),
    (7, 130, "moxletbrenn", "reverse 1", 1, 0),
    (7, 131, "moxletquent", "count 1, 100, w0", 1, 0),
    (7, 132, "moxletillor", "pwmout 3, 99, 200", 1, 0),
    (7, 132, "moxletgaldo", "hpwm off", 1, 0),
    (7, 133, "moxletquent_1", "high portc 1", 1, 0),
    (7, 133, "moxletbrenn", "output 1", 1, 0),
    (7, 134, "moxletkorva", "setfreq 2", 1, 0),
    (7, 135, "moxletbrenn", "input 1", 1, 0),
    (7, 147, "moxlethesta", "readtemp12 1, w0", 1, 0),
    (7, 149, "moxletillor", "readadc10 1, w0", 1, 0),
    (7, 151, "moxletpravi", "readtemp 1, b0", 1, 0),
    (8, None, "moxletalba", "pulsout 1, 100", 1, 0),
    (9, None, "moxletgaldo", "pulsin 1, 1, b0", 1, 0),
    (15, None, "moxletoskel", "pause 10", 1, 0),
    (15, None, "moxletalba", "wait 1", 1, 0),
    (15, None, "moxleteppil", "calibfreq 5", 1, 1),
    (17, None, "moxletkorva_1", "main: button 1, 1, 200, 100, b2, 1, main", 1, 0),
    (21, None, "moxletbrenn", "calibfreq - 5", 1, 0),
    (28, None, "moxletquent", "nap 3", 1, 0),
    (29, None, "moxletalba", "sleep 1", 1, 0),
    # serial, debug, buses, sound, memory access
    (2, None, "moxleteppil", "peek 80, b0", 1, 0),
    (2, None, "moxletalba", "peek 80, word w0", 1, 0),
    (3, None, "moxleteppil", "poke 80, b0", 1, 0),
    (7, 128, "moxletlunde", "serrxd b0", 1, 0),
    (7, 128, "moxletquent", "infrain", 1, 0),
    (7, 129, "moxletkorva", "keyin", 1, 0),
    (7, 130, "moxletkorva", "keyled 5", 1, 0),
    (7, 133, "moxletkorva", "sertxd (b0)", 1, 0),
    (7, 133, "moxletpravi", "infrain2", 1, 0),
    (7, 135, "moxletkorva_1", "writei2c (b0)", 1, 0),
    (7, 144, "moxletkorva", "readi2c 0, (b0)", 1, 0),
    (7, 144, "moxletbrenn", "play 0, 3", 1, 0),
    (7, 145, "moxletquent_1", "writei2c 0, (b0)", 1, 0),
    (7, 145, "moxletlunde", "tune 0, 4, (1, 2)", 1, 0),
    (7, 145, "moxleteppil", "play 0, 3", 1, 0),
    (7, 146, "moxletkorva_1", "i2cslave 160, 9, 0", 1, 0),
    (7, 146, "moxletquent", "hi2csetup i2cmaster, 160, 9, 0", 1, 0),
    (7, 146, "moxleteppil", "sertxd (b0)", 1, 0),
    (7, 148, "moxletkorva", "readi2c (b0)", 1, 0),
    (7, 148, "moxlethesta", "resetowclk 1", 1, 0),
    (7, 148, "moxletbrenn", "infraout 1, 2", 1, 0),
    (7, 148, "moxletquent_1", "sertxd (b0)", 1, 0),
    (7, 149, "moxlethesta", "readowclk 1", 1, 0),
    (7, 149, "moxleteppil", "infrain2", 1, 0),
    (7, 150, "moxletillor", "readowsn 1", 1, 0),
    (7, 160, "moxletquent", "infrain2", 1, 0),
    (7, 161, "moxletquent", "writei2c (b0)", 1, 0),
    (7, 162, "moxletquent_1", "readi2c (b0)", 1, 0),
    (11, None, "moxleteppil", "read 0, b0", 1, 0),
    (11, None, "moxletpravi", "readmem 0, b0", 1, 0),
    (12, None, "moxletgaldo", "write 0, b0", 1, 0),
    (12, None, "moxletoskel", "writemem 0, b0", 1, 0),
    (18, None, "moxletalba", "sound 1, (100, 50)", 1, 0),
    (19, None, "moxletbrenn", "serout 1, N2400, (b1)", 1, 0),
    (20, None, "moxletquent", "serin 1, N2400, b0", 1, 0),
    (21, None, "moxletlunde", "peek b5, b0, b1", 1, 1),
    (30, None, "moxletkorva", "debug", 1, 0),
    # assignments, maths, jumps, loops, conditions
    (10, None, "moxleteppil", "b0 = 5", 1, 0),
    (10, None, "moxletquent", "for b0 = 1 to 5\nnext b0", 1, 0),
    (13, None, "moxleteppil", "lookdown b0, (1, 2), b1", 1, 0),
    (14, None, "moxletkorva", "gosub sub1\nsub1:\nreturn", 1, 0),
    (16, None, "moxleteppil", "random w0", 1, 0),
    (21, None, "moxleteppil", "b0 = b0 + 1", 1, 0),
    (21, None, "moxletalba", "inc b0", 1, 0),
    (22, None, "moxleteppil", "lookup b0, (1, 2), b1", 1, 0),
    (23, None, "moxleteppil", "for b0 = 1 to 5\nnext b0", 2, 0),
    (24, None, "moxleteppil", "if b0 = 1 then\nendif", 1, 0),
    (24, None, "moxletquent_1", "do while b0 = 1\nloop", 1, 0),
    (25, None, "moxleteppil", "main:\ngoto main", 2, 0),
    (25, None, "moxletgaldo", "stop", 1, 0),
    (26, None, "moxleteppil", "branch b1, (done)\ndone:", 1, 0),
    (27, None, "moxleteppil", "return", 1, 0),
    (31, None, "moxletbrenn", "end", 1, 0),
]

# What the rows above must reach: every command code, and the fixed numbers
# behind codes 3 and 7.
EXPECTED = {(c, None) for c in range(32)}
EXPECTED |= {(3, n) for n in (18, 22, 49, 142, 143, 144, 160, 167)}
EXPECTED |= {(7, n) for n in (13, 128, 129, 130, 131, 132, 133, 134, 135, 144, 145, 146, 147, 148, 149,
                              150, 151, 160, 161, 162)}


def word(n):
    if n <= 1:
        return "00" + format(n, "01b")
    if n <= 15:
        return "01" + format(n, "04b")
    if n <= 255:
        return "10" + format(n, "08b")
    return "11" + format(n, "016b")


failures = 0
seen = set()
with tempfile.TemporaryDirectory() as tmp:
    for code, num, deliv, prog, line, nth in ROWS:
        label = f"code {code}" + (f" {num}" if num is not None else "") + f" {prog.splitlines()[0]!r} [{deliv}]"
        if not TABLE[deliv]["built"]:
            continue
        p, bits, at = moxlet_targets.first_command(BIN, TABLE[deliv], prog, line, tmp, nth)
        if bits is None:
            failures += 1
            print(f"FAIL {label}: exit {p.returncode}\n{p.stdout.decode(errors='replace')[-600:]}")
            continue
        if at is None:
            failures += 1
            print(f"FAIL {label}: no command {nth} recorded for line {line}")
            continue
        want = format(code, "05b") + ("" if num is None else "1" + word(num))
        have = bits[at:at + len(want)]
        if have != want:
            failures += 1
            print(f"FAIL {label}: bits {have} at {at}, expected {want}")
        else:
            seen.add((code, num))
for m in sorted(EXPECTED - seen, key=lambda x: (x[0], -1 if x[1] is None else x[1])):
    print(f"MISSING code {m[0]}" + (f" {m[1]}" if m[1] is not None else ""))
    failures += 1
print(f"{len(ROWS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
