#!/usr/bin/env python3
"""Checks the #include lines of src/ and app/ against the layer order, and
those of bench/, fuzz/, tests/ and tools/ for Qt.

    scripts/check_layers.py          prints each violation as file:line and fails
    scripts/check_layers.py --list   prints the C++ files of the tree (app, bench,
                                     fuzz, src, tests, tools) as below, one a line,
                                     for the format check (and fails when
                                     one cannot be read, below)

The layers, lowest first (docs/architecture.md says what each holds):

    core < platform < files < dialogue < engine < script < reports < resources < toolkit < ui, companion

It reads every file of src/ and app/ that is compiled or included: each file
whose name ends as a C++ source or header does (.cpp, .hpp, .cc, .h, ...), and
each file one of them includes, whatever its name ends with (.inc, .ipp, ...).
An include is the #include (or #include_next, #import) directive however it is
spelled: spaces or comments around the #, a line continued with a backslash.

It refuses:
  - an include that points up a layer: a file in src/<layer>/ includes only
    its own layer and the layers below it. ui and companion are two programs'
    windows on the same footing: neither includes the other. A layer's header
    is the same header written "layer/x.hpp", <layer/x.hpp> or with doubled
    slashes ("layer//x.hpp"): a path is read with its empty parts dropped;
  - an include of ours that is in no layer, that climbs with . or .., that
    is an absolute path, or whose path a macro gives (a path from src/,
    written straight, is the only form the checks can read); a folder of
    src/ that is no layer, and a file in src/ itself, which <name> would
    reach as if it were a system header;
  - Qt anywhere but the toolkit's own Qt code (src/toolkit/qt/) and its test
    driver (src/toolkit/testdriver/), and those two folders' headers outside
    src/toolkit; in bench/, fuzz/, tests/ and tools/ too, which may include
    every layer and the test driver but neither Qt nor toolkit/qt/ (nor a
    path a macro gives). A Qt header is any of <QWidget>, <QtCore>,
    <QtCore/qstring.h>, <QtWidgets/QWidget>, <qstring.h>, the hyphenated
    configuration headers (<qtcore-config.h>, <qconfig-bootstrapped.h>), and
    any path with a qt6/ or Qt*/ folder wherever it stands
    (<qt6/QtCore/QString>, <x86_64-linux-gnu/qt6/QtCore/QString>, an absolute
    path); <queue>, <quadmath.h>, <sys/queue.h> and <stdc-predef.h> are not
    Qt's;
  - Qt, toolkit/qt/ or toolkit/testdriver/ in the toolkit's public headers
    (every header of src/toolkit/ in whatever folder, but those of
    src/toolkit/qt/ and src/toolkit/testdriver/, every file of the toolkit
    that a file outside src/toolkit/ includes, whatever its name, and what
    they include), which every window includes; and Qt or toolkit/qt/ in the test driver's
    headers (those below src/toolkit/testdriver/), which the window tests
    include;
  - a file it cannot read as a file of the tree, each with why: one reached
    through a symbolic link (out of the tree, which a clone lacks, or to
    another place in it, which the checks would read by the wrong path), a
    link that leads nowhere, a loop of links, no plain file (a named pipe),
    a file or folder it may not read, a file that is not UTF-8 (read all the
    same with its wrong bytes replaced);
  - a file of src/ or app/ that git ignores: the build would compile it and
    git would leave it out;
  - a layer (or program under app/) whose CMakeLists.txt does not name what
    it includes: every layer it includes must be one it names or one that a
    named layer brings (its DEPS, followed down), and every layer it names
    must be one it includes. Layers are named literally, quenlor_<layer>.
"""

import errno
import os
import re
import stat
import subprocess
import sys

LAYERS = ["core", "platform", "files", "dialogue", "engine", "script", "reports", "resources", "toolkit", "ui",
          "companion"]
RANK = {name: i for i, name in enumerate(LAYERS)}
RANK["companion"] = RANK["ui"]
# The folders of src/toolkit whose files may include Qt.
QT_FOLDERS = ("src/toolkit/qt/", "src/toolkit/testdriver/")
# The test driver's folder: its headers are the window tests' and may include
# the toolkit's Qt-free headers only; every other header of src/toolkit/ but
# those of src/toolkit/qt/, wherever it sits, is one that the windows include.
TESTDRIVER_FOLDER = "src/toolkit/testdriver/"
# What each kind of public header may not include of the toolkit's own.
NOT_PUBLIC = {"toolkit": ("toolkit/qt/", "toolkit/testdriver/"), "testdriver": ("toolkit/qt/",)}

# The endings of files that are compiled, and of those that are C++ headers.
COMPILED = (".cpp", ".cc", ".cxx", ".c")
CPP_ENDINGS = COMPILED + (".hpp", ".h", ".hh", ".hxx")
# The folders of the tree that hold C++, and the include folders the build
# gives the compiler, for following an include to its file.
CPP_FOLDERS = ("app", "bench", "fuzz", "src", "tests", "tools")
# The folders outside the layer order, which may use any layer but hold no Qt.
OUTSIDE_FOLDERS = ("bench", "fuzz", "tests", "tools")
INCLUDE_FOLDERS = ("src", "tests")

# The directive of an include: the # and the keyword with whatever spaces and
# /* */ comments around them, then the path in <> or "", or something else (a
# macro's name, which the compiler expands to the path).
GAP = r"(?:\s|/\*.*?\*/)*"
INCLUDE = re.compile(r"^" + GAP + r"(?:#|%:)" + GAP + r"(?:include_next|include|import)\b" + GAP +
                     r'(?:([<"])([^>"]*)[>"]|(.*))')
# Qt's headers, by their parts. A class or module header (<QWidget>,
# <QtCore>), or a lowercase file header of a module folder on the include
# path (<qglobal.h>, <qstring.h>), alone; a path whose first folder is Q*
# (<QtCore/qstring.h>, <QtTest/QTest>); a path with a Qt*/ or qt6/ folder
# anywhere (<qt6/QtCore/QString>, which the system's include folder reaches,
# <x86_64-linux-gnu/qt6/...> through its multiarch folder, an absolute path).
# The lowercase ones include the hyphenated configuration headers
# (<qtcore-config.h>, <qtgui-config.h>, <qconfig-bootstrapped.h>). The standard
# library's one q-name, <queue>, has no .h; the system's own q*.h headers sit
# in folders (<sys/queue.h>), but for the compiler's quadmath, which sits at
# the top.
QT_ALONE = re.compile(r"^(Q[\w-]*|q[\w-]*\.h)$")
QT_FIRST_FOLDER = re.compile(r"^Q\w*$")
QT_FOLDER = re.compile(r"^(Qt.*|qt\d*)$")
NOT_QT = re.compile(r"^quadmath\w*\.h$")
LAYER_NAME = re.compile(r"\bquenlor_(" + "|".join(LAYERS) + r")\b")


def parse_include(line):
    """The include directive of one line (continuations joined) as (kind,
    path): kind "<" or '"', or None when a macro gives the path (the path is
    then what the line says after the keyword). None for any other line."""
    m = INCLUDE.match(line)
    if not m:
        return None
    if m.group(1):
        return m.group(1), m.group(2)
    rest = re.sub(r"/\*.*?\*/|//.*", " ", m.group(3)).strip()
    return (None, rest) if rest else None


# What a /* could stand in without starting a comment: a string or character
# literal, a // comment; and a /* */ comment, unclosed ones to the end.
LITERAL_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?(?:\*/|\Z)', re.S)


def blank_block_comments(text):
    """text with every /* */ comment made spaces (its line ends kept, so lines
    keep their numbers): a directive after a comment that ends on its line
    is then seen, and one inside a comment is not. String and character
    literals and // comments are passed over, so a /* in them starts none."""
    def blank(m):
        t = m.group(0)
        return re.sub(r"[^\n]", " ", t) if t.startswith("/*") else t
    return LITERAL_OR_COMMENT.sub(blank, text)


def logical_lines(text):
    """Each line with the lines a backslash continues joined to it, and the
    number of its first line."""
    pending, start = None, 1  # pending: what the lines continued so far say
    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if pending is None:
            pending, start = "", number
        if line.endswith("\\"):
            pending += line[:-1]
            continue
        yield start, pending + line
        pending = None
    if pending is not None:
        yield start, pending


def is_qt(parts):
    if len(parts) == 1:
        return bool(QT_ALONE.match(parts[0])) and not NOT_QT.match(parts[0])
    return bool(QT_FIRST_FOLDER.match(parts[0])) or any(QT_FOLDER.match(p) for p in parts[:-1])


def public_kind(path):
    """"testdriver" for a header below src/toolkit/testdriver/, "toolkit" for
    any other header below src/toolkit/ but those below src/toolkit/qt/ (in
    whatever folder it sits), None for any other file (by its path alone)."""
    if path.endswith(COMPILED) or not path.startswith("src/toolkit/") or path.startswith(QT_FOLDERS[0]):
        return None
    return "testdriver" if path.startswith(TESTDRIVER_FOLDER) else "toolkit"


def include_verdict(path, own, rank, kind, header, public=None, via=None):
    """The verdict on one include line of path, a file of layer own (rank its
    place in the order) or, own None, of a program above every layer; public
    says whether path is one of the toolkit's public headers ("toolkit",
    "testdriver") or included by one (via, the file that includes it).

    Answers (problems, layer): each problem as (code, text) and the layer the
    line includes for the DEPS check (None for its own layer, the standard
    library and Qt)."""
    if kind is None:
        return [("macro", f"includes {header}, a path a macro gives; write the path itself")], None
    shown = f"<{header}>" if kind == "<" else f'"{header}"'
    parts = [p for p in header.split("/") if p]
    qt = bool(parts) and parts[0] not in RANK and is_qt(parts)
    users = "every window includes" if public == "toolkit" else "the window tests include"
    public_header = f"a public header of the toolkit{f' (included by {via})' if via else ''}, which {users}"
    if qt and public:
        qt_problem = [("public", f"includes Qt ({shown}) in {public_header}")]
    elif qt and not path.startswith(QT_FOLDERS):
        qt_problem = [("qt", f"includes Qt ({shown}) outside {' and '.join(QT_FOLDERS)}")]
    else:
        qt_problem = []
    if header.startswith("/"):
        return qt_problem + [("absolute", f"includes {shown}, an absolute path; write the path from src/, "
                                          f"or the system header's own name")], None
    if "." in parts or ".." in parts:
        return [("relative", f"includes {shown}, a path through . or ..; write the path from src/")], None
    if qt:
        return qt_problem, None
    layer = parts[0] if parts else ""
    if kind == "<" and (layer not in RANK or len(parts) == 1):
        return [], None  # the standard library or the system's
    if layer not in RANK:
        return [("no-layer", f"includes {shown}, which is in no layer (write the path from src/)")], None
    problems = []
    ours = "/".join(parts)
    if ours.startswith(("toolkit/qt/", "toolkit/testdriver/")) and own != "toolkit":
        problems.append(("toolkit-qt", f"includes {shown} outside src/toolkit (Qt stays inside the toolkit)"))
    if public and ours.startswith(NOT_PUBLIC[public]):
        problems.append(("public", f"includes {shown} in {public_header}"))
    if layer == own:
        return problems, None
    if RANK[layer] >= rank:
        problems.append(("up", f"{own} includes {shown} from {layer}, which is not below it"))
    return problems, layer


def outside_verdict(kind, header, found):
    """The verdict on one include line of a file outside the layer order
    (tests/, bench/, fuzz/, tools/), which may use every layer and the test
    driver but neither Qt nor the toolkit's Qt code: [(code, text)]. found is
    the file of the tree the line reaches, or None."""
    if kind is None:
        return [("macro", f"includes {header}, a path a macro gives; write the path itself")]
    shown = f"<{header}>" if kind == "<" else f'"{header}"'
    parts = [p for p in header.split("/") if p]
    if parts and parts[0] not in RANK and is_qt(parts):
        return [("qt", f"includes Qt ({shown}) outside {' and '.join(QT_FOLDERS)}")]
    if "/".join(parts).startswith("toolkit/qt/") or (found or "").startswith(QT_FOLDERS[0]):
        return [("toolkit-qt", f"includes {shown}, the toolkit's Qt code, outside src/toolkit (Qt stays inside "
                               f"the toolkit)")]
    return []


FILE_KINDS = ((stat.S_ISDIR, "a folder"), (stat.S_ISFIFO, "a named pipe"), (stat.S_ISSOCK, "a socket"),
              (stat.S_ISCHR, "a device"), (stat.S_ISBLK, "a device"))


class Tree:
    """The C++ files of one tree (root) and their include lines, and what the
    walk over them could not read: problems, {(place, code): text}, the place
    a file (or folder) or file:line."""

    def __init__(self, root):
        self.root = root
        self.real_root = os.path.realpath(root)
        self._includes = {}
        self._real_folders = {}
        self._resolved = {}
        self.problems = {}
        self.unread = set()  # the files it could not read

    def refuse(self, where, code, text):
        self.problems.setdefault((where, code), text)

    def real_path(self, full):
        """full, a path below the tree's root, with its symbolic links followed."""
        folder, name = os.path.split(full)
        if folder not in self._real_folders:
            self._real_folders[folder] = os.path.realpath(folder)
        real = os.path.join(self._real_folders[folder], name)
        return os.path.realpath(real) if os.path.islink(real) else real

    def unusable(self, full):
        """Why the file full is no source the check can read from the tree, as
        (code, text), or None when it is one. The checks read a file by the
        path that reaches it (its layer, whether it is public, what git
        ignores), so one reached through a symbolic link is refused, as is one
        that is no plain file (a named pipe would never end)."""
        try:
            mode = os.stat(full).st_mode
        except OSError as e:
            if e.errno == errno.ELOOP:
                return "unreadable", "a loop of symbolic links"
            if e.errno == errno.ENOENT and os.path.islink(full):
                return "unreadable", f"a symbolic link to {os.readlink(full)}, which is not there"
            return "unreadable", f"cannot be read ({e.strerror})"
        for test, name in FILE_KINDS:
            if test(mode):
                return "unreadable", f"no plain file but {name}"
        real = self.real_path(full)
        if real == self.real_root + full[len(self.root):]:
            return None
        if not real.startswith(self.real_root + os.sep):
            return "outside", (f"reached through a symbolic link that leaves the tree (to {real}): a clone has no "
                               f"such file")
        return "link", (f"reached through a symbolic link (to {os.path.relpath(real, self.real_root)}): write the path "
                        f"of the file itself, which the checks read it by")

    def read(self, path):
        """The text of path, a file of the tree, or None when it cannot be read
        (the reason is then one of the problems). A byte order mark is dropped.
        A file that is not UTF-8 is refused, and read with its wrong bytes
        replaced, so that its includes are checked all the same."""
        full = os.path.join(self.root, path)
        why = self.unusable(full)
        if why:
            self.refuse(path, *why)
            self.unread.add(path)
            return None
        try:
            with open(full, "rb") as f:
                data = f.read()
        except OSError as e:
            self.refuse(path, "unreadable", f"cannot be read ({e.strerror})")
            self.unread.add(path)
            return None
        try:
            return data.decode("utf-8-sig")
        except UnicodeDecodeError as e:
            line = data.count(b"\n", 0, e.start) + 1
            self.refuse(f"{path}:{line}", "encoding", f"is not UTF-8 text (byte 0x{data[e.start]:02x}); the tree's "
                                                      f"sources and build files are written in UTF-8")
            return data.decode("utf-8-sig", errors="replace")

    def includes(self, path):
        """[(line number, kind, path)] of path, a file of the tree (none when
        it cannot be read)."""
        if path not in self._includes:
            text = self.read(path)
            found = []
            for number, line in logical_lines(blank_block_comments(text or "")):
                parsed = parse_include(line)
                if parsed:
                    found.append((number, *parsed))
            self._includes[path] = found
        return self._includes[path]

    def resolve(self, path, line, kind, header):
        """The file of the tree that an include line of path (at line) reaches,
        or None: from path's own folder (for "") and then from each include
        folder. One there that the check cannot read as a file of the tree (a
        symbolic link, one that leads nowhere) is a problem of the line."""
        key = (os.path.dirname(path) if kind == '"' else None, header)
        if key not in self._resolved:
            self._resolved[key] = self._resolve(*key)
        found, why = self._resolved[key]
        if why:
            shown = f"<{header}>" if kind == "<" else f'"{header}"'
            self.refuse(f"{path}:{line}", why[0], f"includes {shown}: {why[1]}")
        return found

    def _resolve(self, folder, header):
        """(the file that an include of header reaches, or None; why the file
        it comes to cannot be read, or None), for an include in "" from
        folder, or in <> (folder None)."""
        for base in ([folder] if folder is not None else []) + list(INCLUDE_FOLDERS):
            found = os.path.normpath(os.path.join(self.root, base, header))
            if not found.startswith(self.root + os.sep) or not os.path.lexists(found) or os.path.isdir(found):
                continue
            why = self.unusable(found)
            return (None, why) if why else (found[len(self.root) + 1:], None)
        return None, None

    def cpp_files(self, folders):
        """The files below folders that are compiled or included: those whose
        names end as C++ files do, and whatever any of them includes. A folder
        or file the walk cannot read is a problem, and not among them."""
        def unreadable_folder(e):
            self.refuse(os.path.relpath(e.filename, self.root), "unreadable", f"a folder that cannot be read "
                                                                               f"({e.strerror})")
        files = []
        for folder in folders:
            if not os.path.isdir(os.path.join(self.root, folder)):
                continue
            for base, dirs, names in os.walk(os.path.join(self.root, folder), onerror=unreadable_folder):
                dirs.sort()
                files.extend(os.path.relpath(os.path.join(base, n), self.root) for n in sorted(names)
                             if n.endswith(CPP_ENDINGS))
        seen = set(files)
        for path in files:  # grows as it goes
            for line, kind, header in self.includes(path):
                if kind is None:
                    continue
                found = self.resolve(path, line, kind, header)
                if found and found not in seen and found.startswith(tuple(f + os.sep for f in folders)):
                    seen.add(found)
                    files.append(found)
        return sorted(p for p in files if p not in self.unread)

    def public_files(self, files, users):
        """{path: (kind, including file)} for the toolkit's public headers
        (kind "toolkit" or "testdriver", including file None), the toolkit's
        files that users, files outside src/toolkit/, include whatever their
        names (as "toolkit"), and the toolkit's files those include (but the
        ones they may not include)."""
        public = {}
        for kind in ("toolkit", "testdriver"):  # the stricter first
            todo = [p for p in files if public_kind(p) == kind and p not in public]
            public.update((p, (kind, None)) for p in todo)
            for user in users if kind == "toolkit" else []:
                for line, k, header in self.includes(user) if not user.startswith("src/toolkit/") else []:
                    found = k and self.resolve(user, line, k, header)
                    if (found and found.startswith("src/toolkit/") and not found.startswith(QT_FOLDERS)
                            and found not in public):
                        public[found] = (kind, user)
                        todo.append(found)
            while todo:
                path = todo.pop()
                for line, k, header in self.includes(path):
                    found = k and self.resolve(path, line, k, header)
                    if (found and found not in public and found.startswith("src/toolkit/")
                            and not found.startswith(tuple("src/" + p for p in NOT_PUBLIC[kind]))):
                        public[found] = (kind, path)
                        todo.append(found)
        return public


def ignored_by_git(root, files):
    """[(file, the pattern that ignores it)] for the files that git ignores
    (none when root is no git work tree), and the reason when git cannot
    answer (else None)."""
    try:
        inside = subprocess.run(["git", "-C", root, "rev-parse", "--is-inside-work-tree"], capture_output=True,
                                text=True)
        if inside.stdout.strip() != "true":
            return [], None
        found = subprocess.run(["git", "-C", root, "check-ignore", "--stdin", "--verbose"],
                               input="\n".join(files) + "\n", capture_output=True, text=True)
    except FileNotFoundError:
        return [], None
    if found.returncode not in (0, 1):
        return [], f"git check-ignore failed: {found.stderr.strip()}"
    # Each line: source:line:pattern, a tab, the file.
    return [tuple(reversed(line.split("\t", 1))) for line in found.stdout.splitlines()], None


def check_tree(root):
    """Every problem of the tree at root, each as (place, code, text)."""
    root = os.path.normpath(root)
    tree = Tree(root)
    problems = []

    def named_layers(cmake_file, own):
        """The layers a CMakeLists.txt names, other than its own."""
        text = tree.read(cmake_file) or ""
        if "quenlor_${" in text:
            problems.append((cmake_file, "deps-variable", "names layers through a variable; name each as "
                                                          "quenlor_<layer>"))
        return {m.group(1) for m in LAYER_NAME.finditer(text)} - {own}

    files = tree.cpp_files(("src", "app"))
    outside = tree.cpp_files(OUTSIDE_FOLDERS)
    public = tree.public_files(files, files + outside)
    ignored, git_failed = ignored_by_git(root, files)
    for path, pattern in ignored:
        problems.append((path, "ignored", f"git ignores this file ({pattern}), which the build compiles or includes"))
    if git_failed:
        problems.append((".", "git", f"{git_failed}; the files git ignores were not checked"))

    # The folders outside the order may use every layer, but Qt stays in the toolkit there too.
    for path in outside:
        for line, kind, header in tree.includes(path):
            found = kind and tree.resolve(path, line, kind, header)
            problems.extend((f"{path}:{line}", code, text) for code, text in outside_verdict(kind, header, found))

    def check_unit(folder, own, rank):
        """Checks one layer (own, rank) or program folder (own None, above every layer).

        Answers {included layer: first place that includes it}."""
        used = {}
        for path in files:
            if not path.startswith(folder + "/"):
                continue
            for line, kind, header in tree.includes(path):
                where = f"{path}:{line}"
                found, layer = include_verdict(path, own, rank, kind, header, *public.get(path, (None, None)))
                problems.extend((where, code, text) for code, text in found)
                if layer is not None:
                    used.setdefault(layer, where)
        return used

    src = os.path.join(root, "src")
    for name in sorted(os.listdir(src)) if os.path.isdir(src) else []:
        if os.path.isdir(os.path.join(root, "src", name)) and name not in RANK:
            problems.append((f"src/{name}", "folder", "a folder that is no layer; give it its place in the order "
                                                      "first"))
        elif os.path.isfile(os.path.join(root, "src", name)) and not name.endswith(".md"):
            # <name> would reach it as if it were a system header.
            problems.append((f"src/{name}", "folder", "a file in no layer's folder; put it in its layer's"))

    deps = {}
    used = {}
    for layer in LAYERS:
        folder = f"src/{layer}"
        if not os.path.isdir(os.path.join(root, folder)):
            continue
        used[layer] = check_unit(folder, layer, RANK[layer])
        cmake_file = f"{folder}/CMakeLists.txt"
        deps[layer] = named_layers(cmake_file, layer) if os.path.lexists(os.path.join(root, cmake_file)) else set()

    def brought(layer, seen=None):
        seen = set() if seen is None else seen
        for d in deps.get(layer, ()):
            if d not in seen:
                seen.add(d)
                brought(d, seen)
        return seen

    units = [(f"src/{layer}", layer, deps[layer], used[layer]) for layer in deps]
    programs = os.path.join(root, "app")
    for program in sorted(os.listdir(programs)) if os.path.isdir(programs) else []:
        folder = f"app/{program}"
        cmake_file = f"{folder}/CMakeLists.txt"
        if not os.path.lexists(os.path.join(root, cmake_file)):
            continue
        named = named_layers(cmake_file, None)
        units.append((folder, None, named, check_unit(folder, None, len(LAYERS))))
        deps[folder] = named

    for folder, layer, named, included in units:
        reach = brought(layer or folder)
        for other, where in sorted(included.items()):
            if other not in reach:
                problems.append((where, "deps", f"{folder} includes {other}, but {folder}/CMakeLists.txt names "
                                                f"neither it nor a layer that brings it"))
        for other in sorted(named - set(included)):
            problems.append((f"{folder}/CMakeLists.txt", "deps-unused",
                             f"names quenlor_{other}, but nothing in {folder} includes it"))
    # What the walk could not read goes first: the checks above passed over it.
    return [(where, code, text) for (where, code), text in tree.problems.items()] + problems


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if sys.argv[1:] == ["--list"]:
        tree = Tree(root)
        for path in tree.cpp_files(CPP_FOLDERS):
            print(path)
        for (where, _), text in tree.problems.items():
            print(f"{where}: {text}", file=sys.stderr)
        if tree.problems:
            print(f"check_layers: {len(tree.problems)} file(s) that cannot be read as they are", file=sys.stderr)
        return 1 if tree.problems else 0
    if sys.argv[1:]:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    problems = check_tree(root)
    for where, _, text in problems:
        print(f"{where}: {text}")
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
