#!/usr/bin/env python3
"""Compile time and peak memory of large programs: one that fills the
capacity of moxletjasko, of moxletsalvi and of moxletrusko, one of 10,000
lines on moxletjasko, and 40,000 labels twice: names whose bytes add up to
the same sum (all on one chain of the symbol table) and random names.
Usage: scripts/bench.py [build/bin]"""
import itertools
import os
import random
import resource
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin")
RUNS = 20


def measure(name, text, compiler="moxletjasko"):
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "prog.bas"), "w") as f:
            f.write(text)
        best = None
        peak = 0
        for _ in range(RUNS):
            before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
            t = time.perf_counter()
            p = subprocess.run([os.path.join(BIN, compiler), "-s", "prog.bas"], cwd=tmp,
                               capture_output=True)
            dt = time.perf_counter() - t
            peak = max(peak, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, before)
            best = dt if best is None else min(best, dt)
        last = p.stdout.decode().strip().splitlines()[-1] if p.stdout else ""
        print(f"{name}: exit {p.returncode}, best of {RUNS}: {best * 1000:.2f} ms, "
              f"peak memory {peak / 1024:.1f} MiB ({last})")


# b0 = b0 + 1 is 21 bits: 778 of them fill 2048 bytes with the header and end.
full = "b0 = b0 + 1\n" * 778
measure("full JASKO program", full)
# The extended chips hold 4096 bytes: from bit 23, 24-bit statements and the
# 7-bit end fill the SALVI to bit 32766; the RUSKO's are 23 bits, and its
# code steps over byte 2048, so 1423 of them end at bit 32767.
measure("full SALVI program", "b0 = b0 + 1\n" * 1364, "moxletsalvi")
measure("full RUSKO program", "b0 = b0 + 1\n" * 1423, "moxletrusko")
# 10,000 lines: labels, symbols and comments that fit the chip.
lines = []
for i in range(10000):
    k = i % 4
    if k == 0:
        lines.append(f"' comment line {i}")
    elif k == 1:
        lines.append(f"symbol s{i} = {i % 256}")
    elif k == 2:
        lines.append(f"l{i}:")
    else:
        lines.append("b0 = b0 + 1" if i < 3000 else "")
measure("10,000-line program", "\n".join(lines) + "\n")
# 40,000 labels of ten letters (480 KB): permutations of one set of letters
# share their byte sum, random names spread over the chains.
same_sum = itertools.islice(itertools.permutations("abcdefghij"), 40000)
measure("40,000 labels of one byte sum", "".join("".join(p) + ":\n" for p in same_sum))
rng = random.Random(40000)
names = set()
while len(names) < 40000:
    names.add("".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(10)))
measure("40,000 random labels", "".join(n + ":\n" for n in sorted(names, key=lambda _: rng.random())))
