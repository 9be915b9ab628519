#!/usr/bin/env python3
"""scripts/check-includes over scratch trees that carry the real CMakeLists.txt: an include
passes exactly when the including folder's library links the included one."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
SCRIPT = SOURCE / "scripts" / "check-includes"

# (case, including file, included header, passes)
CASES = [
    ("ui on shell, which Tessconv does not link", "ui/compasslabel.cpp", "shell/clocktext.h", False),
    ("ui on display", "ui/mapcanvas.cpp", "display/blit.h", False),
    ("ui on files", "ui/compasslabel.cpp", "files/cp932.h", True),
    ("app on display, which it links", "app/memobox.cpp", "display/blit.h", True),
    ("app on layout, which it links", "app/memobox.cpp", "layout/layout.h", True),
    ("app on the workspace", "app/memobox.cpp", "workspace/workspace.h", True),
    ("app on safety, reached only through the workspace", "app/memobox.cpp", "safety/writejobs.h", False),
    ("app on files, reached only through the workspace", "app/mapview.cpp", "files/tabbartext.h", False),
    ("app on editing, reached only through the workspace", "app/memobox.cpp", "editing/palette.h", False),
    ("editor window on the converter window", "app/memobox.cpp", "app/converter/convertwindow.h", False),
    ("converter window on the editor window", "app/converter/convertwindow.cpp", "app/mainwindow.h", False),
    ("converter window on the shared widgets", "app/converter/convertwindow.cpp", "ui/filelist.h", True),
    ("layout on display", "layout/layout.cpp", "display/blit.h", False),
    ("files on display", "files/cp932.cpp", "display/blit.h", False),
    ("editing on files", "editing/pointer.cpp", "files/cp932.h", True),
    ("editing on core, which every library may use", "editing/pointer.cpp", "core/mapstore.h", True),
    ("workspace on display, reached only through editing", "workspace/workspace.cpp", "display/blit.h", False),
    ("tests on anything", "tests/test_x.cpp", "app/mainwindow.h", True),
]


def run_check(root):
    result = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
    return result.returncode, result.stdout


class CheckIncludesTest(unittest.TestCase):
    def scratch_tree(self, including, included):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copy(SOURCE / "CMakeLists.txt", root / "CMakeLists.txt")
        path = root / including
        path.parent.mkdir(parents=True)
        path.write_text(f'#include "{including.rsplit(".", 1)[0]}.h"\n#include "{included}"\n')
        return root

    def test_cases(self):
        for case, including, included, passes in CASES:
            with self.subTest(case):
                code, out = run_check(self.scratch_tree(including, included))
                if passes:
                    self.assertEqual((code, out), (0, "includes point down the layers\n"))
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(f'{including}: includes #include "{included}"', out)

    def test_without_link_lines_fails(self):
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "CMakeLists.txt").write_text("project(Empty)\n")
        self.assertEqual(run_check(root)[0], 2)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
