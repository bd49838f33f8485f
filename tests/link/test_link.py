"""Download link, firmware query and displays, driven through the link
harness (the compiler's steps after the compile, on images from files)
against the simulated chip."""
import os
import signal
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import CHIPS, HARNESS, READY, expected_program, highest_page, run  # noqa: E402


def image(fill):
    """A 4096-byte stored-form image with the given {index: byte}."""
    obj = bytearray(4096)
    for i, b in fill.items():
        obj[i] = b
    return obj


class Images:
    def __init__(self, obj, eee=None):
        self.dir = tempfile.mkdtemp()
        self.obj = os.path.join(self.dir, "p.obj")
        self.eee = os.path.join(self.dir, "p.eee")
        self.obj_bytes = bytes(obj)
        self.eee_bytes = bytes(eee if eee is not None else bytearray(512))
        open(self.obj, "wb").write(self.obj_bytes)
        open(self.eee, "wb").write(self.eee_bytes)

    def args(self):
        return ["--obj", self.obj, "--eee", self.eee]


def harness(chip, *args):
    return [HARNESS, chip, "-c{port}", *args]


class Download(unittest.TestCase):
    # deliverable: bytes placed in the stored image, highest page sent
    CASES = {
        "moxletjasko": ({0: 0x12, 1: 0x3C, 700: 0x80, 4 * 512 + 3: 0xAA}, 4),
        "moxletfrosk": ({0: 1, 6 * 512 + 100: 0x77}, 6),        # table page
        "moxletmirro": ({0: 0xFF, 511: 0x01}, 0),
        "moxletcallo": ({0: 1, 2 * 512: 2, 5 * 512: 3, 6 * 512: 4}, 2),  # 5-7 cleared
    }

    def test_bytes_in_order_per_chip(self):
        for chip, (fill, pages) in self.CASES.items():
            with self.subTest(chip=chip):
                firm, name, _ = CHIPS[chip]
                eee = bytearray(512)
                eee[0], eee[1], eee[255] = 0x05, 0xC8, 0x99
                im = Images(image(fill), eee)
                r = run(harness(chip, *im.args()), ["--firmware", "%02X" % firm])
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(pages, highest_page(im.obj_bytes, 7 if chip != "moxletcallo" else 3))
                sent = r.session()["rx"]
                self.assertEqual([b for _, _, b in sent[:2]], [0xAA, pages])
                self.assertEqual(r.rx(role="prog"), expected_program(im.obj_bytes, pages))
                self.assertEqual(r.rx(role="data"), list(im.eee_bytes[:256]))
                self.assertEqual(r.rx(role="close"), [ord("i")])
                self.assertEqual(r.roles().count("extra"), 0)
                lines = r.out.splitlines()
                self.assertRegex(r.out, r"\nSearching for hardware on /dev/pts/[0-9]+\.\n")
                self.assertIn("Downloading program.", lines)
                self.assertIn("Downloading data.", lines)
                self.assertTrue(r.out.endswith("\nPASS - programmed %s v%X.%X successfully.\n"
                                               % (name, firm >> 4, firm & 15)), r.out)
                # the port's own settings are back after the close
                self.assertEqual(r.session()["closed"], r.log["initial"])
                raw = r.session()["raw"]
                self.assertEqual((raw["lflag"], raw["iflag"], raw["oflag"], raw["speed"], raw["vmin"]),
                                 (0, 0, 0, 4800, 0))

    def test_dunmo_sends_its_shared_memory(self):
        eee = bytearray(512)
        eee[0], eee[200], eee[255], eee[300] = 0x11, 0x22, 0x33, 0x44
        im = Images(image({0: 0x33}), eee)
        r = run(harness("moxletdunmo", *im.args()), ["--firmware", "1C", "--no-pagecount"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="cmd"), [0xAA])
        # byte 255 first, byte 0 last, then the closing byte; no data transfer
        self.assertEqual(r.rx(role="prog"), list(reversed(eee[:256])))
        self.assertEqual(r.rx(role="close"), [ord("i")])
        self.assertNotIn("Downloading data.", r.out)

    def test_no_data_sends_neither_data_nor_closing_byte(self):
        im = Images(image({0: 1}))
        r = run(harness("moxletfrosk", "--no-data", *im.args()), ["--firmware", "6A"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.roles(), ["cmd", "pages"] + ["prog"] * 512)
        self.assertNotIn("Downloading data.", r.out)

    def test_memory_used_counts_14_bits_per_used_word(self):
        # ten words with a nonzero byte (one with both bytes set): 10 * 14 / 8
        fill = {2 * w: 1 for w in range(9)}
        fill.update({100: 1, 101: 1})
        im = Images(image(fill))
        r = run(harness("moxletmirro", "-s", *im.args()))
        self.assertIn("Memory used = 17 out of 2048 bytes.", r.out)

    def test_progress_dots_and_report_line(self):
        im = Images(image({0: 1}))
        with tempfile.TemporaryDirectory() as d:
            rep = os.path.join(d, "p.err")
            r = run(harness("moxletmirro", "-p", "--report", rep, *im.args()), ["--firmware", "8A"])
            self.assertEqual(open(rep).read(), "PASS - programmed MOXLET-MIRRO v8.A successfully.\n")
        # 512 bytes: a dot each 31 bytes, 17 in all; 256 bytes: each 15, 17
        self.assertIn("Downloading program.\n" + "." * 17 + "\n", r.out)
        self.assertIn("Downloading data.\n" + "." * 17 + "\n", r.out)


class Jasko(unittest.TestCase):
    def test_without_plus_caps_pages_and_folds_data(self):
        obj = image({0: 1, 4 * 512 + 8: 0x5A})  # reaches page 4
        eee = bytearray(512)
        eee[3] = 0x55            # user data, below the fold
        eee[256 + 10] = 0x99     # program bytes kept in data memory
        eee[256 + 44] = 0x42
        im = Images(obj, eee)
        r = run(harness("moxletjasko", "--next", "16000", *im.args()), ["--firmware", "2C"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="pages"), [3])
        self.assertEqual(r.rx(role="prog"), expected_program(obj, 3))
        want = bytearray(256)
        want[3], want[10], want[44] = 0x55, 0x99, 0x42
        self.assertEqual(r.rx(role="data"), list(want))
        self.assertIn("PASS - programmed MOXLET-JASKO v2.C successfully.", r.out)

    def test_without_plus_refusals(self):
        eee_clash = bytearray(512)
        eee_clash[20], eee_clash[256 + 10] = 1, 5
        cases = [
            (["--next", "16392"], None, "Data EEPROM memory location already used!\n"),
            (["--task", "32"], None, "Start error - only tasks 0-3 are supported!\n"),
            (["--task", "128"], None, "Start error - only tasks 0-3 are supported!\n"),
            (["--jaskoplus", "1"], None, "JASKO+ only commands cannot be used on older JASKO parts!\n"),
            ([], eee_clash, "Data EEPROM memory location already used! (Byte 20) \n"),
        ]
        for args, eee, message in cases:
            with self.subTest(message=message, args=args):
                im = Images(image({0: 1}), eee)
                r = run(harness("moxletjasko", *args, *im.args()), ["--firmware", "2F"])
                self.assertEqual(r.code, 1)
                self.assertTrue(r.err.endswith("Error: " + message), r.err)
                self.assertEqual(r.roles(), ["cmd", "pages"])  # nothing after the refusal
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_without_plus_boundaries(self):
        # upper-half program bytes from data byte 256 + k on: the fold starts
        # at data byte k - 1 (at 0 for k = 0); a program of 2048 bytes
        # (next 16384) and tasks 0-3 (task byte up to 15) still fit
        def eee(fill):
            e = bytearray(512)
            for i, b in fill.items():
                e[i] = b
            return e
        refused = [
            ([], eee({9: 1, 256 + 10: 5}), "Data EEPROM memory location already used! (Byte 9) "),
            ([], eee({0: 1, 256: 7}), "Data EEPROM memory location already used! (Byte 0) "),
            (["--next", "16385"], None, "Data EEPROM memory location already used!"),
            (["--task", "17"], None, "Start error - only tasks 0-3 are supported!"),
        ]
        for args, data, message in refused:
            with self.subTest(message=message, args=args):
                r = run(harness("moxletjasko", *args, *Images(image({0: 1}), data).args()),
                        ["--firmware", "2A"])
                self.assertEqual(r.code, 1)
                self.assertTrue(r.err.endswith("Error: " + message + "\n"), r.err)
                self.assertEqual(r.roles(), ["cmd", "pages"])
        want = bytearray(256)
        want[8], want[10] = 1, 5
        for args, data, sent in [([], eee({8: 1, 256 + 10: 5}), want),
                                 (["--next", "16384", "--task", "15"], None, bytearray(256))]:
            with self.subTest(args=args, accepted=True):
                r = run(harness("moxletjasko", *args, *Images(image({0: 1}), data).args()),
                        ["--firmware", "2F"])
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(role="data"), list(sent))

    def test_plus_accepts_tasks_and_plus_statements(self):
        im = Images(image({0: 1, 4 * 512: 1}))
        r = run(harness("moxletjasko", "--task", "128", "--jaskoplus", "3", "--next", "20000",
                        *im.args()), ["--firmware", "DF"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="pages"), [4])
        self.assertEqual(len(r.rx(role="prog")), 2560)


class Firmware(unittest.TestCase):
    def test_query_names_any_chip_and_sends_nothing(self):
        for firm, name in [(0x4A, "MOXLET-CALLO v4.A"), (0xE3, "UNKNOWN vE.3"),
                           (0xB9, "MOXLET-SALVI (VESKA) vB.9"), (0xDA, "MOXLET-JASKO+ vD.A")]:
            with self.subTest(firm=firm):
                r = run(harness("moxletjasko", "-f"), ["--firmware", "%02X" % firm])
                self.assertEqual(r.code, 0, r.err)
                self.assertTrue(r.out.endswith("\nPASS - firmware %s\n" % name), r.out)
                self.assertEqual(r.rx(), [])
                self.assertNotIn("Compiled successfully.", r.out)

    def test_chip_names(self):
        # each high nibble with low nibbles 9 and 10, where the name may change
        names = ["UNKNOWN", "UNKNOWN", "UNKNOWN", "MOXLET-DUNMO", "MOXLET-GALDO", "MOXLET-JASKO",
                 "MOXLET-OSKEL", "MOXLET-LUNDE", "MOXLET-ALBA", "MOXLET-CALLO",
                 "MOXLET-HESTA", "MOXLET-ILLOR", "MOXLET-PRAVI", "MOXLET-FROSK",
                 "MOXLET-QUENT", "MOXLET-TORVE", "MOXLET-KORVA", "MOXLET-MIRRO",
                 "MOXLET-BRENN", "MOXLET-EPPIL", "MOXLET-RUSKO (URSEL)", "UNKNOWN",
                 "MOXLET-SALVI (VESKA)", "MOXLET-SALVI (VESKA)", "MOXLET-NOLST", "UNKNOWN",
                 "UNKNOWN", "MOXLET-JASKO+", "UNKNOWN", "UNKNOWN", "UNKNOWN", "UNKNOWN"]
        for i, name in enumerate(names):
            high, low = i // 2, 9 + i % 2
            with self.subTest(firm="%X%X" % (high, low)):
                r = run(harness("moxletmirro", "-f"), ["--firmware", "%X%X" % (high, low)])
                self.assertEqual(r.code, 0, r.err)
                self.assertTrue(r.out.endswith("\nPASS - firmware %s v%X.%X\n" % (name, high, low)), r.out)
        r = run(harness("moxletmirro", "-f"), ["--firmware", "10"])
        self.assertTrue(r.out.endswith("\nPASS - firmware UNKNOWN v1.0\n"), r.out)
        r = run(harness("moxletmirro", "-f"), ["--firmware", "BF"])
        self.assertTrue(r.out.endswith("\nPASS - firmware MOXLET-SALVI (VESKA) vB.F\n"), r.out)

    def test_query_pass_line_in_report(self):
        with tempfile.TemporaryDirectory() as d:
            rep = os.path.join(d, "p.err")
            r = run(harness("moxletfrosk", "-f", "-p", "--report", rep), ["--firmware", "6B"])
            self.assertEqual(r.code, 0, r.err)
            self.assertEqual(open(rep).read(), "PASS - firmware MOXLET-FROSK v6.B\n")

    def test_simulation_start(self):
        r = run(harness("moxletcallo", "-g"), ["--firmware", "4C"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(), [0xA9])
        self.assertIn("PASS - firmware MOXLET-CALLO v4.C", r.out)
        r = run(harness("moxletcallo", "-g"), ["--firmware", "2A"])
        self.assertEqual(r.code, 1)
        self.assertTrue(r.err.endswith("Error: Incorrect hardware connected - MOXLET-JASKO v2.A\n\n"), r.err)
        self.assertEqual(r.rx(), [])


class Failures(unittest.TestCase):
    def test_wrong_hardware(self):
        for chip, firm, text in [("moxletjasko", 0x4A, "MOXLET-CALLO v4.A"),
                                 ("moxletjasko", 0x30, "MOXLET-OSKEL v3.0"),
                                 ("moxletdunmo", 0x19, "UNKNOWN v1.9"),
                                 ("moxletmirro", 0x90, "MOXLET-BRENN v9.0")]:
            with self.subTest(chip=chip, firm=firm):
                im = Images(image({0: 1}))
                r = run(harness(chip, *im.args()), ["--firmware", "%02X" % firm])
                self.assertEqual(r.code, 1)
                self.assertTrue(r.err.endswith("Error: Incorrect hardware connected - %s\n\n" % text), r.err)
                self.assertNotIn("Hardware not found", r.err)
                self.assertEqual(r.rx(), [])

    def test_accepted_ranges(self):
        # the edges of each chip's range and the bytes just outside, checked
        # by the simulation-mode start (0xA9 only when accepted)
        cases = {
            "moxletjasko": [(0x29, "MOXLET-GALDO v2.9"), (0x2A, None), (0x2F, None),
                            (0x30, "MOXLET-OSKEL v3.0"), (0xD9, "UNKNOWN vD.9"), (0xDA, None),
                            (0xDF, None), (0xE0, "UNKNOWN vE.0")],
            "moxletfrosk": [(0x69, "MOXLET-PRAVI v6.9"), (0x6A, None), (0x6F, None),
                            (0x70, "MOXLET-QUENT v7.0")],
            "moxletmirro": [(0x89, "MOXLET-KORVA v8.9"), (0x8A, None), (0x8F, None),
                            (0x90, "MOXLET-BRENN v9.0")],
            "moxletcallo": [(0x49, "MOXLET-ALBA v4.9"), (0x4A, None), (0x4F, None),
                            (0x50, "MOXLET-HESTA v5.0")],
            "moxletdunmo": [(0x19, "UNKNOWN v1.9"), (0x1A, None), (0x1F, None),
                            (0x20, "MOXLET-GALDO v2.0")],
        }
        for chip, bytes_ in cases.items():
            for firm, refused in bytes_:
                with self.subTest(chip=chip, firm="%02X" % firm):
                    r = run(harness(chip, "-g"), ["--firmware", "%02X" % firm])
                    if refused is None:
                        self.assertEqual((r.code, r.rx()), (0, [0xA9]), r.err)
                    else:
                        self.assertEqual((r.code, r.rx()), (1, []))
                        self.assertTrue(r.err.endswith(
                            "Error: Incorrect hardware connected - %s\n\n" % refused), r.err)

    def test_wrong_echo(self):
        obj = image({0: 0xAA, 1: 0x01})
        # transfer byte 0 is the program's first byte sent: page 0, byte 0
        cases = [(0, "0xAA transmitted but 0x55 received at byte 0"),
                 (1, "0x01 transmitted but 0xFE received at byte 1"),
                 (512 + 2, "0x00 transmitted but 0xFF received at byte 2")]  # data byte 2
        for k, text in cases:
            with self.subTest(k=k):
                im = Images(obj)
                r = run(harness("moxletfrosk", *im.args()), ["--firmware", "6A", "--wrong-echo", str(k)])
                self.assertEqual(r.code, 1)
                self.assertTrue(r.err.endswith("Error: \nVerification error - %s\n\n" % text), r.err)
                self.assertEqual(len(r.rx(role="prog")) + len(r.rx(role="data")), k + 1)
                self.assertEqual(r.rx(role="close"), [])
                self.assertNotIn("PASS", r.out)
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_hang_up(self):
        im = Images(image({0: 0x12}))
        r = run(harness("moxletfrosk", *im.args()), ["--firmware", "6A", "--hangup-at", "3"])
        self.assertEqual(r.code, 1)
        self.assertIn("Error: \nVerification error - 0x00 transmitted but nothing received at byte 3", r.err)
        self.assertEqual(len(r.rx(role="prog")), 4)
        self.assertLess(r.seconds, 4)

    def test_no_firmware_byte(self):
        im = Images(image({0: 1}))
        r = run(harness("moxletmirro", *im.args()), ["--no-firmware"])
        self.assertEqual(r.code, 1)
        self.assertTrue(r.err.endswith("Error: Hardware not found on %s!\n\n" % r.err.split("on ")[-1].split("!")[0]))
        self.assertIn("Hardware not found on /dev/", r.err)
        self.assertEqual(r.rx(), [])

    def test_noise_and_late_echo_are_tolerated(self):
        im = Images(image({0: 7}))
        r = run(harness("moxletmirro", *im.args()),
                ["--firmware", "8A", "--noise", "12", "--late-echo", "5:1500"])
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(len(r.rx(role="prog")), 512)

    def test_port_that_is_no_terminal_or_missing(self):
        with tempfile.TemporaryDirectory() as d:
            plain = os.path.join(d, "plain%s%n")  # never a format
            open(plain, "w").write("x")
            for port in [plain, os.path.join(d, "missing"), "/dev/null"]:
                with self.subTest(port=port):
                    r = run([HARNESS, "moxletjasko", "-c" + port])
                    self.assertEqual(r.code, 1)
                    self.assertIn("Error: Can't open port %s.\n" % port, r.err)
            self.assertEqual(open(plain).read(), "x")  # nothing written to it

    def test_sigterm_restores_settings(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(sig=sig):
                r = run(harness("moxletjasko"), ["--silent"], signal_after=(sig, 1.0))
                self.assertEqual(r.code, 1)
                self.assertLess(r.seconds, 3)
                self.assertEqual(r.session()["closed"], r.log["initial"])


class Timeouts(unittest.TestCase):
    """Each waits out the 5 to 6 second time-out; CTest runs them apart."""

    def test_no_chip(self):
        r = run(harness("moxletjasko"), ["--silent"])
        self.assertEqual(r.code, 1)
        self.assertIn("Error: Hardware not found on /dev/", r.err)
        self.assertGreaterEqual(r.seconds, 5)
        # the run before the wait counts too; a busy machine adds to it
        self.assertLess(r.seconds, 9)
        self.assertEqual(r.rx(), [])

    def test_silence_during_transfer(self):
        im = Images(image({0: 0x12}))
        r = run(harness("moxletfrosk", *im.args()), ["--firmware", "6A", "--silent-from", "600"])
        self.assertEqual(r.code, 1)
        self.assertIn("Error: \nVerification error - 0x00 transmitted but nothing received at byte 88\n", r.err)
        self.assertEqual(len(r.rx(role="data")), 89)  # nothing after the silent byte
        self.assertGreaterEqual(r.seconds, 5)
        # the run before the wait counts too; a busy machine adds to it
        self.assertLess(r.seconds, 9)


def frame(seed):
    return [0x5A] + [(seed + 37 * j) % 256 for j in range(39)]


def hexes(bs):
    return ",".join("%02X" % b for b in bs)


class Displays(unittest.TestCase):
    def test_debug_modes(self):
        f1, f2 = frame(3), frame(150)
        # noise, a frame split across two writes with the start of another
        # behind its end (dropped), then a whole frame
        writes = [[0x01, 0x02] + f1[:21], f1[21:] + f2[:6], f2]
        sends = sum((["--send", hexes(w)] for w in writes), [])
        for switch, fmt, first, header in [
                ("-d", "%03i ", 8, "  b0  b1  b2"), ("-dh", "%02x  ", 8, "  b0  b1  b2"),
                ("-e", "%03i ", 22, "  b14 b15"), ("-eh", "%02x  ", 22, "  b14 b15")]:
            with self.subTest(switch=switch):
                want = ["  " + "".join(fmt % f[1 + first + v] for v in range(14)) for f in (f1, f2)]
                r = run(harness("moxletjasko", "-s", switch),
                        ["--downloads", "0", "--display-baud", "9600", *sends], enter_after_sent=True,
                        enter_when=want[1] + "\r")
                self.assertEqual(r.code, 0, r.err)
                self.assertIn("\nDebug Display - Press <Enter> to exit...\n\n" + header, r.out)
                self.assertIn("  =======================================================\n", r.out)
                shown = r.out.split("=\n")[-1].split("\r")
                self.assertEqual(shown, want + ["\n"])
                self.assertEqual(r.session()["raw"]["speed"], 9600)
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_terminal_modes(self):
        data = [0x41, 0x0A, 0x00, 0xFF, 0x80, 0x07]
        for switch, want in [("-t", bytes(data).decode("latin-1")),
                             ("-th", "41 0a 00 ff 80 07 "),
                             ("-ti", "065 010 000 255 128 007 ")]:
            with self.subTest(switch=switch):
                r = run(harness("moxletjasko", "-s", switch),
                        ["--downloads", "0", "--send", hexes(data[:3]), "--send", hexes(data[3:])],
                        enter_after_sent=True, enter_when=want)
                self.assertEqual(r.code, 0, r.err)
                self.assertIn("\nTerminal open (4800,n,8,1) - Press <Enter> to exit...\n\n" + want + "\n",
                              r.out)
                self.assertEqual(r.session()["raw"]["speed"], 4800)

    def test_display_after_download(self):
        im = Images(image({0: 9}))
        want = "  " + "".join("%03i " % frame(0)[9 + v] for v in range(14)) + "\r"
        r = run(harness("moxletmirro", "-d", *im.args()),
                ["--firmware", "8A", "--display-baud", "9600", "--send", hexes(frame(0))],
                enter_after_sent=True, enter_when=want)
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(len(r.rx(0, "prog")), 512)
        self.assertIn("PASS - programmed MOXLET-MIRRO", r.out.split("Debug Display")[0])
        self.assertIn(want, r.out)
        self.assertEqual(r.session(1)["closed"], r.log["initial"])

    def test_ended_or_closed_stdin_ends_display(self):
        # at end of file, and with no standard input at all (select fails)
        for wrap in ([], ["sh", "-c", 'exec "$@" <&-', "sh"]):
            for switch in ("-d", "-t"):
                with self.subTest(wrap=wrap, switch=switch):
                    r = run(wrap + harness("moxletjasko", "-s", switch), ["--downloads", "0"])
                    self.assertEqual(r.code, 0, r.err)
                    self.assertLess(r.seconds, 3)

    def test_unopenable_port_still_ends_with_0(self):
        for switch in ("-d", "-t"):
            with self.subTest(switch=switch):
                r = run([HARNESS, "moxletjasko", "-c/nonexistent/tty%s", "-s", switch])
                self.assertEqual(r.code, 0)
                self.assertEqual(r.err, "Can't open port /nonexistent/tty%s\n")


if __name__ == "__main__":
    unittest.main()
