#!/usr/bin/env python3
"""Hostile and unusual inputs: every compiler must end with exit 0 or 1 and
a message in the usual form, never a crash, a hang or a sanitizer report."""
import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = sys.argv[1]
TABLE = moxlet_targets.load(BIN)
DELIVERABLES = moxlet_targets.built(TABLE)

rng = random.Random(20261221)
name31 = "n" * 31
name32 = "n" * 32

# (name, source bytes, expected exit or None for 0-or-1, text the console must hold)
CASES = [
    ("empty", b"", 0, "Compiled successfully."),
    ("nul bytes", b"b0 = 1\n\x00\x00b1 = 2\n", 1, "Illegal character: ('^@' (0x00))"),
    ("nul in comment", b"b0 = 1 ' \x00 here\n", 0, "Compiled successfully."),
    ("cr-lf", b"b0 = 1\r\nb1 = 2\r\n", 1, "Illegal character: ('^M' (0x0D))"),
    ("no final line end", b"b0 = 1\nb1 = 2", 0, "Compiled successfully."),
    ("no final line end after directive", b"b0 = 1\n#ifdef X", 1, "#ifdef/#ifndef without #endif"),
    ("line of 255", b"b0 = 1 '" + b"x" * 247 + b"\n", 0, "Compiled successfully."),
    ("line of 256", b"b0 = 1 '" + b"x" * 248 + b"\n", 0, "Compiled successfully."),
    ("line of 257", b"b0 = 1 '" + b"x" * 249 + b"\n", 0, "Compiled successfully."),
    ("line of 20000", b"b0 = 1 '" + b"x" * 19992 + b"\n", 0, "Compiled successfully."),
    ("error at the end of a long line", b"b0 = 1" + b" " * 20000 + b"?\n", 1, "Illegal character"),
    ("long directive line", b"#define " + b"D" * 20000 + b"\nb0 = 1\n", 0, "Compiled successfully."),
    ("name of 31", ("symbol %s = b1\n%s = 1\n" % (name31[:30], name31[:30])).encode() +
        ("%s:\n" % ("m" * 30)).encode(), 0, "Compiled successfully."),
    ("name of 31 as variable", ("b0 = %s\n" % name31).encode(), 1, "Unknown symbol - " + name31),
    ("name of 32", ("b0 = %s\n" % name32).encode(), 1, "Symbol too long - " + name32),
    ("label of 31", ("%s:\n" % name31).encode(), 1, "Symbol too long - " + name31),
    ("ifdef nesting beyond the table", b"#ifdef A\n" * 150 + b"#endif\n" * 150, 1, "nesting too deep"),
    ("define beyond the table", b"".join(b"#define N%d\n" % i for i in range(150)), 1, "too many symbols"),
    ("bracket nesting", b"lett b0 = " + b"(" * 50 + b"b1" + b")" * 50 + b"\n", 1,
        "Mathematical equation too complex - exceeds stack"),
    ("long lookup list", b"lookup b0, (" + b", ".join(b"%d" % (i % 2) for i in range(300)) + b"), b1\n",
        0, "Compiled successfully."),
    ("string of 254", b'lookup b0, ("' + b"a" * 254 + b'"), b1\n', 0, "Compiled successfully."),
    ("long lookup list of words", b"lookup b0, (" + b", ".join(b"%d" % (i * 7) for i in range(1200)) + b"), b1\n",
        1, "Memory full - "),
    ("longer lookup list of words", b"lookup b0, (" + b", ".join(b"%d" % (i * 7) for i in range(2400)) + b"), b1\n",
        1, "Memory full - "),
    ("string of 255", b'lookup b0, ("' + b"a" * 255 + b'"), b1\n', 1, "String constant too long!"),
    ("many escaped quotes", b'lookup b0, ("a\\"b\\"c\\"d\\""), b1\n', 0, "Compiled successfully."),
    ("string to the end of file", b'lookup b0, ("abc', 1, "Missing speech mark"),
    ("backslash at line end", b'lookup b0, ("abc\\\n', 1, "Error: "),
    ("program far too long", b"b0 = b1 + 40000\n" * 2000, 1, "Error: "),
    ("many statements", b"b0 = b0 + 1\n" * 10000, 1, "Memory full - "),
    ("deep continuation", b"b0 = _\n" + b"_\n" * 50 + b"1\n", None, ""),
]
for i in range(40):
    n = rng.randrange(1, 400)
    CASES.append(("garbage %d" % i, bytes(rng.randrange(256) for _ in range(n)), None, ""))
for i in range(20):
    words = [b"b0", b"=", b"(", b")", b"+", b"lett", b"lookup", b",", b":", b"\n", b"\"", b"symbol",
             b"inc", b"5", b"$", b"%", b"_", b"#ifdef", b"#rem", b"w1", b"swap", b"-", b"not", b"'"]
    CASES.append(("word salad %d" % i, b" ".join(rng.choice(words) for _ in range(rng.randrange(5, 80))),
                  None, ""))

# Cases whose outcome differs in a family: (name, family): (exit, text).
FAMILY_CASES = {
    # the classic family has no bracketed maths: "lett" is a plain name there
    ("bracket nesting", "classic"): (1, "Error: "),
}

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    src = os.path.join(tmp, "prog.bas")
    for name, data, case_exit, case_text in CASES:
        with open(src, "wb") as f:
            f.write(data)
        for d in DELIVERABLES:
            want_exit, want_text = case_exit, case_text
            try:
                p = subprocess.run([os.path.join(BIN, d), "-s", "prog.bas"], cwd=tmp,
                                   capture_output=True, timeout=20, stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                print(f"FAIL {name} [{d}]: hang")
                failures += 1
                continue
            out = (p.stdout + p.stderr).decode("latin-1")
            problems = []
            if p.returncode not in (0, 1):
                problems.append(f"exit {p.returncode}")
            want_exit, want_text = FAMILY_CASES.get((name, TABLE[d]["family"]), (want_exit, want_text))
            if name == "string of 254" and TABLE[d]["capacity"] < 381:
                want_exit, want_text = 1, "Memory full - "  # 381 bytes do not fit
            if name == "long lookup list" and TABLE[d]["capacity"] < 256:
                want_exit, want_text = 1, "Memory full - "  # about 190 bytes do not fit
            if name == "long lookup list of words" and TABLE[d]["capacity"] >= 4096:
                want_exit, want_text = 0, "Compiled successfully."  # about 2800 bytes fit
            if want_exit is not None and p.returncode != want_exit:
                problems.append(f"exit {p.returncode}, expected {want_exit}")
            if p.returncode == 1 and "Error: " not in out:
                problems.append("exit 1 without an error report")
            if p.returncode == 0 and "Compiled successfully." not in out:
                problems.append("exit 0 without the success line")
            if want_text and want_text not in out:
                problems.append(f"no {want_text!r}")
            if "Sanitizer" in out or "runtime error" in out:
                problems.append("sanitizer report")
            if os.path.exists(os.path.join(tmp, "prog.ba~")):
                problems.append("working copy left behind")
            if problems:
                failures += 1
                print(f"FAIL {name} [{d}]: {'; '.join(problems)}\n{out[-1500:]}")
print(f"{len(CASES) * len(DELIVERABLES) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
