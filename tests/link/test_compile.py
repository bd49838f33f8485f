"""The compilers themselves, compiling small programs and downloading them
into the simulated chip: what is sent is compared with the .obj and .eee
files of the same run."""
import os
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import (BIN, CLASSIC, SECOND_GENERATION, built_chips, byte_image_as_sent,  # noqa: E402
                      byte_page_count, byte_pages, classic_send, expected_program, highest_page, run)

PROGRAM = "b0 = 5\nb1 = 200\nstart:\nw3 = 1234\nb2 = b0\n"


def frame(seed):
    return [0x5A] + [(seed + 37 * j) % 256 for j in range(39)]


def hexes(bs):
    return ",".join("%02X" % b for b in bs)


class Source:
    def __init__(self, text=PROGRAM):
        self.dir = tempfile.mkdtemp()
        self.path = os.path.join(self.dir, "prog.bas")
        with open(self.path, "w") as f:
            f.write(text)

    def read(self, ext, size=None):
        with open(os.path.join(self.dir, "prog" + ext), "rb") as f:
            return f.read()


def compiler(chip, *args):
    return [os.path.join(BIN, chip), *args]


class CompileAndDownload(unittest.TestCase):
    def test_each_chip_sends_its_images(self):
        for chip, link in built_chips():
            with self.subTest(chip=chip):
                self.assertIsNotNone(link, "no link expectations")
                firm, name, download = link
                src = Source()
                sim = ["--firmware", "%02X" % firm]
                if chip in CLASSIC:
                    sim += ["--chip", chip]
                elif isinstance(download, str):
                    sim += ["--chip", download]
                elif not download:
                    sim += ["--no-pagecount"]
                r = run(compiler(chip, "-o", "-c{port}", src.path), sim)
                self.assertEqual(r.code, 0, r.err)
                obj = src.read(".obj")
                if chip in CLASSIC:
                    # a chip without a data memory writes no data file
                    data = CLASSIC[chip][4]
                    eee = src.read(".eee") if data else bytes(256)
                    pages, prog, sent_data = classic_send(chip, obj, eee)
                    self.assertEqual(r.rx(role="cmd") + r.rx(role="pages"), [0xAA] + pages)
                    self.assertEqual(r.rx(role="prog"), prog)
                    self.assertEqual(r.rx(role="data"), sent_data)
                    self.assertEqual("\nDownloading data.\n" in r.out, data > 0)
                elif isinstance(download, str):
                    eee = src.read(".eee")
                    second = chip in SECOND_GENERATION
                    img = byte_image_as_sent(obj, second)
                    count = byte_page_count(img, second)
                    self.assertEqual(r.rx(role="cmd") + r.rx(role="slot") + r.rx(role="pages"),
                                     [0xAA] + ([0] if second else []) + [count])
                    self.assertEqual(r.rx(role="prog"), byte_pages(img, count))
                    self.assertEqual(r.rx(role="table"), list(img[3840:4096]))
                    self.assertEqual(r.rx(role="data"), list(eee[:256]))
                    self.assertIn("\nDownloading program/table.\n", r.out)
                    self.assertIn("\nDownloading data.\n", r.out)
                elif download:
                    eee = src.read(".eee")
                    pages = highest_page(obj, 7 if chip != "moxletcallo" else 3)
                    self.assertEqual(r.rx(role="cmd") + r.rx(role="pages"), [0xAA, pages])
                    self.assertEqual(r.rx(role="prog"), expected_program(obj, pages))
                    self.assertEqual(r.rx(role="data"), list(eee[:256]))
                    self.assertIn("\nDownloading data.\n", r.out)
                else:
                    eee = src.read(".eee")
                    self.assertEqual(r.rx(role="cmd"), [0xAA])
                    self.assertEqual(r.rx(role="prog"), list(reversed(eee[:256])))
                    self.assertNotIn("Downloading data.", r.out)
                self.assertTrue(any(obj), "the program left no image")
                self.assertEqual(r.rx(role="close"), [ord("i")])
                self.assertEqual(r.roles().count("extra") + r.roles().count("early"), 0)
                self.assertIn("Compiled successfully.\nMemory used = ", r.out)
                self.assertRegex(r.out, r"\nSearching for hardware on /dev/pts/[0-9]+\.\nDownloading program\.\n")
                self.assertTrue(r.out.endswith("\nPASS - programmed %s v%X.%X successfully.\n"
                                               % (name, firm >> 4, firm & 15)), r.out)
                self.assertEqual(src.read(".err"), b"")
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_pass_line_in_report_and_no_data(self):
        src = Source("#no_data\n" + PROGRAM)
        r = run(compiler("moxletmirro", "-p", "-c{port}", src.path), ["--firmware", "8C"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="data") + r.rx(role="close"), [])
        self.assertEqual(len(r.rx(role="prog")), 512)
        self.assertRegex(src.read(".err").decode(),
                         r"^PASS - programmed MOXLET-MIRRO v8\.C successfully\.\n"
                         r"PASS - Compiled successfully\.\nMemory used = [0-9]+ out of 2048 bytes\.\n$")

    def test_jasko_without_plus(self):
        src = Source()
        r = run(compiler("moxletjasko", "-c{port}", src.path), ["--firmware", "2B"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="pages"), [0])
        self.assertIn("PASS - programmed MOXLET-JASKO v2.B successfully.", r.out)

    def test_com_directive_names_the_port(self):
        r = run(compiler("moxletfrosk", "-c/nonexistent/tty", "{src}"), ["--firmware", "6D"],
                source="#com {port}\n" + PROGRAM)
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(len(r.rx(role="prog")), 512)


class FirmwareQuery(unittest.TestCase):
    def test_query_on_each_chip(self):
        for chip, link in built_chips():
            with self.subTest(chip=chip):
                self.assertIsNotNone(link, "no link expectations")
                firm, name, download = link
                r = run(compiler(chip, "-f", "-c{port}", Source().path), ["--firmware", "%02X" % firm])
                self.assertEqual(r.code, 0, r.err)
                self.assertNotIn("Compiled successfully.", r.out)
                line = "\nFirmware %s v%X.%X\n" if chip in CLASSIC else "\nPASS - firmware %s v%X.%X\n"
                self.assertTrue(r.out.endswith(line % (name, firm >> 4, firm & 15)), r.out)
                # the extended chips are asked with "d"; the others get nothing
                self.assertEqual(r.rx(), [ord("d")] if isinstance(download, str) else [])

    def test_query_with_pass_switch_reports_only_the_firmware(self):
        src = Source()
        r = run(compiler("moxletfrosk", "-f", "-p", "-c{port}", src.path), ["--firmware", "6B"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(src.read(".err"), b"PASS - firmware MOXLET-FROSK v6.B\n")

    def test_simulation_start_on_each_chip(self):
        # -g is a switch of the tasking compilers
        for chip, link in built_chips("tasking"):
            with self.subTest(chip=chip):
                self.assertIsNotNone(link, "no link expectations")
                firm, _, _ = link
                r = run(compiler(chip, "-g", "-c{port}", Source().path), ["--firmware", "%02X" % firm])
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(), [0xA9])


class Failures(unittest.TestCase):
    def test_failures_reach_the_report_file(self):
        cases = [
            ("moxletjasko", ["--firmware", "4A"], "Incorrect hardware connected - MOXLET-CALLO v4.A\n"),
            ("moxletfrosk", ["--firmware", "6A", "--wrong-echo", "0"], None),
            ("moxletcallo", ["--no-firmware"], "Hardware not found on {port}!\n"),
        ]
        for chip, sim, message in cases:
            with self.subTest(chip=chip, sim=sim):
                src = Source()
                r = run(compiler(chip, "-o", "-c{port}", src.path), sim)
                self.assertEqual(r.code, 1)
                port = r.out.split("Searching for hardware on ")[1].split(".\n")[0]
                if message is None:
                    obj = src.read(".obj")
                    message = ("\nVerification error - 0x%02X transmitted but 0x%02X received at byte 0\n"
                               % (obj[0], obj[0] ^ 0xFF))
                message = message.replace("{port}", port)
                self.assertTrue(r.err.endswith("\n\nError: " + message + "\n"), r.err)
                self.assertEqual(src.read(".err").decode(), "line# 0 col# 0 Error: " + message + "\n")
                self.assertNotIn("PASS", r.out)
                self.assertEqual(r.rx(role="close"), [])
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_unopenable_port(self):
        src = Source()
        r = run(compiler("moxletjasko", "-c/nonexistent/tty", src.path))
        self.assertEqual(r.code, 1)
        self.assertEqual(src.read(".err").decode(), "line# 0 col# 0 Error: Can't open port /nonexistent/tty.\n"
                         " (err=2: No such file or directory)\n")
        self.assertIn("Error: Can't open port /nonexistent/tty.\n", r.err)
        for switch in ("-d", "-t"):
            r = run(compiler("moxletjasko", "-s", switch, "-c/nonexistent/tty", src.path))
            self.assertEqual(r.code, 0)
            self.assertTrue(r.err.endswith("Can't open port /nonexistent/tty\n"), r.err)


class Displays(unittest.TestCase):
    def test_debug_after_download_and_after_syntax_check(self):
        f = frame(77)
        want = "  " + "".join("%03i " % f[1 + 8 + v] for v in range(14)) + "\r"
        for args, sim in [(["-d"], ["--firmware", "DA"]), (["-s", "-d"], ["--downloads", "0"])]:
            with self.subTest(args=args):
                r = run(compiler("moxletjasko", *args, "-c{port}", Source().path),
                        sim + ["--display-baud", "9600", "--send", hexes(f[:10]), "--send", hexes(f[10:])],
                        enter_after_sent=True, enter_when=want)
                self.assertEqual(r.code, 0, r.err)
                self.assertIn("\nDebug Display - Press <Enter> to exit...\n\n", r.out)
                self.assertEqual(r.out.count(want), 1, r.out)

    def test_terminal_hex(self):
        r = run(compiler("moxletdunmo", "-s", "-th", "-c{port}", Source().path),
                ["--downloads", "0", "--send", "48,69,FE"], enter_after_sent=True, enter_when="48 69 fe ")
        self.assertEqual(r.code, 0, r.err)
        self.assertIn("\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n48 69 fe \n", r.out)


class Interrupts(unittest.TestCase):
    """Ctrl-C while the link is busy: the port gets its settings back, the
    console line is ended, the report file says what did not complete, and
    the run ends with code 1."""

    def interrupted(self, r, src, message):
        self.assertEqual(r.code, 1, r.out + r.err)
        self.assertLess(r.seconds, 5)  # no time-out waited out
        self.assertTrue(r.out.endswith("\n"), r.out)
        self.assertTrue(r.err.endswith("line# 0 col# 0 \n\nError: %s\n" % message), r.err)
        self.assertTrue(src.read(".err").decode().endswith("line# 0 col# 0 Error: %s\n" % message),
                        src.read(".err"))
        self.assertNotIn("PASS", r.out)
        for s in r.log["sessions"]:
            self.assertEqual(s["closed"], r.log["initial"])

    def test_during_the_handshake(self):
        for switches, message in (([], "Interrupted - download not completed!"),
                                  (["-f"], "Interrupted - firmware check not completed!")):
            with self.subTest(switches=switches):
                src = Source()
                r = run(compiler("moxletjasko", *switches, "-c{port}", src.path), ["--silent"],
                        signal_when=(signal.SIGINT, "Searching for hardware on "))
                self.interrupted(r, src, message)
                self.assertEqual(src.read(".err").decode(), "line# 0 col# 0 Error: %s\n" % message)
                self.assertEqual(r.rx(), [])

    def test_in_the_middle_of_the_program(self):
        # 300 maths commands of 21 bits fill two pages; the chip stops
        # echoing at byte 600 (in the second page sent), so the signal finds
        # the compiler waiting there.
        src = Source("b0 = b0 + 1\n" * 300)
        r = run(compiler("moxletfrosk", "-c{port}", src.path),
                ["--firmware", "6A", "--silent-from", "600"],
                signal_when=(signal.SIGINT, "Downloading program.\n" + "." * 9))
        self.interrupted(r, src, "Interrupted - download not completed!")
        self.assertRegex(r.out, r"\nDownloading program\.\n\.+\n$")
        self.assertEqual(r.rx(role="cmd") + r.rx(role="pages"), [0xAA, 1])
        self.assertTrue(512 < len(r.rx(role="prog")) <= 601, len(r.rx(role="prog")))
        self.assertEqual(r.rx(role="data") + r.rx(role="close"), [])

    def test_in_a_display(self):
        f = frame(5)
        shown = "  " + "".join("%03i " % f[1 + 8 + v] for v in range(14)) + "\r"
        cases = [("-d", ["--display-baud", "9600", "--send", hexes(f)], shown,
                  "Interrupted - debug display closed!"),
                 ("-t", ["--send", "41,42"], "AB", "Interrupted - terminal closed!")]
        for switch, sim, text, message in cases:
            with self.subTest(switch=switch):
                src = Source()
                r = run(compiler("moxletcallo", "-s", "-p", switch, "-c{port}", src.path),
                        ["--downloads", "0"] + sim, stdin_closed=False,
                        signal_when=(signal.SIGINT, text))
                self.interrupted(r, src, message)
                # the compile's own report stays, the interruption follows it
                self.assertRegex(src.read(".err").decode(),
                                 r"^PASS - Compiled successfully\.\nMemory used = [0-9]+ out of 2048 bytes\.\n"
                                 r"line# 0 col# 0 Error: " + message + "\n$")


if __name__ == "__main__":
    unittest.main()
