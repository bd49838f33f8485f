"""Files a compiler cannot use: a source that is no readable regular file
stops the run before anything is created or sent; a side file that cannot
be created or written is reported on the console and in the report file,
and the working copy is gone."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import BIN, CHIPS, TABLE, run  # noqa: E402

SOURCE = "b0 = 1\n"
NOBODY = 65534


def listing(d):
    return sorted(os.listdir(d))


def runs_as_nobody(path):
    """Whether user nobody can run the compiler at path (as root, to make a
    file that permission bits keep it from reading)."""
    p = subprocess.run([path, "-h"], stdin=subprocess.DEVNULL, capture_output=True,
                       user=NOBODY, group=NOBODY, extra_groups=[], timeout=10)
    return p.returncode == 0


class Sources(unittest.TestCase):
    def refused(self, make, user=None):
        """make(dir) makes the source in dir and returns its file name."""
        with tempfile.TemporaryDirectory() as d:
            os.chmod(d, 0o777)  # so that only the source itself stands in the way
            name = make(d)
            before = listing(d)
            path = os.path.join(d, name)
            r = run([os.path.join(BIN, "moxletjasko"), "-c{port}", path], ["--firmware", "DA"],
                    timeout=10, user=user)
            self.assertEqual(r.code, 1, r.out + r.err)
            self.assertEqual(r.err, "Can't open BASIC source file '%s'!\n" % path)
            self.assertEqual(listing(d), before)  # no report, no working copy
            self.assertEqual(r.log["sessions"], [])  # the port was never opened

    def test_directory(self):
        def make(d):
            os.mkdir(os.path.join(d, "prog.bas"))
            return "prog.bas"
        self.refused(make)

    def test_fifo(self):
        def make(d):
            os.mkfifo(os.path.join(d, "prog.bas"))
            return "prog.bas"
        self.refused(make)

    def test_unreadable_file(self):
        def make(d):
            p = os.path.join(d, "prog.bas")
            with open(p, "w") as f:
                f.write(SOURCE)
            os.chmod(p, 0)
            return "prog.bas"
        compiler = os.path.join(BIN, "moxletjasko")
        if os.geteuid() != 0:
            self.refused(make)
        elif runs_as_nobody(compiler):
            # Permission bits do not stop root: read it as nobody.
            self.refused(make, user=NOBODY)
        else:
            self.skipTest("running as root, and user nobody cannot run %s" % compiler)


def compile_in(d, *args, deliverable="moxletjasko"):
    with open(os.path.join(d, "prog.bas"), "w") as f:
        f.write(SOURCE)
    return subprocess.run([os.path.join(BIN, deliverable), *args, "prog.bas"], cwd=d,
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=20)


def report(d):
    with open(os.path.join(d, "prog.err"), "rb") as f:
        return f.read().decode("latin-1")


class SideFiles(unittest.TestCase):
    def test_side_file_that_cannot_be_created(self):
        # A directory in the file's place: no one can create the file.
        cases = [("-a", ".asm", "Can't open simulation file !"),
                 ("-l", ".lst", "Can't open list file !"),
                 ("-o", ".obj", "Can't open object file !"),
                 ("-o", ".eee", "Can't open data eeprom file !")]
        for chip in CHIPS:
            for switch, ext, message in cases:
                with self.subTest(chip=chip, switch=switch, ext=ext), tempfile.TemporaryDirectory() as d:
                    os.mkdir(os.path.join(d, "prog" + ext))
                    p = compile_in(d, "-s", switch, deliverable=chip)
                    if ext == ".eee" and chip in TABLE and TABLE[chip]["eee_bytes"] == 0:
                        # a chip without a data memory writes no data file
                        self.assertEqual(p.returncode, 0, p.stderr)
                        self.assertTrue(os.path.isdir(os.path.join(d, "prog.eee")))
                        continue
                    self.assertEqual(p.returncode, 1)
                    # reported at line 1, column 0, under the first line
                    self.assertTrue(p.stderr.decode().endswith(
                        "b0 = 1\n^\nline# 1, col# 0\n\nError: %s\n" % message), p.stderr)
                    self.assertEqual(report(d), "b0 = 1\n^\nline# 1, col# 0 Error: %s\n" % message)
                    self.assertNotIn("prog.ba~", listing(d))

    @unittest.skipUnless(os.path.exists("/dev/full"), "no /dev/full")
    def test_side_file_that_cannot_be_written(self):
        cases = [("-a", ".asm", "Can't write to simulation file !"),
                 ("-l", ".lst", "Can't write to list file !"),
                 ("-o", ".obj", "Can't write to object file !"),
                 ("-o", ".eee", "Can't write to eeprom file !")]
        for switch, ext, message in cases:
            with self.subTest(switch=switch, ext=ext), tempfile.TemporaryDirectory() as d:
                os.symlink("/dev/full", os.path.join(d, "prog" + ext))
                p = compile_in(d, "-s", switch)
                self.assertEqual(p.returncode, 1)
                self.assertTrue(p.stderr.decode().endswith("line# 0 col# 0 \n\nError: %s\n" % message),
                                p.stderr)
                self.assertEqual(report(d), "line# 0 col# 0 Error: %s\n" % message)
                self.assertNotIn("prog.ba~", listing(d))
                self.assertNotIn("Compiled successfully.", p.stdout.decode())

    def test_report_file_that_cannot_be_created(self):
        # The message ends its line, so that the shell prompt starts a new one.
        with tempfile.TemporaryDirectory() as d:
            os.mkdir(os.path.join(d, "prog.err"))
            p = compile_in(d, "-s")
            self.assertEqual(p.returncode, 1)
            self.assertEqual(p.stderr.decode(), "Can't create log file  prog.bas!\n")
            self.assertEqual(listing(d), ["prog.bas", "prog.err"])


class Repository(unittest.TestCase):
    def test_no_generated_files_are_kept(self):
        top = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        try:
            p = subprocess.run(["git", "-C", top, "ls-files"], capture_output=True, text=True, timeout=30)
        except FileNotFoundError:
            p = None
        if p is None or p.returncode != 0:
            self.skipTest("not a git checkout")
        generated = (".err", ".ba~", ".asm", ".obj", ".eee", ".lst")
        kept = [f for f in p.stdout.split("\n") if f.endswith(generated)]
        self.assertEqual(kept, [])


if __name__ == "__main__":
    unittest.main()
