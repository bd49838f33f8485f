"""Download link of the thirteen classic deliverables, driven through the
link harness against the simulated chip: send order, page counts, data
lengths, the closing byte, "#no_data", firmware ranges and their messages,
the firmware query line and the debug frame."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import BIN, CLASSIC, HARNESS, classic_send, run  # noqa: E402

EEPROM = {k: v for k, v in CLASSIC.items() if v[2]}
LONG = {k: v for k, v in CLASSIC.items() if not v[2]}
CHIPS = {**EEPROM, **LONG}
# the chip name of each high nibble for low nibbles 0-9 and 10-15
NAMES = {0x1: ("UNKNOWN", "MOXLET-DUNMO"), 0x2: ("MOXLET-GALDO", "MOXLET-JASKO"), 0x3: ("MOXLET-OSKEL", "MOXLET-LUNDE"),
         0x4: ("MOXLET-ALBA", "MOXLET-CALLO"), 0x5: ("MOXLET-HESTA", "MOXLET-ILLOR"),
         0x6: ("MOXLET-PRAVI", "MOXLET-FROSK"), 0x7: ("MOXLET-QUENT", "MOXLET-TORVE"),
         0x8: ("MOXLET-KORVA", "MOXLET-MIRRO"), 0x9: ("MOXLET-BRENN", "MOXLET-EPPIL"),
         0xA: ("MOXLET-RUSKO (URSEL)", "UNKNOWN")}


def name(firm):
    return "%s v%X.%X" % (NAMES[firm >> 4][1 if firm & 15 > 9 else 0], firm >> 4, firm & 15)


def files(obj, eee):
    d = tempfile.mkdtemp()
    paths = [os.path.join(d, "p.obj"), os.path.join(d, "p.eee")]
    for p, data in zip(paths, (obj, eee)):
        with open(p, "wb") as f:
            f.write(bytes(data))
    return ["--obj", paths[0], "--eee", paths[1]]


def harness(chip, *args):
    return [HARNESS, chip, "-c{port}", *args]


def sim(chip, firm, *more):
    return ["--chip", chip, "--firmware", "%02X" % firm, *more]


def data_image():
    eee = bytearray(256)
    for i in range(256):
        eee[i] = (7 * i + 1) % 256
    return eee


class Download(unittest.TestCase):
    def test_eeprom_send_order_and_closing_byte(self):
        obj = bytearray(2048)
        for i in range(2048):
            obj[i] = (i * 5 + 3) % 256 if i % 3 else 0
        eee = data_image()
        for chip, (lo, _, size, ascending, data) in EEPROM.items():
            with self.subTest(chip=chip):
                r = run(harness(chip, *files(obj, eee)), sim(chip, lo))
                self.assertEqual(r.code, 0, r.err)
                # no page count byte; the image block in the chip's order
                self.assertEqual(r.rx(role="cmd"), [0xAA])
                self.assertEqual(r.rx(role="pages"), [])
                block = list(obj[:size])
                self.assertEqual(r.rx(role="prog"), block if ascending else block[::-1])
                # data memory from address 0 up, as long as the chip takes it
                self.assertEqual(r.rx(role="data"), list(eee[:data]))
                self.assertEqual(r.rx(role="close"), [ord("i")])
                self.assertEqual(r.roles().count("extra"), 0)
                self.assertEqual("Downloading data." in r.out.splitlines(), data > 0)
                used = sum(1 for b in obj[:size] if b)
                self.assertIn("Memory used = %d out of" % used, r.out)
                self.assertTrue(r.out.endswith("\nPASS - programmed %s successfully.\n" % name(lo)),
                                r.out)

    def test_long_address_pages(self):
        eee = data_image()
        # bytes placed: highest page with a byte, page count byte
        cases = [({5: 0x11, 255: 0x22}, 1),
                 ({1: 0x01, 256 + 7: 0x33, 3 * 256 + 200: 0x44}, 4),
                 ({2: 0x01, 7 * 256 + 255: 0x55}, 8),
                 ({0: 0x07}, 1)]  # byte 0 goes as 0x82 in any case
        for chip, (lo, _, _, _, data) in LONG.items():
            for fill, pages in cases:
                with self.subTest(chip=chip, pages=pages):
                    obj = bytearray(2048)
                    for i, b in fill.items():
                        obj[i] = b
                    r = run(harness(chip, *files(obj, eee)), sim(chip, lo))
                    self.assertEqual(r.code, 0, r.err)
                    self.assertEqual(r.rx(role="cmd") + r.rx(role="pages"), [0xAA, pages])
                    self.assertEqual(classic_send(chip, obj, eee)[0], [pages])
                    self.assertEqual(r.rx(role="prog"), classic_send(chip, obj, eee)[1])
                    self.assertEqual(r.rx(role="data"), list(eee[:data]))
                    self.assertEqual(r.rx(role="close"), [ord("i")])
                    sent = bytearray(obj)
                    sent[0] = 0x82
                    used = sum(1 for b in sent if b)
                    self.assertIn("Memory used = %d out of" % used, r.out)

    def test_no_data(self):
        obj = bytearray(256)
        obj[3] = 0x90
        for chip, (lo, _, size, _, data) in CHIPS.items():
            with self.subTest(chip=chip):
                r = run(harness(chip, "--no-data", *files(obj, data_image())), sim(chip, lo))
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(len(r.rx(role="prog")), size or 256)
                self.assertEqual(r.rx(role="data"), [])
                self.assertNotIn("Downloading data.", r.out)
                # without a data memory the closing byte always follows the program
                self.assertEqual(r.rx(role="close"), [] if data else [ord("i")])
                self.assertIn("PASS - programmed", r.out)

    def test_report_line(self):
        with tempfile.TemporaryDirectory() as d:
            rep = os.path.join(d, "p.err")
            r = run(harness("moxletkorva", "-p", "--report", rep, *files(bytearray(256), bytearray(256))),
                    sim("moxletkorva", 0x85))
            self.assertEqual(r.code, 0, r.err)
            with open(rep) as f:
                self.assertEqual(f.read(), "PASS - programmed MOXLET-KORVA v8.5 successfully.\n")


class Firmware(unittest.TestCase):
    def refused(self, chip, firm, text):
        r = run(harness(chip, *files(bytearray(256), bytearray(256))), sim(chip, firm))
        self.assertEqual(r.code, 1)
        self.assertTrue(r.err.endswith("Error: " + text + "\n\n"), r.err)
        self.assertEqual(r.rx(), [])

    def accepted(self, chip, firm):
        # the chip hangs up at the first program byte: enough to see 0xAA
        r = run(harness(chip, *files(bytearray(256), bytearray(256))),
                sim(chip, firm, "--hangup-at", "0"))
        self.assertEqual(r.rx(role="cmd"), [0xAA], r.err)
        self.assertIn("Verification error", r.err)

    def test_range_edges(self):
        for chip, (lo, hi, _, _, _) in CHIPS.items():
            with self.subTest(chip=chip):
                self.accepted(chip, lo)
                self.accepted(chip, hi)
                if chip not in ("moxletquent", "moxletkorva"):
                    self.refused(chip, lo - 1, "Incorrect hardware connected - " + name(lo - 1))
                self.refused(chip, hi + 1, "Incorrect hardware connected - " + name(hi + 1))

    def test_old_firmware_and_neighbours(self):
        old = "Old firmware not supported by this compiler - "
        for chip, firm, text in [("moxletquent", 0x70, old + "MOXLET-QUENT v7.0"),
                                 ("moxletquent", 0x73, old + "MOXLET-QUENT v7.3"),
                                 ("moxletkorva", 0x80, old + "MOXLET-KORVA v8.0"),
                                 ("moxletkorva", 0x81, old + "MOXLET-KORVA v8.1"),
                                 ("moxletquent", 0x6F, "Incorrect hardware connected - MOXLET-FROSK v6.F"),
                                 ("moxletkorva", 0x7F, "Incorrect hardware connected - MOXLET-TORVE v7.F"),
                                 # a TORVE is named by "#moxlet" but not downloaded to
                                 ("moxletquent_1", 0x7A, "Incorrect hardware connected - MOXLET-TORVE v7.A"),
                                 ("moxlethesta", 0x5A, "Incorrect hardware connected - MOXLET-ILLOR v5.A"),
                                 ("moxlethesta", 0x5F, "Incorrect hardware connected - MOXLET-ILLOR v5.F")]:
            with self.subTest(chip=chip, firm="%02X" % firm):
                self.refused(chip, firm, text)
        self.accepted("moxletquent", 0x74)
        self.accepted("moxletkorva", 0x82)

    def test_query_line_without_range_check(self):
        for chip, firm in [("moxleteppil", 0x9C), ("moxleteppil", 0x2A), ("moxletquent", 0x71),
                           ("moxletalba", 0x4B)]:
            with self.subTest(chip=chip, firm="%02X" % firm):
                with tempfile.TemporaryDirectory() as d:
                    rep = os.path.join(d, "p.err")
                    r = run(harness(chip, "-f", "-p", "--report", rep), sim(chip, firm))
                    self.assertEqual(r.code, 0, r.err)
                    shown = "MOXLET-CALLO v4.B" if firm == 0x4B else \
                        "MOXLET-JASKO v2.A" if firm == 0x2A else name(firm)
                    self.assertTrue(r.out.endswith("\nFirmware %s\n" % shown), r.out)
                    self.assertNotIn("PASS", r.out)
                    self.assertEqual(r.rx(), [])
                    with open(rep) as f:
                        self.assertEqual(f.read(), "PASS - firmware %s\n" % shown)


def frame(seed):
    return [0x5A] + [(seed + 29 * j) % 256 for j in range(33)]


def hexes(bs):
    return ",".join("%02X" % b for b in bs)


class Debug(unittest.TestCase):
    def test_frame_of_33_bytes_at_4800(self):
        f1, f2 = frame(11), frame(200)
        writes = [[0x03] + f1[:10], f1[10:], f2]
        sends = sum((["--send", hexes(w)] for w in writes), [])
        modes = [("-d", "%03i "), ("-dh", "%02x  ")]
        for i, chip in enumerate(CLASSIC):
            # every chip in one mode, in turn
            for switch, fmt in [modes[i % 2]]:
                with self.subTest(chip=chip, switch=switch):
                    want = ["  " + "".join(fmt % f[1 + 18 + v] for v in range(14)) for f in (f1, f2)]
                    r = run(harness(chip, "-s", switch), ["--downloads", "0", *sends],
                            enter_after_sent=True, enter_when=want[1] + "\r")
                    self.assertEqual(r.code, 0, r.err)
                    self.assertIn("\nDebug Display - Press <Enter> to exit...\n\n"
                                  "  b0  b1  b2  b3  b4  b5  b6  b7  b8  b9  b10 b11 b12 b13\n", r.out)
                    self.assertEqual(r.out.split("=\n")[-1].split("\r"), want + ["\n"])
                    self.assertEqual(r.session()["raw"]["speed"], 4800)


class CompileNoData(unittest.TestCase):
    """"#no_data" through the compilers themselves."""

    def test_no_data_per_chip(self):
        # chip, data sent, closing byte sent
        cases = [("moxletkorva", False, False), ("moxlethesta", False, False),
                 ("moxleteppil", False, True), ("moxletalba", False, True)]
        for chip, _, closing in cases:
            with self.subTest(chip=chip):
                r = run([os.path.join(BIN, chip), "-c{port}", "{src}"], sim(chip, CLASSIC[chip][0]),
                        source="#no_data\nb0 = 5\n")
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(role="data"), [])
                self.assertNotIn("Downloading data.", r.out)
                self.assertEqual(r.rx(role="close"), [ord("i")] if closing else [])
                self.assertEqual(r.roles().count("extra"), 0)
        # without the directive the data memory goes down
        r = run([os.path.join(BIN, "moxlethesta"), "-c{port}", "{src}"], sim("moxlethesta", 0x50),
                source="b0 = 5\n")
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(len(r.rx(role="data")), 256)
        self.assertEqual(r.rx(role="close"), [ord("i")])


if __name__ == "__main__":
    unittest.main()
