#!/usr/bin/env python3
"""Compiles the extended family's example programs on the chips they suit
(in a scratch directory, so the side files stay out of the source tree)
and checks the statements that make the example: the pwm pin each chip
chooses, the interrupt and the button."""
import os
import shutil
import subprocess
import sys
import tempfile

BIN = sys.argv[1]
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")

# example, deliverable, lines its simulation text must hold
ROWS = [
    ("button_pwm.bas", "moxletsalvi", ["\tpwmout\t10\t99\t0", "\tsetint\t8\t8\t2", "\tbutton\t11\t1\t200\t100\t",
                                       "\tpwmouta\t2\tW2"]),
    ("button_pwm.bas", "moxletnolst", ["\tpwmout\t13\t99\t0", "\tsetint\t8\t8\t2", "\tbutton\t11\t1\t200\t100\t",
                                       "\tpwmouta\t2\tW2"]),
]

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    for example, deliv, lines in ROWS:
        src = os.path.join(tmp, example)
        shutil.copy(os.path.join(EXAMPLES, example), src)
        p = subprocess.run([os.path.join(BIN, deliv), "-s", "-a", src], capture_output=True, text=True,
                           stdin=subprocess.DEVNULL, timeout=20)
        label = f"{example} [{deliv}]"
        if p.returncode != 0 or "Compiled successfully." not in p.stdout:
            failures += 1
            print(f"FAIL {label}: exit {p.returncode}\n{(p.stdout + p.stderr)[-600:]}")
            continue
        with open(os.path.splitext(src)[0] + ".asm") as f:
            asm = f.read()
        for want in lines:
            if want not in asm:
                failures += 1
                print(f"FAIL {label}: no {want!r} in the simulation text")
print(f"{len(ROWS) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
