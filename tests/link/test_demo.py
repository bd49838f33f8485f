"""tests/sim/demo.sh, as the README tells a new user to run it: every built
compiler downloads into a simulated chip of its own kind, and a display
started through it stays open until Enter."""
import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import BIN, _read_until  # noqa: E402

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sim", "demo.sh")
PROGRAM = "b0 = 5\nb1 = b0\n"


def compilers():
    return sorted(n for n in os.listdir(BIN)
                  if n.startswith("moxlet") and os.access(os.path.join(BIN, n), os.X_OK))


class Demo(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.dir.name, "prog.bas")
        with open(self.src, "w") as f:
            f.write(PROGRAM)

    def tearDown(self):
        self.dir.cleanup()

    def test_every_compiler_downloads(self):
        for c in compilers():
            with self.subTest(compiler=c):
                p = subprocess.run([DEMO, os.path.join(BIN, c), self.src], stdin=subprocess.DEVNULL,
                                   capture_output=True, text=True, timeout=60)
                self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
                self.assertIn("\nPASS - programmed MOXLET-", p.stdout)
                self.assertRegex(p.stdout, r"simulated chip, session 0: received cmd 1, .*close 1; "
                                           r"port settings restored\n$")

    def test_display_ends_on_enter(self):
        frame_line = "  " + "".join("%03i " % v for v in range(9, 23)) + "\r"
        for switches, shown in ((["-s", "-d"], frame_line), (["-t"], "Hello from the chip\r\n")):
            with self.subTest(switches=switches):
                proc = subprocess.Popen([DEMO, os.path.join(BIN, "moxletjasko"), self.src, *switches],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
                try:
                    out = _read_until(proc, shown, 20).decode("latin-1")
                    self.assertIn(shown, out)
                    time.sleep(0.5)
                    self.assertIsNone(proc.poll(), "the display ended before Enter")
                    proc.stdin.write(b"\n")
                    proc.stdin.flush()
                    rest, _ = proc.communicate(timeout=20)
                finally:
                    if proc.poll() is None:
                        proc.kill()
                        proc.wait()
                self.assertEqual(proc.returncode, 0)
                self.assertIn("port settings restored", rest.decode())


if __name__ == "__main__":
    unittest.main()
