#!/usr/bin/env python3
"""Large inputs that the fuzzer cannot reach (its inputs stay small): each
must end with its expected exit code and message, and the scanner's time
must grow with the length of a line, not with its square.

    bounds.py BINDIR

A long line was one token for the scanner (a comment, the line captured
after a newline); with flex's default 8 KiB reads such a token was moved
and scanned again after every read, so a line of 1 MB took 15 times as
long as a line of 256 KiB. Flex also scans a token again from its start at
each NUL byte in it: 17 KB of NUL bytes in one comment took over a second
(found by the fuzzer). Names whose bytes add up to the same sum share one
chain of the symbol table: looking them up along the chain made 40,000
such labels take 2 seconds. The checks compare two times, so they hold on
slow and sanitizer builds alike."""
import itertools
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TABLE = moxlet_targets.load(BIN)
# The first built compiler of each family and image layout (each family
# reads with a scanner of its own); the timings use the first.
FIRST_OF_LAYOUT = {}
for name in moxlet_targets.built(TABLE):
    FIRST_OF_LAYOUT.setdefault((TABLE[name]["family"], TABLE[name]["layout"]), name)
COMPILERS = list(FIRST_OF_LAYOUT.values())

# (name, source, exit code, text the console must hold)
CASES = [
    ("comment line of 1 MiB", b"b0 = 1 '" + b"x" * (1 << 20) + b"\n", 0, "Compiled successfully."),
    ("rem line of 1 MiB", b"rem " + b"x" * (1 << 20) + b"\nb0 = 1\n", 0, "Compiled successfully."),
    ("error after a line of 1 MiB", b"' " + b"x" * (1 << 20) + b"\nb0 = ?\n", 1,
        "line# 2, col# 5\n\nError: Illegal character: ('?' (0x3F))"),
    ("string line of 1 MiB", b'lookup b0, ("' + b"a" * (1 << 20) + b'"), b1\n', 1,
        "String constant too long!"),
    ("a million empty lines", b"\n" * 1000000 + b"b0 = 1\n", 0, "Compiled successfully."),
    ("NUL bytes in a comment", b"b0 = 1 '" + b"\0" * 200000 + b"\nb1 = ?\n", 1,
        "line# 2, col# 5\n\nError: Illegal character: ('?' (0x3F))"),
    ("NUL bytes in a backquote comment", b"`" + b"\0" * 200000 + b"\nb0 = 1\n", 0, "Compiled successfully."),
    ("NUL bytes in a string", b'lookup b0, ("' + b"\0" * 200000 + b'"), b1\n', 1,
        "String constant too long!"),
    ("first line of NUL bytes", b"\0" * 200000 + b"\n", 1,
        "line# 1, col# 0\n\nError: Illegal character: ('^@' (0x00))"),
]


def run(compiler, data, tmp):
    src = os.path.join(tmp, "prog.bas")
    with open(src, "wb") as f:
        f.write(data)
    t0 = time.monotonic()
    p = subprocess.run([os.path.join(BIN, compiler), "-s", "prog.bas"], cwd=tmp,
                       capture_output=True, timeout=60, stdin=subprocess.DEVNULL)
    return p, time.monotonic() - t0


def same_sum_labels(n):
    """n label lines whose names are permutations of one set of letters."""
    names = itertools.islice(itertools.permutations("abcdefghij"), n)
    return "".join("".join(p) + ":\n" for p in names).encode()


def best_time(compiler, data, tmp):
    return min(run(compiler, data, tmp)[1] for _ in range(3))


failures = 0
with tempfile.TemporaryDirectory() as tmp:
    for c in COMPILERS:
        for name, data, want_exit, want_text in CASES:
            try:
                p, _ = run(c, data, tmp)
            except subprocess.TimeoutExpired:
                print(f"FAIL {name} [{c}]: runs longer than a minute")
                failures += 1
                continue
            out = (p.stdout + p.stderr).decode("latin-1")
            if p.returncode != want_exit or want_text not in out:
                print(f"FAIL {name} [{c}]: exit {p.returncode}, want {want_exit} and '{want_text}'")
                print("   " + out.strip()[-300:])
                failures += 1
    # Four times the length: linear is about 4 times the time, square 16.
    for what, line, n in (("long line", lambda n: b"b0 = 1 '" + b"x" * n + b"\n", 1 << 18),
                          ("comment of NUL bytes", lambda n: b"b0 = 1 '" + b"\0" * n + b"\n", 1 << 15),
                          ("line of NUL bytes", lambda n: b"\0" * n + b"\n", 1 << 15),
                          ("string of NUL bytes", lambda n: b'lookup b0, ("' + b"\0" * n + b'"), b1\n', 1 << 15),
                          ("labels of one byte sum", same_sum_labels, 10000)):
        short, long_ = best_time(COMPILERS[0], line(n), tmp), best_time(COMPILERS[0], line(4 * n), tmp)
        if long_ > 0.05 and long_ > 9 * short:
            print(f"FAIL {what}: size {n} in {short:.3f} s, size {4 * n} in {long_:.3f} s (grows with the square)")
            failures += 1
print("bounds: %s" % ("%d failure(s)" % failures if failures else "all passed"))
sys.exit(1 if failures else 0)
