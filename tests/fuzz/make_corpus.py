#!/usr/bin/env python3
"""Builds the seed corpus of one compiler for the fuzzer.

    make_corpus.py OUTDIR DELIVERABLE [SOURCE_ROOT]

Seeds are the BASIC sources of examples/ and the "--- source" sections of
the golden and pending cases (tests/golden/**/*.case,
tests/pending/**/*.case) that hold for the compiler,
written as the golden harness writes them (<TAB>, <CR>, <BLANK> and
<NOEOL> expanded).
Identical seeds are kept once; seeds above MAX_SEED bytes are left out,
since large seeds only slow the fuzzer down without adding paths."""
import glob
import hashlib
import os
import sys

MAX_SEED = 16 * 1024

out, deliv = sys.argv[1], sys.argv[2]
root = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(__file__), "..", "..")
sys.path.insert(0, os.path.join(root, "tests", "golden"))
from run_case import expand_source, for_deliverable, parse  # noqa: E402  the harness's own reader

seeds = []
for path in sorted(glob.glob(os.path.join(root, "examples", "*.bas"))):
    with open(path, "rb") as f:
        seeds.append(f.read())
cases = []
for kind in ("golden", "pending"):
    cases += sorted(glob.glob(os.path.join(root, "tests", kind, "**", "*.case"), recursive=True))
for path in cases:
    head, sec = parse(path)
    wanted = head.get("deliverable", "").split()
    if wanted and deliv not in wanted:
        continue
    sec = for_deliverable(sec, deliv)
    if "source" not in sec:
        continue
    seeds.append(expand_source(sec["source"]).encode("latin-1"))

os.makedirs(out, exist_ok=True)
seen = set()
for data in seeds:
    if not data or len(data) > MAX_SEED:
        continue
    h = hashlib.sha1(data).hexdigest()[:16]
    if h in seen:
        continue
    seen.add(h)
    with open(os.path.join(out, "seed-" + h + ".bas"), "wb") as f:
        f.write(data)
print(f"{len(seen)} seeds for {deliv} in {out}")
