#!/usr/bin/env python3
"""Per-chip acceptance of the classic serial, bus, sound and memory access
statements: one row per statement, one column per deliverable. A cell is
the statement's first command on that chip (code 7 or 3 with its number,
or a plain code), or "-" for a refusal, whose message and position the
row gives. The compiler is run on the statement alone; an accepted one
must begin at the chip's code start with the cell's fields."""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = sys.argv[1]
TABLE = moxlet_targets.load(BIN)

COLUMNS = ["moxleteppil", "moxletquent", "moxletquent_1", "moxletkorva", "moxletkorva_1",
           "moxletpravi", "moxlethesta", "moxletlunde", "moxletoskel", "moxletillor",
           "moxletalba", "moxletgaldo", "moxletbrenn"]


def refusal(word):
    return f"'{word}' command not supported by this chip!"


# statement, refusal message, refusal column (None: line only), cells
# (EPP QUE QUE1 KOR KOR1 PRA HES LUN OSK ILL ALB GAL BRE)
ROWS = [
    ("debug", None, None, "30 30 30 30 30 30 30 30 30 30 30 30 30"),
    ("debug b0", None, None, "30 30 30 30 30 30 30 30 30 30 30 30 30"),
    ("serin 1, 4, b0", None, None, "20 20 20 20 20 20 20 20 20 20 20 20 20"),
    ("serin 1, 4, (13), b0", None, None, "20 20 20 20 20 20 20 20 20 20 20 20 20"),
    ("serrxd b0", refusal("serrxd"), None, "7:128 - - - - - - 7:128 - 7:128 - - -"),
    ("serrxd (\"ok\"), #b1", refusal("serrxd"), None, "7:128 - - - - - - 7:128 - 7:128 - - -"),
    ("serout 1, 4, (\"Hi\", #b0)", None, None, "19 19 19 19 19 19 19 19 19 19 19 19 19"),
    ("sertxd (1)", refusal("sertxd"), 8,
     "7:146 7:148 7:148 7:133 7:133 7:146 7:146 7:146 - 7:146 - - 7:146"),
    ("infrain", refusal("infrain"), 7, "- 7:128 7:128 7:128 7:128 7:128 7:128 - 7:128 - - - -"),
    ("infrain2", refusal("infrain2"), 8,
     "7:149 7:160 7:160 7:149 7:149 7:133 7:133 7:149 - 7:133 - - 7:149"),
    ("infraout 1, 2", refusal("infraout"), 13, "7:148 - - - - - - 7:148 - 7:148 - - 7:148"),
    ("keyin", refusal("keyin"), 5, "- 7:129 7:129 7:129 7:129 - 7:129 - - 7:129 - - -"),
    ("keyled 5", refusal("keyled"), 8, "- 7:130 7:130 7:130 7:130 - 7:130 - - 7:130 - - -"),
    ("readi2c 0, (b0)", refusal("readi2c"), 12, "- 7:144 7:144 7:144 7:144 - - - - - - - -"),
    ("hi2cin 0, (b0, b1)", refusal("readi2c"), 11, "- 7:144 7:144 7:144 7:144 - - - - - - - -"),
    ("readi2c (b0)", refusal("readi2c"), 9, "- 7:162 7:162 7:148 7:148 - - - - - - - -"),
    ("writei2c 0, (1)", refusal("writei2c"), 13, "- 7:145 7:145 7:145 7:145 - - - - - - - -"),
    ("writei2c (1)", refusal("writei2c"), None, "- 7:161 7:161 7:135 7:135 - - - - - - - -"),
    ("i2cslave 160, 9, 0", refusal("i2cslave"), 18, "- 7:146 7:146 7:146 7:146 - - - - - - - -"),
    ("slavei2c 160, 9, 0", refusal("i2cslave"), 18, "- 7:146 7:146 7:146 7:146 - - - - - - - -"),
    ("hi2csetup i2cmaster, 160, 9, 0", refusal("hi2csetup"), 30,
     "- 7:146 7:146 7:146 7:146 - - - - - - - -"),
    ("hi2csetup i2cslave, 160, 9, 0", "i2c 'slave mode' is not supported by this chip!", 29,
     "- - - - - - - - - - - - -"),
    ("resetowclk 1", refusal("resetowclk"), 12, "- - - - - - 7:148 - - - - - -"),
    ("readowclk 1", refusal("readowclk"), 11, "- - - - - - 7:149 - - - - - -"),
    ("readowsn 1", refusal("readowsn"), 10, "7:150 7:150 7:150 7:150 7:150 - 7:150 7:150 - 7:150 - - 7:150"),
    ("rfout 1, (1, 2, 3, 4, 5, 6, 7, 8)", "'rfout' command not supported by this chip, use TQD515 instead",
     None, "- - - - - - - - - - - - -"),
    ("rfin 1, b0, b1, b2, b3, b4, b5, b6, b7",
     "'rfin' command not supported by this chip, use TQD515 instead", 38, "- - - - - - - - - - - - -"),
    ("sound 1, (100, 10)", None, None, "18 18 18 18 18 18 18 18 18 18 18 18 18"),
    ("tune 0, 4, (1, 2)", refusal("tune"), 12, "7:145 - - - - - - 7:145 - 7:145 - - 7:145"),
    ("play 0, 1", refusal("Play"), 9, "7:144 - - - - - - 7:144 - 7:144 - - 7:144"),
    ("play 0, 2", refusal("Play"), 9, "7:145 - - - - - - 7:145 - 7:145 - - 7:144"),
    ("read 0, b0", None, None, "11 11 11 11 11 11 11 11 11 11 11 11 11"),
    ("read 0, word w0", None, None, "11 11 11 11 11 11 11 11 11 11 11 11 11"),
    ("write 0, 1", None, None, "12 12 12 12 12 12 12 12 12 12 12 12 12"),
    ("peek 0, b0", refusal("Peek"), 10, "2 2 2 2 2 2 2 2 2 2 - 2 2"),
    ("peek 0, word w0", None, None, "2 2 2 2 2 2 2 2 2 2 2 2 2"),
    ("poke 0, 1", refusal("Poke"), 9, "3 3 3 3 3 3 3 3 3 3 - 3 3"),
    ("poke 0, word w0", None, None, "3 3 3 3 3 3 3 3 3 3 3 3 3"),
    ("readmem 0, b0", refusal("Readmem"), 13, "- - - - - 11 - - 11 - - - -"),
    ("writemem 0, 1", refusal("Writemem"), 13, "- - - - - 12 - - 12 - - - -"),
]


def word_bits(v):
    """word(v): a 2-bit size code, then 1, 4, 8 or 16 value bits."""
    for size, width in ((0, 1), (1, 4), (2, 8), (3, 16)):
        if v < (1 << width):
            return format(size, "02b") + format(v, f"0{width}b")
    raise ValueError(v)


def fields(cell):
    if ":" in cell:
        code, number = (int(x) for x in cell.split(":"))
        return format(code, "05b") + "1" + word_bits(number)
    return format(int(cell), "05b")


failures = 0
checked = 0
with tempfile.TemporaryDirectory() as tmp:
    for stmt, msg, col, cells in ROWS:
        cells = cells.split()
        assert len(cells) == len(COLUMNS), stmt
        with open(os.path.join(tmp, "prog.bas"), "w") as f:
            f.write(stmt + "\n")
        for deliv, cell in zip(COLUMNS, cells):
            checked += 1
            obj = os.path.join(tmp, "prog.obj")
            if os.path.exists(obj):
                os.remove(obj)
            p = subprocess.run([os.path.join(BIN, deliv), "-s", "-o", "prog.bas"], cwd=tmp,
                               capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
            err = p.stderr.decode(errors="replace")
            report = os.path.join(tmp, "prog.err")
            if os.path.exists(report):
                with open(report, errors="replace") as f:
                    err = f.read()
            label = f"{stmt!r} [{deliv}]"
            if cell == "-":
                want = f"line# 1, col# {col} Error: {msg}" if col is not None else f"Error: {msg}"
                if p.returncode != 1 or want not in err or (col is None and "line# 1, col# " not in err):
                    failures += 1
                    print(f"FAIL {label}: expected the refusal {want!r}, exit {p.returncode}\n{err[-400:]}")
                continue
            if p.returncode != 0:
                failures += 1
                print(f"FAIL {label}: exit {p.returncode}\n{err[-400:]}")
                continue
            with open(obj, "rb") as f:
                bits = moxlet_targets.stream_bits(TABLE[deliv], f.read())
            at = TABLE[deliv]["code_start"]
            want = fields(cell)
            have = bits[at:at + len(want)]
            if have != want:
                failures += 1
                print(f"FAIL {label}: bits {have} at {at}, expected {want} ({cell})")
print(f"{checked - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
