#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Every name a document puts in backticks must exist in the tree, so the document cannot
drift from the code unnoticed.

    check_doc_names.py SOURCE_DIR DOCUMENT...

What a backticked span is decides how it is checked:
  - "quoted text": the text between the quotes appears in some file of the tree;
  - a path (it holds a '/'): the file or folder exists, from the top of the tree; a segment
    written <like-this>, or holding '*', stands for any name;
  - a file name (name.ext): a file of that name exists somewhere in the tree;
  - an identifier: the word appears in the code of some file (comments and string literals
    do not count). A qualified name A::b must be written so in the code (an out-of-line
    definition, a call), or b must be declared in A itself: a member of class, struct or enum
    A, or a name in namespace A. A member of a class nested in A is not a member of A;
  - a span with blanks (a command): each of its words that is a path is checked as one;
  - anything else (an option, a setting's value): the span appears in some file of the tree.
Fenced blocks (``` ... ```) are drawings and examples, not checked. Prints every name that
does not exist, with its line, and exits with 1 if there was one.
"""

import fnmatch
import os
import re
import subprocess
import sys
from functools import cached_property
from pathlib import PurePosixPath

CPP_SUFFIXES = (".hxx", ".cxx", ".h", ".c", ".hxx.in", ".cxx.in")
# Files whose text counts as code as it is: build scripts, shell and Python scripts, data.
PLAIN_CODE_SUFFIXES = (".cmake", ".txt", ".json", ".sh", ".py", ".xml", ".in", ".exports")
FILE_NAME_SUFFIXES = CPP_SUFFIXES + PLAIN_CODE_SUFFIXES + (".md", ".png", ".commands", ".expected")

IDENTIFIER = re.compile(r"~?[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*(?:\(\))?")
FILE_NAME = re.compile(r"[\w.+-]+\.[A-Za-z0-9]+")
WORD = re.compile(r"[A-Za-z_]\w*")


def strip_cpp(text):
    """`text` with its comments and the contents of its string and character literals
    blanked out, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_end = text.find("(", i + 2)
            delimiter = ")" + text[i + 2:open_end] + '"'
            end = text.find(delimiter, open_end)
            end = n if end < 0 else end + len(delimiter)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isdigit())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def braced_body(code, open_brace):
    """The text between the brace at `open_brace` and the one that closes it."""
    depth = 0
    for k in range(open_brace, len(code)):
        if code[k] == "{":
            depth += 1
        elif code[k] == "}":
            depth -= 1
            if depth == 0:
                return code[open_brace + 1:k]
    return code[open_brace + 1:]


NESTED_TYPE = re.compile(r"\b(?:class|struct|union|enum(?:\s+class)?)\s+(\w+)[^;{}()]*\{")


def without_nested_types(body):
    """`body` without the bodies of the types declared in it: their members are not its own."""
    parts, start = [], 0
    for match in NESTED_TYPE.finditer(body):
        if match.start() < start:
            continue
        parts.append(body[start:match.end()])
        start = match.end() + len(braced_body(body, match.end() - 1))
    parts.append(body[start:])
    return "".join(parts)


def scope_bodies(code, name):
    """The bodies, in `code`, of every class, struct, union, enum or namespace called `name`."""
    declaration = re.compile(r"\b(?:class|struct|union|enum(?:\s+class)?|namespace)\s+"
                             r"(?:\w+\s+)*?" + re.escape(name) + r"\b[^;{}()]*\{")
    return [braced_body(code, m.end() - 1) for m in declaration.finditer(code)]


class Tree:
    """The files of a source tree, read once."""

    def __init__(self, root):
        self.root = root
        self.files = self._list_files()

    def _list_files(self):
        try:
            listed = subprocess.run(
                ["git", "-C", self.root, "ls-files", "--cached", "--others", "--exclude-standard"],
                check=True, capture_output=True, text=True).stdout.splitlines()
            return sorted(f for f in listed if os.path.isfile(os.path.join(self.root, f)))
        except (OSError, subprocess.CalledProcessError):
            files = []
            for folder, subfolders, names in os.walk(self.root):
                subfolders[:] = [s for s in subfolders if s not in (".git", "build")]
                files += [os.path.relpath(os.path.join(folder, name), self.root) for name in names]
            return sorted(PurePosixPath(*PurePosixPath(f).parts).as_posix() for f in files)

    @cached_property
    def folders(self):
        return {parent.as_posix() for f in self.files for parent in PurePosixPath(f).parents
                if parent.as_posix() != "."}

    @cached_property
    def basenames(self):
        return {PurePosixPath(f).name for f in self.files}

    @cached_property
    def texts(self):
        texts = {}
        for f in self.files:
            try:
                with open(os.path.join(self.root, f), encoding="utf-8") as stream:
                    texts[f] = stream.read()
            except (UnicodeDecodeError, OSError):
                pass  # images and other binary files hold no names
        return texts

    @cached_property
    def code(self):
        """The code of every file that holds some: C++ without comments and literals."""
        code = {}
        for f, text in self.texts.items():
            if f.endswith(CPP_SUFFIXES):
                code[f] = strip_cpp(text)
            elif f.endswith(PLAIN_CODE_SUFFIXES) or PurePosixPath(f).name == "CMakeLists.txt":
                code[f] = text
        return code

    @cached_property
    def code_words(self):
        return {w for text in self.code.values() for w in WORD.findall(text)}

    @cached_property
    def cpp_code(self):
        return "\n".join(text for f, text in self.code.items() if f.endswith(CPP_SUFFIXES))

    def holds_text(self, text, besides=()):
        return any(text in content for f, content in self.texts.items() if f not in besides)

    def has_path(self, path):
        path = path.rstrip("/")
        if not any(c in path for c in "*<"):
            return path in self.folders or path in self.files
        pattern = re.sub(r"<[^/>]*>", "*", path)
        return any(fnmatch.fnmatchcase(p, pattern) for p in self.folders | set(self.files)
                   if p.count("/") == pattern.count("/"))

    def has_member(self, scopes, member):
        """Whether `member` is declared in the scope that `scopes` (outermost first) names."""
        bodies = [self.cpp_code]
        for scope in scopes:
            bodies = [nested for body in bodies for nested in scope_bodies(body, scope)]
        word = re.compile(r"(?<![\w~])" + re.escape(member) + r"\b")
        return any(word.search(without_nested_types(body)) for body in bodies)

    def has_identifier(self, name):
        name = name.removesuffix("()")
        parts = name.split("::")
        if len(parts) == 1:
            return name.lstrip("~") in self.code_words
        written = re.compile(r"(?<!\w)" + re.escape(name) + r"\b")
        if written.search(self.cpp_code):
            return True
        return self.has_member(parts[:-1], parts[-1])


def spans(document_text):
    """(line number, span) of every backticked span outside fenced blocks. A span may go on
    over a line break within its paragraph; the break counts as a blank."""
    paragraph = []  # (line number, line) of the paragraph being read
    fenced = False
    for number, line in enumerate(document_text.splitlines() + [""], start=1):
        fence = line.lstrip().startswith("```")
        if fence or fenced or not line.strip():
            yield from paragraph_spans(paragraph)
            paragraph = []
            fenced = fenced != fence
            continue
        paragraph.append((number, line))


def paragraph_spans(paragraph):
    text = "\n".join(line for _, line in paragraph)
    for match in re.finditer(r"`([^`]+)`", text):
        number = paragraph[text.count("\n", 0, match.start())][0]
        yield number, " ".join(match.group(1).split("\n"))


def looks_like_path(word):
    return "/" in word and "::" not in word and not word.startswith(("-", "$", '"')) \
        and ":" not in word


def problem(tree, span, document):
    """Why `span` names nothing in `tree`; None when it does."""
    if len(span) >= 2 and span.startswith('"') and span.endswith('"'):
        ok = tree.holds_text(span[1:-1], besides={document})
        return None if ok else "no file of the tree holds this text"
    if any(c.isspace() for c in span):
        missing = [w for w in span.split() if looks_like_path(w) and not tree.has_path(w)]
        return "no such file or folder: " + ", ".join(missing) if missing else None
    if looks_like_path(span):
        return None if tree.has_path(span) else "no such file or folder"
    if FILE_NAME.fullmatch(span) and span.endswith(FILE_NAME_SUFFIXES):
        return None if span in tree.basenames else "no file of this name in the tree"
    if IDENTIFIER.fullmatch(span):
        return None if tree.has_identifier(span) else "no code of the tree declares this name"
    return None if tree.holds_text(span, besides={document}) else "no file of the tree holds this"


def check(tree, document):
    with open(os.path.join(tree.root, document), encoding="utf-8") as stream:
        text = stream.read()
    failures = []
    for number, span in spans(text):
        why = problem(tree, span, document)
        if why:
            failures.append(f"{document}:{number}: `{span}`: {why}")
    return failures


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    tree = Tree(argv[1])
    failures = [f for document in argv[2:] for f in check(tree, document)]
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
