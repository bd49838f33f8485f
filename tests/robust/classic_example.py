#!/usr/bin/env python3
"""examples/servo_knob.bas compiles on the classic chips it suits and stops
on the others at the first statement they lack."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import moxlet_targets  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
TABLE = moxlet_targets.load(BIN)
EXAMPLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "servo_knob.bas")

SUITS = ["moxleteppil", "moxletquent", "moxletquent_1", "moxletkorva", "moxletkorva_1", "moxletpravi",
         "moxlethesta", "moxletillor", "moxletbrenn"]
REFUSED = {
    "moxletlunde": "line# 14, col# 22 Error: 'Servopos' command not supported in LUNDE mode!",
    "moxletoskel": "line# 10, col# 29 Error: Interrupt command not supported by this chip!",
    "moxletalba": "line# 9, col# 17 Error: 'Servo' command not supported by this chip!",
    "moxletgaldo": "line# 9, col# 17 Error: 'Servo' command not supported by this chip!",
}

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    src = os.path.join(tmp, "servo_knob.bas")
    shutil.copy(EXAMPLE, src)
    for deliv in moxlet_targets.built(TABLE, "classic"):
        p = subprocess.run([os.path.join(BIN, deliv), "-s", "-o", "servo_knob.bas"], cwd=tmp,
                           capture_output=True, stdin=subprocess.DEVNULL, timeout=20)
        if deliv in SUITS:
            if p.returncode != 0:
                failures += 1
                print(f"FAIL {deliv}: exit {p.returncode}\n{p.stdout.decode(errors='replace')[-400:]}")
            continue
        try:
            with open(os.path.join(tmp, "servo_knob.err")) as f:
                err = f.read()
        except OSError:
            err = ""
        if p.returncode != 1 or REFUSED[deliv] not in err:
            failures += 1
            print(f"FAIL {deliv}: exit {p.returncode}, expected {REFUSED[deliv]!r} in\n{err}")
print("failures:", failures)
sys.exit(1 if failures else 0)
