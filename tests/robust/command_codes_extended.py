#!/usr/bin/env python3
"""Walks the extended command code table (6-bit codes) for the codes of
the extended statements and the front end's flow and assignments: one
statement per row on a chip that accepts it must compile, the first command
recorded for its line must carry the code, and where a fixed field selects
the statement, that field must follow after the operands named."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = sys.argv[1]
TABLE = moxlet_targets.load(BIN)

S, N, R, R0 = "moxletsalvi", "moxletnolst", "moxletrusko", "moxletrusko_0"

# Field values in the layout notation: cv of a constant, 2nd/1st variables.
def word(v):
    if v <= 1:
        return "00" + str(v)
    for code, w in (("01", 4), ("10", 8), ("11", 16)):
        if v < (1 << w):
            return code + format(v, "0%db" % w)


def k(v):
    return "1" + word(v)


# code, deliverable, program, line of the statement, bits expected right
# after the code (None: the code alone is checked)
ROWS = [
    (0, S, "high B.1", 1, k(1)),
    (0, R, "switch on 1", 1, k(1)),
    (0, N, "high portb 1", 1, k(1)),
    (1, S, "low B.1", 1, k(1)),
    (1, R, "servo 1, off", 1, k(1)),
    (1, S, "servopos B.1, off", 1, k(1)),
    (2, S, "input B.1", 1, k(1)),
    (2, R, "high portc 1", 1, k(1) + "1"),
    (2, R0, "low portc 1", 1, k(1) + "0"),
    (3, N, "output B.1", 1, k(1)),
    (3, R, "dirsc = 5", 1, k(5) + "11"),
    (4, R, "toggle 1", 1, k(1)),
    (5, S, "reverse B.1", 1, k(1)),
    (5, R, "if porta pin2 = 0 then x\nx:", 1, None),
    (6, N, "pwm B.1, 100, 5", 1, k(1) + k(100) + k(5)),
    (6, R, "if portc pin2 = 0 then x\nx:", 1, None),
    (7, S, "readadc B.0, b1", 1, k(12) + "0" + "00100011"),
    (7, N, "readadc10 C.7, w1", 1, k(3) + "1"),
    (7, R, "calibadc b0", 1, k(16) + "0"),
    (7, S, "calibadc10 w0", 1, k(15) + "1"),
    (7, S, "readdac b0", 1, k(30) + "0"),
    (7, S, "touch C.2, b0", 1, k(29) + k(14) + k(50) + "0"),
    (8, R, "pulsout 1, 150", 1, k(1) + k(150)),
    (8, S, "ultra B.1, b1", 1, k(1) + k(2)),
    (9, S, "pulsin B.1, 1, w1", 1, k(1) + k(1)),
    (15, R, "pause 100", 1, k(100)),
    (15, N, "wait 2", 1, k(2000)),
    (17, S, "main: button B.1, 1, 200, 100, b2, 1, main", 1, k(1) + k(1) + k(200) + k(100)),
    (21, N, "calibfreq 5", 1, k(5) + "01110001" + "00001"),
    (21, S, "calibfreq - 5", 1, k(64) + "01110001" + "00001"),
    (28, S, "booti2c 4", 1, k(12) + "1" + k(4)),
    (28, N, "readfirmware b0", 1, k(15) + "0" + "00100010"),
    (28, S, "readsilicon b0", 1, k(9) + "0"),
    (28, S, "readrevision b0", 1, k(14) + "0"),
    (28, N, "tmr3setup 3", 1, k(177) + "1" + k(3)),
    (28, S, "calibfreq 5", 1, k(155) + "1" + k(5)),
    (28, S, "hintsetup 2", 1, k(13) + "1" + k(2)),
    (28, S, "srlatch 1, 2", 1, k(71) + "1" + k(1)),
    (28, N, "srlatch 1, 2", 1, k(104) + "1" + k(1)),
    (28, S, "pullup 3", 1, k(124) + "1" + k(3)),
    (28, N, "pullup 3", 1, k(119) + "1"),
    (28, S, "adcconfig 1", 1, k(34) + "1" + k(1)),
    (28, S, "daclevel 1", 1, k(64) + "1" + k(1)),
    (28, S, "dacsetup 1", 1, k(65) + "1" + k(1)),
    (28, S, "fvrsetup 1", 1, k(66) + "1" + k(1)),
    (28, S, "pwmduty C.1, 100", 1, k(186) + "0" + "01110001"),
    (28, S, "pwmout pwmdiv16, C.2", 1, k(202) + "1" + k(6)),
    (28, R, "nap 3", 1, k(3) + "0"),
    (29, S, "sleep 1", 1, k(1) + "0"),
    (29, N, "doze 1", 1, k(1) + "1"),
    (29, R, "hibernate 1", 1, k(1) + "1"),
    (31, S, "settimer 5", 1, k(5) + "11" + "0"),
    (31, R, "settimer count 5", 1, k(5) + "11" + "1"),
    (36, N, "pauseus 10", 1, k(10)),
    (43, S, "compsetup 1, 2", 1, k(1) + k(2)),
    (44, S, "reconnect", 1, k(2)),
    (44, S, "disconnect", 1, k(3)),
    (44, N, "disablebod", 1, k(4)),
    (44, N, "enablebod", 1, k(5)),
    (44, R, "disconnect", 1, "00"),
    (44, R, "reconnect", 1, "01"),
    (44, R0, "enablebod", 1, "10"),
    (44, R, "disablebod", 1, "11"),
    (44, S, "srset", 1, k(8)),
    (44, N, "srreset", 1, k(9)),
    (44, S, "_push b0", 1, k(16)),
    (44, N, "_pop b0", 1, k(20)),
    (44, S, "_backup", 1, k(24)),
    (44, S, "_backup_clr", 1, k(25)),
    (44, S, "_backup_pop", 1, k(26)),
    (44, S, "_backup_clr_pop", 1, k(27)),
    (44, S, "_restore", 1, k(28)),
    (45, S, "run 1", 1, k(1)),
    (46, R, "readoutputs b0", 1, k(32) + "0100010" + "0"),
    (46, R, "readportc b0", 1, k(7) + "0100010" + "0"),
    (46, R, "pwmduty 1, 100", 1, k(29) + "1110001" + "0"),
    (46, R0, "hpwmduty 100", 1, k(23) + "1110001" + "0"),
    (47, R, "servopos 3, 150", 1, k(163) + k(150) + "0"),
    (47, R, "pwmout pwmdiv4, 1", 1, k(18) + k(5) + "0"),
    (47, R, "setfreq 1", 1, k(143) + k(1) + "0"),
    (47, R0, "calibfreq 5", 1, k(144) + k(5) + "0"),
    (54, S, "pwmout C.2, 99, 200", 1, k(10) + k(99) + k(200) + "0"),
    (54, R, "pwmout portc 1, 99, 200", 1, k(1) + k(99) + k(200) + "0"),
    (54, N, "hpwm 1, 0, 2, 99, 200", 1, k(1) + k(0) + k(2) + "1"),
    (55, S, "servo B.1, 150", 1, k(1) + k(150) + "00"),
    (55, N, "servopos B.2, 120", 1, k(2) + k(120) + "1"),
    (55, R, "servo 1, 150", 1, k(1) + k(150)),
    (58, S, "count B.1, 100, w1", 1, k(1) + k(100)),
    (59, S, "setfreq 4", 1, k(4)),
    (59, R, "setfreq 4", 1, k(4)),
    (60, S, "setint 2, 6\ninterrupt: return", 1, k(2) + k(6) + "00" + k(2)),
    (60, R, "setint not 2, 6\ninterrupt: return", 1, k(2) + k(6) + "10"),
    (60, N, "setintflags or 5, 7\ninterrupt: return", 1, k(250) + k(7) + "11"),
]

# The codes these statements write.
EXPECTED = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 17, 21, 28, 29, 31, 36, 43, 44, 45, 46, 47, 54, 55, 58, 59, 60}

# Serial, debug, bus, memory and sound statements, and the flow and
# assignment codes of the front end.
ROWS += [
    (10, S, "b0 = 5", 1, k(5) + "00100010"),
    (13, S, "lookdown b1, (1, 2), b0", 1, None),
    (14, S, "gosub x\nx: return", 1, None),
    (16, S, "random w0", 1, None),
    (22, S, "lookup b1, (1, 2), b0", 1, None),
    (23, S, "for b0 = 1 to 2\nnext b0", 2, None),
    (24, S, "if b0 = 1 then x\nx:", 1, None),
    (25, S, "x: goto x", 1, None),
    (26, S, "branch b0, (x)\nx:", 1, None),
    (27, S, "return", 1, None),
    (62, S, "setbit b0, 1", 1, None),
    (63, R, "end", 1, "0"),
    (11, S, "read 5, b1", 1, k(5) + "00100011" + "0"),
    (11, R, "readtable 5, b1", 1, k(5) + "0100011" + "1"),
    (12, N, "write 5, 7", 1, k(5) + k(7)),
    (18, S, "sound B.1, (100, 50)", 1, k(1) + k(50) + k(100) + "0"),
    (19, S, "serout B.1, 4, (1)", 1, k(1) + k(4) + k(1) + "00"),
    (19, S, "sertxd (1)", 1, k(20) + k(7) + k(1) + "00"),
    (19, N, "sertxd (1)", 1, k(16) + k(7) + k(1) + "00"),
    (20, S, "serin B.1, 4, b1", 1, k(1) + k(4) + "0" + "0" + "0" + "00100011" + "0"),
    (28, S, "peeksfr 20, b1", 1, k(20) + "0" + "00100011"),
    (28, N, "pokesfr 20, 7", 1, k(20) + "1" + k(7)),
    (28, S, "rfin 1, b0, b1, b2, b3, b4, b5, b6, b7", 1, k(167) + k(1) + "00100010"),
    (28, S, "rfout 1, (1, 2, 3, 4, 5, 6, 7, 8)", 1, k(166) + k(1) + k(1) + k(2)),
    (30, S, "debug", 1, None),
    (30, R, "debug b0", 1, None),
    (31, S, "hsersetup 103, 24", 1, k(103) + "10" + k(24)),
    (31, R, "hsersetup off", 1, k(0) + "10" + k(0)),
    (31, N, "hspisetup 64, 2", 1, k(64) + "01" + k(2)),
    (31, R, "hi2csetup off", 1, k(0) + "00"),
    (31, S, "hi2csetup i2cslave, 160", 1, k(160) + "00" + "1"),
    (31, R0, "i2cslave 160, 1, 0", 1, k(160) + "00" + "0" + k(1) + k(0)),
    (32, S, "irin [100], B.1, b1", 1, k(1) + k(100)),
    (33, R, "irout 1, 2, 3", 1, k(1) + k(2) + k(3)),
    (34, S, "hserin 0, 4", 1, k(0) + k(4) + "0" + "0"),
    (35, N, "hserout 0, (1)", 1, k(0) + k(1) + "00"),
    (38, S, "owin B.1, 0, (b1)", 1, k(1) + k(0) + "0" + "00100011" + "0"),
    (38, R, "owin 1, 0, (b1)", 1, k(1) + k(0) + "0100011" + "0"),
    (38, N, "uniin B.1, 160, 3, (b1)", 1, k(1) + k(160) + "1" + k(3) + "0" + "1" + "10" + "00000001"),
    (39, S, "owout B.1, 0, (5)", 1, k(1) + k(0) + "0" + k(5) + "0"),
    (39, S, "uniout B.1, 160, 108", 1, k(1) + k(160) + "1" + k(108) + "0"),
    (40, S, "shiftin B.0, B.1, 0, (b1)", 1, k(0) + k(1) + k(0) + k(8) + "00100011" + "0"),
    (41, R, "shiftout 0, 1, 0, (5/3)", 1, k(0) + k(1) + k(0) + k(3) + k(5) + "0"),
    (42, S, "serrxd b0", 1, "0" + "0" + "0" + "00100010" + "0"),
    (43, R, "sertxd (1)", 1, k(1) + "00"),
    (46, S, "peek 5, b1", 1, k(5) + "00100011" + "0"),
    (46, N, "get 5, b1", 1, k(5) + "00100011" + "1"),
    (47, R, "poke 5, 7", 1, k(5) + k(7) + "0"),
    (47, S, "put 5, 7", 1, k(5) + k(7) + "1"),
    (48, S, "hi2cout 0, (5)", 1, "0" + k(0) + "1" + k(5) + "0"),
    (49, R, "hi2cin 0, (b1)", 1, "0" + "1" + k(0) + "0100011" + "0"),
    (50, S, "hspiin (b1)", 1, "00100011" + "0"),
    (51, N, "hspiout (5)", 1, k(5) + "0"),
    (52, S, "play B.1, 1", 1, k(1) + k(1)),
    (52, R, "play 1, 7", 1, k(1) + k(7)),
    (52, N, "play B.1, b1", 1, k(1) + "0" + "00100011"),
    (53, S, "tune B.1, 4, (10)", 1, k(1) + k(4) + k(10) + "0"),
    (53, S, "play B.1, 2", 1, k(1) + k(6)),
    (53, R, "play 1, 1", 1, k(1) + k(3)),
    (56, S, "keyled 5", 1, k(5)),
    (57, R, "kbin b1", 1, k(65535)),
    (61, N, "readowsn B.1", 1, k(1)),
]
EXPECTED |= {10, 11, 12, 13, 14, 16, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 35, 38, 39, 40, 41,
             42, 43, 46, 47, 48, 49, 50, 51, 52, 53, 56, 57, 61, 62, 63}

failures = 0
seen = set()
with tempfile.TemporaryDirectory() as tmp:
    for code, deliv, prog, line, after in ROWS:
        label = f"code {code} {prog.splitlines()[0]!r} [{deliv}]"
        p, bits, at = moxlet_targets.first_command(BIN, TABLE[deliv], prog, line, tmp)
        if bits is None:
            failures += 1
            print(f"FAIL {label}: exit {p.returncode}\n{p.stderr.decode(errors='replace')[-600:]}")
            continue
        if at is None:
            failures += 1
            print(f"FAIL {label}: no command recorded for line {line}")
            continue
        want = format(code, "06b") + (after or "")
        have = bits[at:at + len(want)]
        if have != want:
            failures += 1
            print(f"FAIL {label}: bits {have} at {at}, expected {want}")
        else:
            seen.add(code)
for m in sorted(EXPECTED - seen):
    print(f"MISSING code {m}")
    failures += 1
print(f"{len(ROWS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
