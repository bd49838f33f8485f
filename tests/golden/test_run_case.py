"""The golden harness on cases of its own: expectations limited to some
deliverables reach those and no others, and a case that cannot mean what
it says is refused instead of passing."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import run_case  # noqa: E402

BIN = os.environ.get("MOXLET_BIN", "")

# b0 = 5: code 10, cv(5), var(b0), then the closing end (13 + 3:7); the
# end pointer before the code is 22 bits on JASKO, 11 on DUNMO.
JASKO_BITS = "0: 00000000 00000000110001\n22: 01010 1 01 0101 0100010\n41: 01101 111\n"
DUNMO_BITS = "0: 00000100110\n11: 01010 1 01 0101 0100010\n30: 01101 111\n"


def run(text):
    """Runs a case given as text; returns the exit status and the report."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "t.case")
        with open(path, "w") as f:
            f.write(text)
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = run_case.run(path, BIN)
        return code, out.getvalue()


def plain_case(head, sections):
    return head + "args: -s -o\n--- source\nb0 = 5\n" + sections


class Qualified(unittest.TestCase):
    def test_sections_reach_only_the_deliverables_they_name(self):
        head = "deliverable: moxletjasko moxletdunmo\n"
        code, out = run(plain_case(head, "--- bits\n" + JASKO_BITS + "--- bits moxletdunmo\n" + DUNMO_BITS))
        self.assertEqual(code, 0, out)
        # swapped, both deliverables fail: neither form reaches the other
        code, out = run(plain_case(head, "--- bits\n" + DUNMO_BITS + "--- bits moxletdunmo\n" + JASKO_BITS))
        self.assertEqual(code, 1, out)
        self.assertIn("moxletjasko: bits at", out)
        self.assertIn("moxletdunmo: bits at", out)

    def test_text_sections_with_a_mode(self):
        head = "deliverable: moxletjasko moxletfrosk moxletdunmo\n"
        sections = ("--- stdout contains\nout of 2048 bytes.\n"
                    "--- stdout contains moxletdunmo\nout of 256 bytes.\n"
                    "--- stdout lacks moxletjasko moxletfrosk\nout of 256 bytes.\n")
        code, out = run(plain_case(head, sections))
        self.assertEqual(code, 0, out)
        code, out = run(plain_case(head, sections.replace("lacks moxletjasko moxletfrosk",
                                                          "contains moxletjasko moxletfrosk")))
        self.assertEqual(code, 1, out)
        self.assertIn("moxletjasko: stdout lacks 'out of 256 bytes.'", out)
        self.assertNotIn("moxletdunmo:", out)

    def test_exit_per_deliverable(self):
        # DUNMO refuses readtemp; JASKO compiles it
        case = ("deliverable: moxletjasko moxletdunmo\nargs: -s\nexit: {0}\nexit moxletdunmo: {1}\n"
                "--- source\nb0 = 1\nreadtemp C.1, b0\n")
        code, out = run(case.format(0, 1))
        self.assertEqual(code, 0, out)
        code, out = run(case.format(1, 0))
        self.assertEqual(code, 1, out)
        self.assertIn("moxletjasko: exit 0, expected 1", out)
        self.assertIn("moxletdunmo: exit 1, expected 0", out)


class BadCases(unittest.TestCase):
    def test_refused(self):
        two = "deliverable: moxletjasko moxletdunmo\n"
        cases = [
            ("name outside the case", plain_case(two, "--- bits moxletfrosk\n22: 0\n"),
             "moxletfrosk is not a deliverable of the case"),
            ("named twice", plain_case(two, "--- err moxletdunmo\n--- err moxletjasko moxletdunmo\n"),
             "moxletdunmo is named by 'err moxletdunmo' too"),
            ("exit named twice", plain_case(two + "exit moxletdunmo: 0\nexit moxletdunmo moxletjasko: 0\n", ""),
             "moxletdunmo is named by 'exit moxletdunmo' too"),
            ("misspelt mode", plain_case(two, "--- stdout contain\nx\n"),
             "contain is not a deliverable of the case"),
            ("mode on an image", plain_case(two, "--- obj contains\n0: 00\n"), "unknown section 'obj contains'"),
            ("unknown section", plain_case(two, "--- stdot\nx\n"), "unknown section 'stdot'"),
            ("unknown header", plain_case(two + "exitt: 0\n", ""), "unknown header line 'exitt'"),
            ("qualified deliverable list", plain_case(two + "deliverable moxletjasko: moxletjasko\n", ""),
             "the deliverable list takes no names"),
            ("unknown deliverable", plain_case("deliverable: moxletjasko moxletnone\n", ""),
             "unknown deliverable moxletnone"),
            ("section twice", plain_case(two, "--- err\n--- err\n"), "section 'err' given twice"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                code, out = run(text)
                self.assertEqual(code, 1, out)
                self.assertIn("BAD CASE", out)
                self.assertIn(message, out)


class Unbuilt(unittest.TestCase):
    def test_left_out_and_skipped(self):
        table = run_case.moxlet_targets.load(BIN)
        unbuilt = [n for n, r in table.items() if not r["built"]]
        if not unbuilt:
            self.skipTest("every deliverable is built")
        other = unbuilt[0]
        code, out = run(plain_case(f"deliverable: {other}\n", "--- bits\n" + JASKO_BITS))
        self.assertEqual(code, run_case.SKIPPED, out)
        # beside a built one only the built one runs; its expectation still counts
        code, out = run(plain_case(f"deliverable: moxletjasko {other}\n", "--- bits\n" + JASKO_BITS))
        self.assertEqual(code, 0, out)
        code, out = run(plain_case(f"deliverable: moxletjasko {other}\n", "--- bits\n" + DUNMO_BITS))
        self.assertEqual(code, 1, out)
        self.assertNotIn(other + ":", out)


if __name__ == "__main__":
    unittest.main()
