#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""The name checker against a small tree of its own: what exists passes, and each kind of
wrong name (the drift a document gathers as the code changes) is caught.

    check_doc_names_test.py
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_doc_names  # noqa: E402

FIXTURE = {
    "ui/LayoutManager.hxx": """// The toolbar layout. A toolbar of the window; toolbar in a comment.
namespace workbench {
class LayoutManager final : public Base {
public:
    struct ShownToolbar {
        Reference<Toolbar> toolbar;
        bool visible = false;
    };
    ShownToolbar shownToolbar(const OUString& rUrl) const;
    bool isCurrent() const { return m_b; }
private:
    struct Element { Reference<Toolbar> toolbar; };
    const char* m_pName = "toolbar";
};
enum class Command { SearchLogo, SearchText };
} // namespace workbench
""",
    "ui/LayoutManager.cxx": """#include "LayoutManager.hxx"
void workbench::LayoutManager::attach() { note("Frame.open"); }
/* rebuildAll is only mentioned here */
""",
    "cmake/Tests.cmake": "vost_add_test_suite(NAME ui_tests LABELS toolbar)\n",
    "data/images/toggle.png": "",
}

# (span, whether it names something in FIXTURE, what it is)
CASES = [
    ("ui/", True, "a folder"),
    ("ui/LayoutManager.hxx", True, "a file by its path"),
    ("ui/Nowhere.hxx", False, "a file that is not there"),
    ("uix/", False, "a folder that is not there"),
    ("data/<kind>/toggle.png", True, "a path with a placeholder"),
    ("data/<kind>/other.png", False, "a placeholder path that matches nothing"),
    ("ui/*.cxx", True, "a glob"),
    ("LayoutManager.cxx", True, "a file by its name"),
    ("LayoutManagr.cxx", False, "a misspelt file name"),
    ("LayoutManager", True, "a class"),
    ("LayoutManager::shownToolbar", True, "a member declared in the class"),
    ("LayoutManager::isCurrent()", True, "a member defined in the class, with parentheses"),
    ("LayoutManager::attach", True, "an out-of-line definition"),
    ("LayoutManager::toolbar", False, "a member of a nested struct, not of the class"),
    ("LayoutManager::ShownToolbar::toolbar", True, "that member with its nested scope"),
    ("LayoutManager::m_pName", True, "a data member"),
    ("LayoutManager::rebuildAll", False, "a name in a comment only"),
    ("Command::SearchText", True, "an enumerator"),
    ("Command::SearchDesktop", False, "an enumerator that is not there"),
    ("workbench::LayoutManager", True, "a class in its namespace"),
    ("workbench::Toolbox", False, "a name not in the namespace"),
    ("rebuildAll", False, "a word found in a comment only"),
    ("vost_add_test_suite", True, "a CMake function"),
    ("toolbar", True, "a label"),
    ('"Frame.open"', True, "a string the code holds"),
    ('"Frame.opened"', False, "a string no file holds"),
    ("ctest -L toolbar", True, "a command without paths"),
    ("ls ui/ uix/", False, "a command naming a folder that is not there"),
    ("LABELS toolbar", True, "text a file holds"),
    ("-Wshadow", False, "an option no file names"),
]


class CheckDocNamesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for path, text in FIXTURE.items():
            full = os.path.join(cls.folder.name, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as stream:
                stream.write(text)
        cls.tree = check_doc_names.Tree(cls.folder.name)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_each_kind_of_name(self):
        for span, exists, what in CASES:
            with self.subTest(span=span, what=what):
                why = check_doc_names.problem(self.tree, span, "doc.md")
                self.assertEqual(why is None, exists, why)

    def test_a_document_reports_each_wrong_name_with_its_line(self):
        document = os.path.join(self.folder.name, "doc.md")
        with open(document, "w", encoding="utf-8") as stream:
            stream.write("The `LayoutManager` places toolbars.\n"
                         "```\n`LayoutManager::toolbar` in a drawing is not checked\n```\n"
                         "Ask `LayoutManager::toolbar` for one, in `ui/Nowhere.hxx`.\n"
                         "\nA command over two lines, `ls ui/\nuix/`, and `LayoutManager`.\n")
        failures = check_doc_names.check(self.tree, "doc.md")
        self.assertEqual(len(failures), 3, failures)
        self.assertTrue(failures[0].startswith("doc.md:5: `LayoutManager::toolbar`"), failures)
        self.assertTrue(failures[1].startswith("doc.md:5: `ui/Nowhere.hxx`"), failures)
        self.assertTrue(failures[2].startswith("doc.md:7: `ls ui/ uix/`"), failures)

    def test_the_document_itself_does_not_vouch_for_a_text(self):
        document = os.path.join(self.folder.name, "doc.md")
        with open(document, "w", encoding="utf-8") as stream:
            stream.write('Only here: `"Host.madeUp"`.\n')
        self.assertEqual(len(check_doc_names.check(self.tree, "doc.md")), 1)


if __name__ == "__main__":
    unittest.main()
