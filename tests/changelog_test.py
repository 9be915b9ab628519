#!/usr/bin/env python3
"""cmake/changelog.cmake over small release notes: each entry becomes a Debian changelog
entry, in the notes' order, dated with the right weekday; notes that the package would
ship wrongly are refused."""
import email.utils
import datetime
import pathlib
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
SCRIPT = SOURCE / "cmake" / "changelog.cmake"
MAINTAINER = "Map Keeper <keeper@example.org>"

# Dates whose weekday the rule gets wrong if it mishandles January and February (counted
# with the year before), leap days or century years.
NOTES = """The notes' introduction, which the changelog leaves out.

Tessarel2 0.3 (2100-03-01)

* A third release; its item runs on
  over two lines.
* A second item.

Tessarel2 0.2 (2024-02-29)

* On a leap day.

Tessarel2 0.1 (2000-01-09)

* The first.
"""


def debian_date(year, month, day):
    moment = datetime.datetime(year, month, day, tzinfo=datetime.timezone.utc)
    return email.utils.format_datetime(moment)


EXPECTED = f"""tessarel2 (0.3) unstable; urgency=medium

  * A third release; its item runs on
    over two lines.
  * A second item.

 -- {MAINTAINER}  {debian_date(2100, 3, 1)}

tessarel2 (0.2) unstable; urgency=medium

  * On a leap day.

 -- {MAINTAINER}  {debian_date(2024, 2, 29)}

tessarel2 (0.1) unstable; urgency=medium

  * The first.

 -- {MAINTAINER}  {debian_date(2000, 1, 9)}
"""


class ChangelogTest(unittest.TestCase):
    def run_script(self, notes, version):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / "NEWS").write_text(notes, encoding="utf-8")
        result = subprocess.run(
            ["cmake", f"-DNEWS={folder / 'NEWS'}", f"-DOUTPUT={folder / 'changelog'}",
             "-DPACKAGE=tessarel2", f"-DVERSION={version}", f"-DMAINTAINER={MAINTAINER}",
             "-P", str(SCRIPT)], capture_output=True, text=True)
        written = folder / "changelog"
        return result, written.read_text(encoding="utf-8") if written.exists() else None

    def test_entries_in_order_with_their_weekdays(self):
        result, text = self.run_script(NOTES, "0.3")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(text, EXPECTED)

    def test_refused_notes_write_nothing(self):
        cases = [
            ("the newest entry is not the version built", NOTES, "0.4", "the newest entry is version '0.3'"),
            ("the version built is only the last entry", NOTES.replace("0.3 (2100", "0.0 (2100"), "0.1",
             "the newest entry is version '0.0'"),
            ("an entry dated after the one above it", NOTES.replace("(2000-01-09)", "(2024-02-29)"), "0.3",
             "NEWS:13: version 0.1 is not older than the entry above it"),
            ("a line that is no item", NOTES.replace("* A second item.", "A second item."), "0.3",
             "NEWS:7: neither a version line"),
            ("no entry at all", "Only an introduction.\n", "0.3", "the newest entry is version ''"),
        ]
        for case, notes, version, reason in cases:
            with self.subTest(case):
                result, text = self.run_script(notes, version)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(reason, " ".join(result.stderr.split()))
                self.assertIsNone(text)

    def test_the_shipped_notes_name_the_project_version(self):
        project = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
        version = project.split("project(Tessarel2 LANGUAGES CXX VERSION ", 1)[1].split(")", 1)[0]
        result, text = self.run_script((SOURCE / "NEWS").read_text(encoding="utf-8"), version)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(text.startswith(f"tessarel2 ({version}) unstable; urgency=medium\n"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
