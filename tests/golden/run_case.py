#!/usr/bin/env python3
"""Golden harness: runs one compiler on one case file and compares what it
produced with what the case expects.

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

Escapes in text sections: a line "\\n" stays literal; the file is read as
bytes, so tabs are real tabs. "<TAB>" may be written for a tab, "<CR>" for
a carriage return, "<BLANK>" for an empty line inside a section, "@@" for
the chip name of the deliverable (JASKO for moxletjasko), and a source
section ending in "<NOEOL>" has no final line end.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile

WORD14 = {"moxletjasko", "moxletfrosk", "moxletmirro", "moxletcallo"}
CODE_START = {"moxletdunmo": 11, "moxletquent": 40, "moxletkorva": 40,
              "moxletquent_1": 22, "moxletkorva_1": 22}
for _d in ("moxleteppil", "moxletpravi", "moxlethesta", "moxletlunde", "moxletoskel",
           "moxletillor", "moxletalba", "moxletgaldo", "moxletbrenn"):
    CODE_START[_d] = 19


def parse(path):
    head, sections, cur = {}, {}, None
    with open(path, "rb") as f:
        data = f.read().decode("latin-1")
    for line in data.split("\n"):
        m = re.match(r"^--- (.+?)\s*$", line)
        if m:
            cur = m.group(1)
            sections[cur] = []
            continue
        if cur is None:
            if line.strip() and not line.startswith("#"):
                k, _, v = line.partition(":")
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


def stream_bits(deliv, obj):
    """The bit stream as a string of 0/1, decoded from the stored image."""
    if deliv in WORD14:
        bits = []
        for k in range(len(obj) // 2):
            hi, lo = obj[2 * k], obj[2 * k + 1]
            bits.append(format(hi, "08b") + format(lo & 0x3F, "06b"))
        return "".join(bits)
    return "".join(format(b, "08b") for b in obj)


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
    head, sec = parse(case_path)
    fails = []
    delivs = head.get("deliverable", "moxletjasko").split()
    for deliv in delivs:
        with tempfile.TemporaryDirectory() as tmp:
            src_name = head.get("file", "prog.bas")
            src = os.path.join(tmp, src_name)
            os.makedirs(os.path.dirname(src), exist_ok=True)
            with open(src, "wb") as f:
                f.write(expand_source(sec.get("source", "")).encode("latin-1"))
            if "argv" in head:
                cmd = [os.path.join(bindir, deliv)] + head["argv"].split()
            else:
                cmd = [os.path.join(bindir, deliv)] + head.get("args", "").split() + [src_name]
            try:
                p = subprocess.run(cmd, cwd=tmp, capture_output=True, timeout=20,
                                   stdin=subprocess.DEVNULL)
            except subprocess.TimeoutExpired:
                fails.append(f"{deliv}: timed out")
                continue
            f = []
            if p.returncode < 0:
                f.append(f"killed by signal {signal.Signals(-p.returncode).name}")
            want_exit = int(head.get("exit", "0"))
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

            chip = deliv[len("moxlet"):].upper()
            for kind in ("stdout", "stderr", "err", "asm", "lst"):
                if kind in sec:
                    got = text_of(kind)
                    want = sec[kind].replace("@@", chip)
                    if got is None:
                        f.append(f"no {kind} file")
                    elif got.rstrip("\n") != want.rstrip("\n"):
                        f.append(f"{kind} differs:\n--- got\n{got}\n--- expected\n{want}")
                key = kind + " contains"
                if key in sec:
                    got = text_of(kind) or ""
                    for line in sec[key].replace("@@", chip).split("\n"):
                        if line and line not in got:
                            f.append(f"{kind} lacks {line!r}; got:\n{got}")
                key = kind + " lacks"
                if key in sec:
                    got = text_of(kind) or ""
                    for line in sec[key].replace("@@", chip).split("\n"):
                        if line and line in got:
                            f.append(f"{kind} holds {line!r}; got:\n{got}")
            for kind, ext in (("obj", ".obj"), ("eee", ".eee")):
                if kind in sec:
                    try:
                        with open(base + ext, "rb") as fh:
                            compare_bytes(kind, fh.read(), sec[kind], f)
                    except FileNotFoundError:
                        f.append(f"no {ext} file")
            if "bits" in sec:
                try:
                    with open(base + ".obj", "rb") as fh:
                        stream = stream_bits(deliv, fh.read())
                except FileNotFoundError:
                    stream = ""
                    f.append("no .obj file for bits")
                pos = 0
                for line in sec["bits"].split("\n"):
                    line = line.split("#")[0]
                    if not line.strip():
                        continue
                    at, _, bits = line.partition(":")
                    at = at.strip()
                    if at == "@":
                        pos = CODE_START.get(deliv, 22)
                    elif at != "+":
                        pos = int(at)
                    bits = re.sub(r"\s", "", bits)
                    got = stream[pos:pos + len(bits)]
                    if got != bits:
                        f.append(f"bits at {pos}: got {got}, expected {bits}")
                    pos += len(bits)
            if "files" in sec:
                for line in sec["files"].split("\n"):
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
