"""Download link of the extended deliverables, through the link harness
against the simulated chip: the handshake tails (slot and page count, or
page count alone), 256-byte program pages, the table page, the data, the
closing byte, the firmware ranges, the "d" query and the debug frames."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from linktest import BIN, CHIPS, SECOND_GENERATION, byte_image_as_sent, byte_pages, run  # noqa: E402
from test_link import Images, harness, hexes, image  # noqa: E402

# deliverable: (an accepted firmware byte, its name, second generation)
EXTENDED = {chip: (CHIPS[chip][0], CHIPS[chip][1], chip in SECOND_GENERATION)
            for chip in ("moxletsalvi", "moxletnolst", "moxletrusko", "moxletrusko_0")}


def sim(chip, firm, *more):
    return ["--chip", chip, "--firmware", "%02X" % firm, *more]


as_sent = byte_image_as_sent
pages_of = byte_pages


class Download(unittest.TestCase):
    # code in pages 0, 1 and 5, a table byte; nothing in pages 6-14
    FILL = {0: 0x05, 1: 0x00, 2: 0x3D, 300: 0x11, 5 * 256 + 7: 0x22, 3840 + 3: 0x41}

    def test_each_deliverable(self):
        for chip, (firm, name, second) in EXTENDED.items():
            with self.subTest(chip=chip):
                eee = bytearray(512)
                eee[0], eee[9], eee[255] = 0x07, 0x5A, 0x99
                im = Images(image(self.FILL), eee)
                r = run(harness(chip, "--slot", "3", *im.args()), sim(chip, firm))
                self.assertEqual(r.code, 0, r.err)
                img = as_sent(im.obj_bytes, second)
                head = ["cmd", "slot", "pages"] if second else ["cmd", "pages"]
                self.assertEqual(r.roles()[:len(head)], head)
                self.assertEqual(r.rx(role="cmd"), [0xAA])
                self.assertEqual(r.rx(role="slot"), [3] if second else [])
                # the page count counts pages 0-5: six pages of 256 bytes
                self.assertEqual(r.rx(role="pages"), [6])
                self.assertEqual(r.rx(role="prog"), pages_of(img, 6))
                self.assertEqual(r.rx(role="table"), list(img[3840:4096]))
                self.assertEqual(r.rx(role="data"), list(eee[:256]))
                self.assertEqual(r.rx(role="close"), [ord("i")])
                self.assertEqual(r.roles().count("extra"), 0)
                lines = r.out.splitlines()
                for text in ("Downloading program.", "Downloading program/table.", "Downloading data."):
                    self.assertIn(text, lines)
                used = sum(1 for b in img if b)
                self.assertIn("Memory used = %d out of" % used, r.out)
                self.assertTrue(r.out.endswith("\nPASS - programmed %s v%X.%X successfully.\n"
                                               % (name, firm >> 4, firm & 15)), r.out)
                self.assertEqual(r.session()["closed"], r.log["initial"])

    def test_first_page_alone_and_reserved_byte(self):
        # A program within page 0 sends one page; in the first generation
        # the mark in byte 2048 (page 8) does not count as program.
        for chip, (firm, _, second) in EXTENDED.items():
            with self.subTest(chip=chip):
                im = Images(image({0: 0x01, 255: 0x80}))
                r = run(harness(chip, *im.args()), sim(chip, firm))
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(role="pages"), [1])
                self.assertEqual(r.rx(role="prog"), pages_of(as_sent(im.obj_bytes, second), 1))
                self.assertIn("Memory used = %d out of" % (2 if second else 3), r.out)

    def test_pages_up_to_14_count_and_page_15_does_not(self):
        for chip, (firm, _, second) in EXTENDED.items():
            with self.subTest(chip=chip):
                im = Images(image({0: 1, 14 * 256 + 255: 0x33, 15 * 256: 0x44}))
                r = run(harness(chip, *im.args()), sim(chip, firm))
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(role="pages"), [15])
                img = as_sent(im.obj_bytes, second)
                self.assertEqual(r.rx(role="prog"), pages_of(img, 15))
                self.assertEqual(r.rx(role="table"), list(img[3840:4096]))

    def test_no_table_sends_neither_table_nor_data(self):
        for chip, (firm, _, second) in EXTENDED.items():
            with self.subTest(chip=chip):
                im = Images(image({0: 1, 3840: 9}))
                r = run(harness(chip, "--no-table", *im.args()), sim(chip, firm))
                self.assertEqual(r.code, 0, r.err)
                head = ["cmd", "slot", "pages"] if second else ["cmd", "pages"]
                self.assertEqual(r.roles(), head + ["prog"] * 256)
                self.assertNotIn("Downloading program/table.", r.out)
                self.assertNotIn("Downloading data.", r.out)

    def test_no_data_still_sends_the_table(self):
        firm = EXTENDED["moxletsalvi"][0]
        im = Images(image({0: 1, 3841: 7}))
        r = run(harness("moxletsalvi", "--no-data", *im.args()), sim("moxletsalvi", firm))
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.roles(), ["cmd", "slot", "pages"] + ["prog"] * 256 + ["table"] * 256)
        self.assertEqual(r.rx(role="table")[1], 7)


class Firmware(unittest.TestCase):
    # every edge of each range, the bytes just outside, and the RUSKO
    # builds' own refusals; None: accepted
    CASES = {
        "moxletsalvi": [(0xAF, "Incorrect hardware connected - UNKNOWN vA.F"), (0xB0, None),
                        (0xBF, None), (0xC0, "Incorrect hardware connected - MOXLET-NOLST vC.0")],
        "moxletnolst": [(0xBF, "Incorrect hardware connected - MOXLET-SALVI (VESKA) vB.F"),
                        (0xC0, None), (0xCF, None), (0xD0, "Incorrect hardware connected - UNKNOWN vD.0")],
        "moxletrusko": [(0x9F, "Incorrect hardware connected - MOXLET-EPPIL v9.F"),
                        (0xA0, "Old firmware not supported by this compiler - MOXLET-RUSKO (URSEL) vA.0"),
                        (0xA1, None), (0xA9, None),
                        (0xAA, "Incorrect hardware connected - UNKNOWN vA.A")],
        "moxletrusko_0": [(0x9F, "Incorrect hardware connected - MOXLET-EPPIL v9.F"), (0xA0, None),
                          (0xA1, "This compiler is only for firmware version A.0 - MOXLET-RUSKO (URSEL) vA.1"),
                          (0xA9, "This compiler is only for firmware version A.0 - MOXLET-RUSKO (URSEL) vA.9"),
                          (0xAA, "Incorrect hardware connected - UNKNOWN vA.A")],
    }

    def test_ranges_and_messages(self):
        for chip, cases in self.CASES.items():
            for firm, refused in cases:
                with self.subTest(chip=chip, firm="%02X" % firm):
                    im = Images(image({0: 1}))
                    r = run(harness(chip, "--no-table", *im.args()), sim(chip, firm))
                    if refused is None:
                        self.assertEqual(r.code, 0, r.err)
                        self.assertEqual(r.rx(role="cmd"), [0xAA])
                    else:
                        self.assertEqual((r.code, r.rx()), (1, []))
                        self.assertTrue(r.err.endswith("Error: %s\n\n" % refused), r.err)
                        self.assertNotIn("Hardware not found", r.err)

    def test_query_sends_d_and_checks_nothing(self):
        for chip in EXTENDED:
            for firm, name in [(0xA5, "MOXLET-RUSKO (URSEL) vA.5"), (0x6A, "MOXLET-FROSK v6.A")]:
                with self.subTest(chip=chip, firm="%02X" % firm):
                    r = run(harness(chip, "-f"), sim(chip, firm))
                    self.assertEqual(r.code, 0, r.err)
                    self.assertEqual(r.rx(), [ord("d")])
                    self.assertTrue(r.out.endswith("\nPASS - firmware %s\n" % name), r.out)
                    self.assertNotIn("Memory used", r.out)


class Displays(unittest.TestCase):
    def test_debug_frames(self):
        # second generation: 77 bytes, b0-b13 at 48, b14-b27 at 62; first
        # generation: 33 bytes, at 4 and 18
        for chip, n, low, high in [("moxletsalvi", 77, 48, 62), ("moxletnolst", 77, 48, 62),
                                   ("moxletrusko", 33, 4, 18), ("moxletrusko_0", 33, 4, 18)]:
            f = [0x5A] + [(7 + 11 * j) % 256 for j in range(n)]
            # a frame, then the start of one that never ends: only the first shows
            sends = ["--send", hexes([0x01] + f[:10]), "--send", hexes(f[10:] + [0x5A, 1, 2])]
            for switch, first in [("-d", low), ("-e", high)]:
                with self.subTest(chip=chip, switch=switch):
                    want = "  " + "".join("%03i " % f[1 + first + v] for v in range(14)) + "\r"
                    r = run(harness(chip, "-s", switch),
                            ["--downloads", "0", "--display-baud", "9600", *sends],
                            enter_after_sent=True, enter_when=want)
                    self.assertEqual(r.code, 0, r.err)
                    shown = r.out.split("=\n")[-1]
                    self.assertEqual(shown, want + "\n")
                    self.assertEqual(r.session()["raw"]["speed"], 9600)


class Directives(unittest.TestCase):
    """What the source's directives change in the download."""

    def compile_and_send(self, chip, source):
        firm = EXTENDED[chip][0]
        return run([os.path.join(BIN, chip), "-c{port}", "{src}"], sim(chip, firm), source=source)

    def test_slot_byte(self):
        r = self.compile_and_send("moxletsalvi", "#slot 5\nb0 = 1\n")
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="slot"), [5])
        r = self.compile_and_send("moxletnolst", "b0 = 1\n")
        self.assertEqual(r.rx(role="slot"), [0])

    def test_no_table_and_no_data(self):
        for chip in EXTENDED:
            with self.subTest(chip=chip):
                r = self.compile_and_send(chip, "#no_table\nb0 = 1\ntable 0, (9)\n")
                self.assertEqual(r.code, 0, r.err)
                self.assertEqual(r.rx(role="table") + r.rx(role="data") + r.rx(role="close"), [])
        # "#no_data" keeps the table page but sends no data and no closing byte
        r = self.compile_and_send("moxletrusko", "#no_data\nb0 = 1\ntable 0, (9)\n")
        self.assertEqual(r.code, 0, r.err)
        self.assertEqual(r.rx(role="table")[0], 9)
        self.assertEqual(r.rx(role="data") + r.rx(role="close"), [])


if __name__ == "__main__":
    unittest.main()
