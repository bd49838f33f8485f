#!/usr/bin/env python3
"""Golden harness: runs one compiler on one case file and compares what it
produced with what the case expects.

    run_case.py CASE BINDIR

A case file holds header lines, then sections that start with "--- NAME":

    deliverable: moxletjasko        (or several, separated by blanks)
    args: -o -l -a                  (switches before the source path)
    argv: -s x.bas                  (the whole command line instead)
    file: sub.d/prog                (the source path, default prog.bas)
    exit: 0
    --- source                      the BASIC source (written as given)
    --- stdout / --- stderr / --- err / --- asm / --- lst
                                    exact expected text
    --- stdout contains / --- stderr contains / --- err contains
                                    each line must appear somewhere
    --- stdout lacks (and the others)  no line may appear
    --- obj / --- eee               image bytes: lines "ADDR: HH HH ...";
                                    every byte not listed must be zero
    --- bits                        stream bits, lines "POS: 0101 1 00";
                                    blanks ignored; the stream is decoded
                                    from the .obj of the chip's layout;
                                    POS "@" is the code start of the chip,
                                    "+" the bit after the previous line
    --- files                       one file name a line that must exist
                                    after the run; "!NAME" must not exist

Per-deliverable expectations: a header line or section whose name is
followed by deliverable names applies to those deliverables only, and for
them takes the place of the unqualified line or section of the same name
(which holds for all the others):

    deliverable: moxletjasko moxletfrosk moxletdunmo
    exit: 0
    exit moxletdunmo: 1
    --- bits                        (JASKO and FROSK)
    --- bits moxletdunmo            (DUNMO only)
    --- stderr contains moxletfrosk moxletdunmo

Each name must be one of the case's deliverables, and a deliverable may be
named only once per header line or section name. "deliverable" itself
takes no names.

Escapes in text sections: a line "\\n" stays literal; the file is read as
bytes, so tabs are real tabs. "<TAB>" may be written for a tab, "<CR>" for
a carriage return, "<BLANK>" for an empty line inside a section, "@@" for
the chip name of the deliverable (JASKO for moxletjasko), and a source
section ending in "<NOEOL>" has no final line end.

The deliverables, their chip names, layouts and code starts come from the
build's deliverable table (tests/moxlet_targets.py). Deliverables that the
build does not make are left out; when none of the case's deliverables is
built, the case is skipped (exit 77).
"""
import os
import re
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

SKIPPED = 77
HEAD_KEYS = ("deliverable", "args", "argv", "file", "exit")
TEXT_KINDS = ("stdout", "stderr", "err", "asm", "lst")
KINDS = ("source",) + TEXT_KINDS + ("obj", "eee", "bits", "files")


def parse(path):
    """Header lines and sections by their names as written; ValueError when
    a name is given twice."""
    head, sections, cur = {}, {}, None
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    for line in data.split("\n"):
        m = re.match(r"^--- (.+?)\s*$", line)
        if m:
            cur = m.group(1)
            if cur in sections:
                raise ValueError(f"section {cur!r} given twice")
            sections[cur] = []
            continue
        if cur is None:
            if line.strip() and not line.startswith("#"):
                k, _, v = line.partition(":")
                if k.strip() in head:
                    raise ValueError(f"header line {k.strip()!r} given twice")
                head[k.strip()] = v.strip()
        else:
            sections[cur].append(line)
    out = {}
    for k, lines in sections.items():
        while lines and lines[-1] == "":
            lines.pop()
        text = "\n".join(lines)
        text = text.replace("<TAB>", "\t").replace("<CR>", "\r").replace("<BLANK>", "")
        out[k] = text
    return head, out


def expand_source(text):
    if text.endswith("<NOEOL>"):
        return text[: -len("<NOEOL>")]
    return text + "\n"


def split_name(name):
    """A header or section name and the deliverables it is limited to:
    "stdout contains moxletfrosk" gives ("stdout contains", ["moxletfrosk"])."""
    words = name.split()
    n = 2 if len(words) > 1 and words[1] in ("contains", "lacks") else 1
    return " ".join(words[:n]), words[n:]


def for_deliverable(entries, deliv):
    """The header lines or sections that hold for `deliv`, by plain name: one
    that names it takes the place of the unqualified one."""
    plain, named = {}, {}
    for name, value in entries.items():
        key, only = split_name(name)
        if not only:
            plain[key] = value
        elif deliv in only:
            named[key] = value
    plain.update(named)
    return plain


def case_problems(head, sec, delivs, table):
    """What makes the case itself unusable: unknown names, deliverables or
    qualifiers, and a deliverable named twice for one name."""
    problems = [f"unknown deliverable {d}" for d in delivs if d not in table]
    for what, entries, known in (("header line", head, HEAD_KEYS), ("section", sec, None)):
        claimed = {}
        for name in entries:
            key, only = split_name(name)
            kind, _, mode = key.partition(" ")
            if known is not None and key not in known:
                problems.append(f"unknown {what} {name!r}")
            elif known is None and (kind not in KINDS or (mode and kind not in TEXT_KINDS)):
                problems.append(f"unknown {what} {name!r}")
            if only and key == "deliverable":
                problems.append(f"{what} {name!r}: the deliverable list takes no names")
            for d in only:
                if d not in delivs:
                    problems.append(f"{what} {name!r}: {d} is not a deliverable of the case")
                elif (key, d) in claimed:
                    problems.append(f"{what} {name!r}: {d} is named by {claimed[key, d]!r} too")
                else:
                    claimed[key, d] = name
    return problems


def sparse_bytes(text):
    want = {}
    for line in text.split("\n"):
        line = line.split("#")[0].strip()
        if not line:
            continue
        addr, _, rest = line.partition(":")
        a = int(addr, 0)
        for i, h in enumerate(rest.split()):
            want[a + i] = int(h, 16)
    return want


def compare_bytes(name, data, text, fails):
    want = sparse_bytes(text)
    for i, b in enumerate(data):
        w = want.get(i, 0)
        if b != w:
            fails.append(f"{name}[{i}] = 0x{b:02X}, expected 0x{w:02X}")
            if len(fails) > 20:
                return
    for i in want:
        if i >= len(data):
            fails.append(f"{name} has {len(data)} bytes, expected byte {i}")


def run(case_path, bindir):
    bindir = os.path.abspath(bindir)  # the compilers run in a scratch directory
    table = moxlet_targets.load(bindir)
    try:
        head, sec = parse(case_path)
    except ValueError as e:
        head, sec, problems = {}, {}, [str(e)]
    else:
        problems = []
    delivs = head.get("deliverable", "moxletjasko").split()
    problems += case_problems(head, sec, delivs, table)
    if problems:
        print(f"{case_path}: BAD CASE")
        for x in problems:
            print("  " + x)
        return 1
    built = [d for d in delivs if table[d]["built"]]
    if not built:
        print(f"{case_path}: skipped, none of {' '.join(delivs)} is built")
        return SKIPPED
    fails = []
    for deliv in built:
        rec = table[deliv]
        h, sections = for_deliverable(head, deliv), for_deliverable(sec, deliv)
        with tempfile.TemporaryDirectory() as tmp:
            src_name = h.get("file", "prog.bas")
            src = os.path.join(tmp, src_name)
            os.makedirs(os.path.dirname(src), exist_ok=True)
            with open(src, "wb") as f:
                f.write(expand_source(sections.get("source", "")).encode("latin-1"))
            if "argv" in h:
                cmd = [os.path.join(bindir, deliv)] + h["argv"].split()
            else:
                cmd = [os.path.join(bindir, deliv)] + h.get("args", "").split() + [src_name]
            try:
                p = subprocess.run(cmd, cwd=tmp, capture_output=True, timeout=20,
                                   stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                fails.append(f"{deliv}: timed out")
                continue
            f = []
            if p.returncode < 0:
                f.append(f"killed by signal {signal.Signals(-p.returncode).name}")
            want_exit = int(h.get("exit", "0"))
            if p.returncode != want_exit:
                f.append(f"exit {p.returncode}, expected {want_exit}")
            base = os.path.join(tmp, os.path.splitext(src_name)[0])

            def text_of(kind):
                if kind == "stdout":
                    return p.stdout.decode("latin-1")
                if kind == "stderr":
                    return p.stderr.decode("latin-1")
                ext = {"err": ".err", "asm": ".asm", "lst": ".lst"}[kind]
                try:
                    with open(base + ext, "rb") as fh:
                        return fh.read().decode("latin-1")
                except FileNotFoundError:
                    return None

            chip = rec["chips"][0]
            for kind in TEXT_KINDS:
                if kind in sections:
                    got = text_of(kind)
                    want = sections[kind].replace("@@", chip)
                    if got is None:
                        f.append(f"no {kind} file")
                    elif got.rstrip("\n") != want.rstrip("\n"):
                        f.append(f"{kind} differs:\n--- got\n{got}\n--- expected\n{want}")
                key = kind + " contains"
                if key in sections:
                    got = text_of(kind) or ""
                    for line in sections[key].replace("@@", chip).split("\n"):
                        if line and line not in got:
                            f.append(f"{kind} lacks {line!r}; got:\n{got}")
                key = kind + " lacks"
                if key in sections:
                    got = text_of(kind) or ""
                    for line in sections[key].replace("@@", chip).split("\n"):
                        if line and line in got:
                            f.append(f"{kind} holds {line!r}; got:\n{got}")
            for kind, ext in (("obj", ".obj"), ("eee", ".eee")):
                if kind in sections:
                    try:
                        with open(base + ext, "rb") as fh:
                            compare_bytes(kind, fh.read(), sections[kind], f)
                    except FileNotFoundError:
                        f.append(f"no {ext} file")
            if "bits" in sections:
                try:
                    with open(base + ".obj", "rb") as fh:
                        stream = moxlet_targets.stream_bits(rec, fh.read())
                except FileNotFoundError:
                    stream = ""
                    f.append("no .obj file for bits")
                pos = 0
                for line in sections["bits"].split("\n"):
                    line = line.split("#")[0]
                    if not line.strip():
                        continue
                    at, _, bits = line.partition(":")
                    at = at.strip()
                    if at == "@":
                        pos = rec["code_start"]
                    elif at != "+":
                        pos = int(at)
                    bits = re.sub(r"\s", "", bits)
                    got = stream[pos:pos + len(bits)]
                    if got != bits:
                        f.append(f"bits at {pos}: got {got}, expected {bits}")
                    pos += len(bits)
            if "files" in sections:
                for line in sections["files"].split("\n"):
                    line = line.strip()
                    if not line:
                        continue
                    neg = line.startswith("!")
                    name = line.lstrip("!")
                    exists = os.path.exists(os.path.join(tmp, name))
                    if exists == neg:
                        f.append(f"file {name} {'exists' if exists else 'missing'}")
            fails += [f"{deliv}: {x}" for x in f]
    if fails:
        print(f"{case_path}: FAILED")
        for x in fails:
            print("  " + x)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2]))
