"""Shared fixture of the link tests: runs a compiler (or the link harness)
against the simulated chip on a pseudo-terminal and collects what each side
saw."""
import json
import os
import select
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

SIM = os.environ.get("MOXLET_SIM", "")
HARNESS = os.environ.get("MOXLET_HARNESS", "")
BIN = os.environ.get("MOXLET_BIN", "")
TABLE = moxlet_targets.load(BIN)

READY = 0xF0
# What the link of each deliverable does; the tests that go over every chip
# take the built deliverables from the build's table and look them up here.
# The third field is how the download goes: True a page count byte, False
# none (DUNMO); the extended deliverables name their simulated-chip row
# (256-byte pages, a table page, the slot byte in the second generation).
CHIPS = {  # deliverable: (a firmware byte it accepts, chip name, download)
    "moxletjasko": (0xDA, "MOXLET-JASKO+", True),
    "moxletfrosk": (0x6A, "MOXLET-FROSK", True),
    "moxletmirro": (0x8B, "MOXLET-MIRRO", True),
    "moxletcallo": (0x4F, "MOXLET-CALLO", True),
    "moxletdunmo": (0x1C, "MOXLET-DUNMO", False),
    "moxletsalvi": (0xB3, "MOXLET-SALVI (VESKA)", "moxletsalvi"),
    "moxletnolst": (0xC2, "MOXLET-NOLST", "moxletnolst"),
    "moxletrusko": (0xA4, "MOXLET-RUSKO (URSEL)", "moxletrusko"),
    "moxletrusko_0": (0xA0, "MOXLET-RUSKO (URSEL)", "moxletrusko_0"),
    "moxleteppil": (0x9A, "MOXLET-EPPIL", False),
    "moxletquent": (0x74, "MOXLET-QUENT", True),
    "moxletquent_1": (0x70, "MOXLET-QUENT", True),
    "moxletkorva": (0x89, "MOXLET-KORVA", True),
    "moxletkorva_1": (0x80, "MOXLET-KORVA", True),
    "moxletpravi": (0x69, "MOXLET-PRAVI", False),
    "moxlethesta": (0x55, "MOXLET-HESTA", False),
    "moxletlunde": (0x3A, "MOXLET-LUNDE", False),
    "moxletoskel": (0x30, "MOXLET-OSKEL", False),
    "moxletillor": (0x5F, "MOXLET-ILLOR", False),
    "moxletalba": (0x49, "MOXLET-ALBA", False),
    "moxletgaldo": (0x20, "MOXLET-GALDO", False),
    "moxletbrenn": (0x99, "MOXLET-BRENN", False),
}
SECOND_GENERATION = ("moxletsalvi", "moxletnolst")
RESERVED_MARK = 0x82  # what the first generation sends for image bytes 0 and 2048

# The classic chips: (accepted firmware lo, hi, program bytes sent (0:
# pages of 256), chip takes image byte 0 first, data bytes sent).
CLASSIC = {
    "moxleteppil": (0x9A, 0x9F, 256, False, 0),
    "moxletpravi": (0x60, 0x69, 256, False, 64),
    "moxlethesta": (0x50, 0x59, 256, True, 256),
    "moxletlunde": (0x3A, 0x3F, 256, False, 0),
    "moxletoskel": (0x30, 0x39, 256, False, 64),
    "moxletillor": (0x5A, 0x5F, 256, True, 0),
    "moxletalba": (0x40, 0x49, 128, False, 0),
    "moxletgaldo": (0x20, 0x29, 128, False, 0),
    "moxletbrenn": (0x90, 0x99, 256, False, 0),
    "moxletquent": (0x74, 0x79, 0, True, 128),
    "moxletquent_1": (0x70, 0x79, 0, True, 128),
    "moxletkorva": (0x82, 0x89, 0, True, 256),
    "moxletkorva_1": (0x80, 0x89, 0, True, 256),
}


def classic_send(chip, obj, eee):
    """What a classic chip receives: the page count byte (or none), the
    program bytes and the data bytes, in the order they arrive."""
    _, _, size, ascending, data = CLASSIC[chip]
    if size:
        block = list(obj[:size])
        return [], (block if ascending else block[::-1]), list(eee[:data])
    sent = bytearray(obj[:2048])
    sent[0] = 0x82
    pages = 1
    for p in range(1, 8):
        if any(sent[256 * p:256 * p + 256]):
            pages = p + 1
    prog = []
    for p in range(pages - 1, -1, -1):
        prog += list(sent[256 * p:256 * p + 256])
    return [pages], prog, list(eee[:data])


def built_chips(family=None):
    """The built deliverables (of one family) in table order, each with its
    entry of CHIPS, or None where it has none (the caller fails it)."""
    return [(name, CHIPS.get(name)) for name in moxlet_targets.built(TABLE, family)]


class Run:
    def __init__(self, code, out, errs, log, seconds, sim_out):
        self.code, self.out, self.err, self.log = code, out, errs, log
        self.seconds, self.sim_out = seconds, sim_out

    def session(self, i=0):
        return self.log["sessions"][i]

    def rx(self, i=0, role=None):
        s = self.session(i)["rx"]
        return [b for r, _, b in s if role is None or r == role]

    def roles(self, i=0):
        return [r for r, _, _ in self.session(i)["rx"]]


def _readline(stream, timeout):
    ready, _, _ = select.select([stream], [], [], timeout)
    return stream.readline() if ready else ""


def _read_until(proc, text, timeout):
    """Reads the compiler's output until `text` has appeared (or the time is
    up), so that Enter goes only once the display has shown it."""
    got = b""
    end = time.monotonic() + timeout
    fd = proc.stdout.fileno()
    while text.encode("latin-1") not in got and time.monotonic() < end:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            got += chunk
    return got


def run(command, sim_args=(), enter_after_sent=False, stdin_closed=True,
        signal_after=None, timeout=30, source=None, enter_when=None,
        signal_when=None, user=None):
    """command: list, with "{port}" where the slave path goes and "{src}"
    where the path of `source` (a program text, "{port}" replaced) goes.
    enter_when: with enter_after_sent, the output after which Enter is sent
    (else a second after the simulator's last write).
    signal_when: (signal, text): the signal goes once the output holds text.
    user: run the command as this user id (and its group id)."""
    with tempfile.TemporaryDirectory() as tmp:
        log_path = os.path.join(tmp, "sim.json")
        sim = subprocess.Popen([SIM, "--log", log_path, *sim_args],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        try:
            port = _readline(sim.stdout, 10).strip()
            src = os.path.join(tmp, "prog.bas")
            if source is not None:
                with open(src, "w") as f:
                    f.write(source.replace("{port}", port))
            argv = [a.replace("{port}", port).replace("{src}", src) for a in command]
            want_stdin = enter_after_sent or not stdin_closed
            start = time.monotonic()
            ids = {} if user is None else {"user": user, "group": user, "extra_groups": []}
            proc = subprocess.Popen(argv, stdin=subprocess.PIPE if want_stdin else subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, cwd=tmp, **ids)
            sim_out = ""
            early = b""
            if enter_after_sent:
                line = _readline(sim.stdout, timeout)
                sim_out += line
                if enter_when is not None:
                    early = _read_until(proc, enter_when, min(timeout, 10))
                else:
                    time.sleep(1.0)  # let the display take the last frame
                proc.stdin.write(b"\n")
                proc.stdin.flush()
            if signal_when is not None:
                early += _read_until(proc, signal_when[1], min(timeout, 10))
                time.sleep(0.2)
                proc.send_signal(signal_when[0])
            if signal_after is not None:
                time.sleep(signal_after[1])
                proc.send_signal(signal_after[0])
            try:
                out, errs = proc.communicate(timeout=timeout)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.communicate()
                raise
            seconds = time.monotonic() - start
        finally:
            if sim.poll() is None:
                sim.stdin.close()
                sim.wait(timeout=10)
            sim.stdout.close()
        with open(log_path) as f:
            log = json.load(f)
        return Run(proc.returncode, (early + out).decode("latin-1"), errs.decode("latin-1"),
                   log, seconds, sim_out)


def expected_program(obj, pages):
    """What the chip receives of a tasking program: the highest page first,
    each page in ascending byte order."""
    sent = []
    for p in range(pages, -1, -1):
        sent += list(obj[512 * p:512 * p + 512])
    return sent


def highest_page(obj, last_counted):
    top = 0
    for p in range(1, last_counted + 1):
        if any(obj[512 * p:512 * p + 512]):
            top = p
    return top


def byte_image_as_sent(obj, second):
    """An extended image as the chip holds it: the first generation's own
    bytes 0 and 2048 marked."""
    img = bytearray(obj)
    if not second:
        img[0] = img[2048] = RESERVED_MARK
    return img


def byte_pages(img, count):
    """The program pages of an extended image as the chip receives them:
    the highest first, each in ascending byte order."""
    sent = []
    for p in range(count - 1, -1, -1):
        sent += list(img[256 * p:256 * p + 256])
    return sent


def byte_page_count(img, second):
    """Pages 0 up to the last of pages 1-14 with program bytes (the reserved
    byte's mark is none)."""
    count = 1
    for p in range(1, 15):
        page = [b for i, b in enumerate(img[256 * p:256 * p + 256]) if second or 256 * p + i != 2048]
        if any(page):
            count = p + 1
    return count
