"""The deliverable table of a build, for the test harnesses.

The build writes it from the records in targets/ (tests/target_table.cpp)
to <build>/targets.json: a list of records in table order, each

    {"name": "moxletjasko", "built": true, "family": "tasking",
     "title": "MOXLET-JASKO", "chips": ["JASKO"], "capacity": 2048,
     "code_start": 22, "layout": "word14", "mirror": "upper",
     "mem_limit": 2047, "obj_bytes": 4096, "eee_bytes": 512}

CTest passes its path in MOXLET_TARGETS; run by hand, a harness given the
build's bin directory finds it beside that directory."""
import json
import os
import sys


def table_path(bindir=None):
    path = os.environ.get("MOXLET_TARGETS")
    if not path and bindir:
        path = os.path.join(os.path.dirname(os.path.abspath(bindir)), "targets.json")
    return path


def load(bindir=None):
    """All records by name, in table order; stops when there is no table."""
    path = table_path(bindir)
    try:
        with open(path) as f:
            records = json.load(f)
    except (OSError, TypeError, ValueError) as e:
        sys.exit(f"no deliverable table at {path!r} (set MOXLET_TARGETS or build first): {e}")
    return {r["name"]: r for r in records}


def built(table, family=None):
    """The names of the built deliverables (of one family), in table order."""
    return [n for n, r in table.items() if r["built"] and (family is None or r["family"] == family)]


def stream_bits(record, obj):
    """The bit stream as a string of 0/1, decoded from the stored image: the
    word layout keeps 14 bits in each byte pair (8 in the first byte, 6 in
    the low bits of the second); the other layouts store the stream byte by
    byte."""
    if record["layout"] == "word14":
        return "".join(format(obj[2 * k], "08b") + format(obj[2 * k + 1] & 0x3F, "06b")
                       for k in range(len(obj) // 2))
    return "".join(format(b, "08b") for b in obj)


def first_command(bindir, record, prog, line, tmp, nth=0):
    """Compiles `prog` (prog.bas in `tmp`) with -s -o -l on the record's
    deliverable. Returns (process, bits of the image stream, position of the
    first command recorded for `line`, or of the nth after it, or None);
    bits is None when the compile failed."""
    import subprocess
    with open(os.path.join(tmp, "prog.bas"), "w") as f:
        f.write(prog + "\n")
    p = subprocess.run([os.path.join(bindir, record["name"]), "-s", "-o", "-l", "prog.bas"], cwd=tmp,
                       capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
    if p.returncode != 0:
        return p, None, None
    with open(os.path.join(tmp, "prog.lst")) as f:
        recs = [tuple(int(x) for x in l.split()) for l in f if l.strip()]
    starts = [pos for pos, ln in recs if ln == line]
    with open(os.path.join(tmp, "prog.obj"), "rb") as f:
        bits = stream_bits(record, f.read())
    return p, bits, starts[nth] if len(starts) > nth else None
