#!/usr/bin/env python3
"""The include lines and trees check_layers.py must let pass or refuse, one case a row.

    scripts/check_layers_test.py   prints each row that gets another verdict and fails

LINES: the file a line sits in, the line (lines a backslash continues
included), the problems it must get (none: it passes; None: it is no include)
and the layer the DEPS check must count it as including (None: its own layer,
the standard library or Qt).

TREES: a few files of a tree, whole, and the problems the whole check must
find in it, each as place and code (files that are compiled or included,
whatever their names end with; the toolkit's public headers and what they
include; files that git ignores).
"""

import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_layers", os.path.join(here, "check_layers.py"))
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

QT6 = "x86_64-linux-gnu/qt6"  # where the system keeps Qt 6, below its include folder

LINES = [
    # An upward include, in quotes or angle brackets alike.
    ("src/core/value.cpp", '#include "files/safe_write.hpp"', ["up"], "files"),
    ("src/core/value.cpp", "#include <files/safe_write.hpp>", ["up"], "files"),
    ("src/engine/x.cpp", "#  include <ui/app.hpp>", ["up"], "ui"),
    ("src/ui/app.cpp", '#include "companion/main_window.hpp"', ["up"], "companion"),
    # Down a layer or in its own: passes; the layer below counts for DEPS.
    ("src/ui/app.cpp", "#include <files/safe_write.hpp>", [], "files"),
    ("src/files/safe_write.cpp", '#include "core/value.hpp"', [], "core"),
    ("src/files/safe_write.cpp", "#include <files/safe_write.hpp>", [], None),
    ("app/quenlor/main.cpp", "#include <ui/app.hpp>", [], "ui"),
    # A path is read with its empty parts dropped.
    ("src/ui/app.cpp", '#include "toolkit//qt/access.hpp"', ["toolkit-qt"], "toolkit"),
    ("src/ui/app.cpp", "#include <toolkit//testdriver/driver.hpp>", ["toolkit-qt"], "toolkit"),
    ("src/core/value.cpp", '#include "files//safe_write.hpp"', ["up"], "files"),
    ("src/files/safe_write.cpp", '#include "core///value.hpp"', [], "core"),
    # Ours, but not as a path from src/.
    ("src/core/value.cpp", '#include "value.hpp"', ["no-layer"], None),
    ("src/core/value.cpp", '#include "core/../files/safe_write.hpp"', ["relative"], None),
    ("src/core/value.cpp", "#include <../src/files/safe_write.hpp>", ["relative"], None),
    ("src/core/value.cpp", '#include "./core/value.hpp"', ["relative"], None),
    ("src/core/value.cpp", '#include "/work/quenlor/src/ui/app.hpp"', ["absolute"], None),
    ("src/core/value.cpp", "#include </work/quenlor/src/ui/app.hpp>", ["absolute"], None),
    ("src/core/value.cpp", "#include UPPER_HEADER", ["macro"], None),
    ("src/toolkit/qt/host.cpp", "#include QT_HEADER  // <QWidget>", ["macro"], None),
    # Qt, every way it is written, outside the toolkit's Qt folders.
    ("src/ui/app.cpp", "#include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtCore>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtCore/qstring.h>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtWidgets/QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtGui/private/qguiapplication_p.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qstring.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qglobal.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qt6/QtCore/QString>", ["qt"], None),
    ("src/core/value.cpp", "#include <qt5/QtCore/QString>", ["qt"], None),
    # Qt's configuration headers, hyphenated, alone or in their module's folder.
    ("src/ui/app.cpp", "#include <qtcore-config.h>", ["qt"], None),
    ("src/ui/app.cpp", "#include <qtgui-config.h>", ["qt"], None),
    ("src/ui/app.cpp", "#include <qtwidgets-config.h>", ["qt"], None),
    ("src/core/value.cpp", '#include "qtnetwork-config.h"', ["qt"], None),
    ("src/core/value.cpp", "#include <qconfig-bootstrapped.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <QtCore/qtcore-config.h>", ["qt"], None),
    ("src/ui/app.cpp", f"#include <{QT6}/QtGui/qtgui-config.h>", ["qt"], None),
    ("src/ui/app.cpp", f"#include <{QT6}/QtCore/QString>", ["qt"], None),
    ("src/ui/app.cpp", f"#include <{QT6}//QtWidgets/QWidget>", ["qt"], None),
    ("src/ui/app.cpp", f"#include </usr/include/{QT6}/QtWidgets/QWidget>", ["qt", "absolute"], None),
    ("src/ui/app.cpp", f'#include "/usr/include/{QT6}/QtCore/qstring.h"', ["qt", "absolute"], None),
    ("src/ui/app.cpp", "#include </opt/Qt6.5/6.5.0/gcc_64/include/QtCore/QString>", ["qt", "absolute"], None),
    ("src/ui/app.cpp", '#include "QWidget"', ["qt"], None),
    ("src/ui/app.cpp", '#include "QtCore/QString"', ["qt"], None),
    ("app/quenlor/main.cpp", "#include <QApplication>", ["qt"], None),
    ("src/toolkit/widgets.cpp", "#include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", '#include "toolkit/qt/host.hpp"', ["toolkit-qt"], "toolkit"),
    ("src/ui/app.cpp", "#include <toolkit/testdriver/driver.hpp>", ["toolkit-qt"], "toolkit"),
    # An include however the directive is spelled.
    ("src/ui/app.cpp", "#include /* the widget */ <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "/* the widget */ #include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#/**/include<QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QWidget>  // the widget", ["qt"], None),
    ("src/ui/app.cpp", "\t#\tinclude\t<QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include_next <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#import <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "%:include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "%: include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#inc\\\nlude <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include \\\r\n  <QWidget>", ["qt"], None),
    ("src/engine/x.cpp", "# /* up */ include \\\n\"ui/app.hpp\"", ["up"], "ui"),
    # Not an include.
    ("src/ui/app.cpp", "// #include <QWidget>", None, None),
    ("src/ui/app.cpp", "/* #include <QWidget> */", None, None),
    ("src/ui/app.cpp", "#define HEADER <QWidget>", None, None),
    ("src/ui/app.cpp", "#included <QWidget>", None, None),
    ("src/ui/app.cpp", "#if __has_include(<QWidget>)", None, None),
    # The toolkit's public headers, which every window and window test
    # includes: neither Qt nor the toolkit's Qt code, nor (but in the test
    # driver's own) the test driver.
    ("src/toolkit/toolkit.hpp", '#include "toolkit/qt/access.hpp"', ["public"], None),
    ("src/toolkit/toolkit.hpp", '#include "toolkit//qt/access.hpp"', ["public"], None),
    ("src/toolkit/toolkit.hpp", "#include <QWidget>", ["public"], None),
    ("src/toolkit/toolkit.hpp", f"#include <{QT6}/QtCore/QString>", ["public"], None),
    ("src/toolkit/prompter.hpp", '#include "toolkit/testdriver/driver.hpp"', ["public"], None),
    ("src/toolkit/list_order.inc", '#include "toolkit/qt/state.hpp"', ["public"], None),
    ("src/toolkit/testdriver/driver.hpp", '#include "toolkit/qt/access.hpp"', ["public"], None),
    ("src/toolkit/testdriver/driver.hpp", "#include <QtTest/QTest>", ["public"], None),
    ("src/toolkit/testdriver/driver.hpp", '#include "toolkit/testdriver/fit.hpp"', [], None),
    ("src/toolkit/toolkit.hpp", '#include "core/check.hpp"', [], "core"),
    ("src/toolkit/window_table.hpp", '#include "toolkit/toolkit.hpp"', [], None),
    # Every header of the toolkit is public but those of src/toolkit/qt/, in
    # whatever folder it sits; the test driver's in any of its folders.
    ("src/toolkit/extra/grid.hpp", '#include "toolkit/qt/access.hpp"', ["public"], None),
    ("src/toolkit/extra/grid.hpp", "#include <QWidget>", ["public"], None),
    ("src/toolkit/extra/grid.hpp", "#include <qtgui-config.h>", ["public"], None),
    ("src/toolkit/extra/deep/cells.h", '#include "toolkit/testdriver/driver.hpp"', ["public"], None),
    ("src/toolkit/extra/grid.inc", '#include "toolkit/qt/state.hpp"', ["public"], None),
    ("src/toolkit/extra/grid.hpp", '#include "toolkit/toolkit.hpp"', [], None),
    ("src/toolkit/testdriver/extra/steps.hpp", '#include "toolkit/qt/access.hpp"', ["public"], None),
    ("src/toolkit/testdriver/extra/steps.hpp", '#include "toolkit/testdriver/driver.hpp"', [], None),
    ("src/toolkit/extra/grid.cpp", '#include "toolkit/qt/access.hpp"', [], None),
    ("src/toolkit/qt/extra/cells.hpp", "#include <QWidget>", [], None),
    ("src/toolkit/qt/extra/cells.hpp", "#include <qtgui-config.h>", [], None),
    # Inside them, Qt passes.
    ("src/toolkit/qt/host.cpp", "#include <QtWidgets/QWidget>", [], None),
    ("src/toolkit/qt/host.cpp", "#include <qstring.h>", [], None),
    ("src/toolkit/qt/host.cpp", f"#include <{QT6}/QtCore/QString>", [], None),
    ("src/toolkit/qt/host.cpp", '#include "QtCore/QString"', [], None),
    ("src/toolkit/qt/host.cpp", f"#include </usr/include/{QT6}/QtCore/QString>", ["absolute"], None),
    ("src/toolkit/testdriver/driver.cpp", "#include <QtTest/QTest>", [], None),
    ("src/toolkit/testdriver/driver.cpp", '#include "toolkit/qt/access.hpp"', [], None),
    ("src/toolkit/widgets.cpp", '#include "toolkit/qt/host.hpp"', [], None),
    # The standard library's and the system's headers are neither Qt nor ours.
    ("src/core/value.cpp", "#include <queue>", [], None),
    ("src/core/value.cpp", "#include <quadmath.h>", [], None),
    ("src/core/value.cpp", "#include <sys/queue.h>", [], None),
    ("src/core/value.cpp", "#include <linux/quota.h>", [], None),
    ("src/core/value.cpp", "#include <linux/qnx4_fs.h>", [], None),
    ("src/core/value.cpp", "#include <x86_64-linux-gnu/sys/queue.h>", [], None),
    ("src/core/value.cpp", "#include <string_view>", [], None),
    ("src/platform/socket.cpp", "#include <netinet/in.h>", [], None),
    ("src/core/value.cpp", "#include <stdc-predef.h>", [], None),
    ("src/core/value.cpp", "#include <gnu-versions.h>", [], None),
    ("src/core/value.cpp", "#include <gpg-error.h>", [], None),
    ("src/core/value.cpp", "#include <quadmath_weak.h>", [], None),
    ("src/core/value.cpp", "#include <gnu/stubs-64.h>", [], None),
    # The folders outside the order use every layer and the test driver, but
    # no Qt and not the toolkit's Qt code.
    ("tests/ui/grid_test.cpp", "#include <QWidget>", ["qt"], None),
    ("tests/ui/grid_support.hpp", "#include <QtTest/QTest>", ["qt"], None),
    ("bench/grid.cpp", "#include <qtcore-config.h>", ["qt"], None),
    ("fuzz/grid.cpp", f"#include <{QT6}/QtCore/QString>", ["qt"], None),
    ("tools/grid.cpp", "#include <qstring.h>", ["qt"], None),
    ("tests/ui/grid_test.cpp", '#include "toolkit/qt/access.hpp"', ["toolkit-qt"], None),
    ("tests/ui/grid_test.cpp", "#include <toolkit//qt/state.hpp>", ["toolkit-qt"], None),
    ("tests/ui/grid_test.cpp", "#include QT_HEADER", ["macro"], None),
    ("tests/ui/grid_test.cpp", '#include "toolkit/testdriver/driver.hpp"', [], None),
    ("tests/ui/grid_test.cpp", '#include "ui/app.hpp"', [], None),
    ("tests/ui/grid_test.cpp", '#include "app_fixture.hpp"', [], None),
    ("bench/grid.cpp", "#include <benchmark/benchmark.h>", [], None),
    ("tests/ui/grid_test.cpp", "#include <queue>", [], None),
]

class Link:
    """A symbolic link to target ({outside} stands for a folder outside the tree)."""

    def __init__(self, target):
        self.target = target


class Pipe:
    """A named pipe, which a reader waits on forever."""


class Mode:
    """A file (text) or, text None, a folder with these permissions. When the
    tests run as the superuser, who reads whatever the mode says, the check
    of such a tree runs as nobody."""

    def __init__(self, text, mode):
        self.text, self.mode = text, mode


# libFuzzer's names for what it finds, which .gitignore keeps out of git in
# the tree's root and under fuzz-corpus/, but nowhere else.
FINDINGS = ["crash-", "leak-", "timeout-", "oom-", "slow-unit-"]
with open(os.path.join(here, "..", ".gitignore"), encoding="utf-8") as f:
    GITIGNORE = f.read()

TREES = [
    (  # Included files are read whatever their names end with; files nobody includes are not.
        "included files", {
            "src/core/CMakeLists.txt": "",
            "src/core/value.cpp": '#include "core/value.ipp"\n#include "core/plain.h"\n#include <settings.hpp>\n',
            "src/core/value.ipp": '#include "core/more.inl"\n',
            "src/core/more.inl": '#include "files/safe_write.hpp"\n#include <QString>\n',
            "src/core/plain.h": "",
            "src/settings.hpp": "#include <QString>\n",  # in src/ itself: <settings.hpp> would reach it
            "src/core/unused.inc": "#include <QString>\n",
            "src/core/marked.hpp": "\ufeff#include <QString>\n",  # a byte order mark, which the compiler skips
            "src/files/CMakeLists.txt": "",
            "src/files/safe_write.hpp": "",
            "src/ui/CMakeLists.txt": "",
            "src/ui/app.cpp": '#include "ui/app.inc"\n',
            "src/ui/app.inc": '#include "toolkit//qt/access.hpp"\n',
            "app/quenlor/CMakeLists.txt": "",
            "app/quenlor/main.cpp": '#include "ui/window"\n',
            "src/ui/window": "#include <QWindow>\n",
            # A directive after a comment that ends on its line counts; one inside a comment, or after a /* in a
            # string, does not start or end anything.
            "src/ui/notes.cpp": ('int a; /* a note\n   ending here */ #include <QLabel>\n/*\n#include <QtCore>\n*/\n'
                                 'const char* s = "/*";\n#include <QMenu>\n'),
        }, [
            ("src/core/more.inl:1", "up"), ("src/core/more.inl:1", "deps"), ("src/core/more.inl:2", "qt"),
            ("src/core/marked.hpp:1", "qt"), ("src/settings.hpp", "folder"),
            ("src/ui/app.inc:1", "toolkit-qt"),
            ("src/ui/app.inc:1", "deps"), ("src/ui/window:1", "qt"), ("app/quenlor/main.cpp:1", "deps"),
            ("src/ui/notes.cpp:2", "qt"), ("src/ui/notes.cpp:7", "qt"),
        ]),
    (  # Every header of the toolkit but those of src/toolkit/qt/ is public, in whatever folder it sits, and what
        # one includes of the toolkit is too; a source file may include the toolkit's Qt code.
        "public headers", {
            "src/toolkit/CMakeLists.txt": "",
            "src/toolkit/extra/grid.hpp": '#include "toolkit/qt/access.hpp"\n',
            "src/ui/CMakeLists.txt": "quenlor_toolkit",
            "src/ui/grid_view.cpp": '#include "toolkit/extra/grid.hpp"\nvoid show() { QWidget w; }\n',
            # A file of the toolkit that a window or a test includes is public whatever its name ends with.
            "src/toolkit/extra/cells.cpp": '#include "toolkit/qt/access.hpp"\n',
            "src/ui/cells_view.cpp": '#include "toolkit/extra/cells.cpp"\n',
            "src/toolkit/extra/rows.cpp": "#include <QWidget>\n",
            "tests/toolkit/rows_test.cpp": '#include "toolkit/extra/rows.cpp"\n',
            "src/toolkit/toolkit.hpp": '#include "toolkit/detail/ids.hpp"\n',
            "src/toolkit/detail/ids.hpp": '#include "toolkit/detail/more.inc"\n',
            "src/toolkit/detail/more.inc": '#include "toolkit/qt/access.hpp"\n',
            "src/toolkit/detail/impl.cpp": '#include "toolkit/detail/private.hpp"\n',
            "src/toolkit/detail/private.hpp": '#include "toolkit/qt/access.hpp"\n',
            "src/toolkit/qt/access.hpp": "#include <QWidget>\n",
            "src/toolkit/testdriver/driver.hpp": '#include "toolkit/testdriver/steps.hpp"\n',
            "src/toolkit/testdriver/steps.hpp": '#include "toolkit/qt/access.hpp"\n',
            "src/toolkit/testdriver/driver.cpp": '#include "toolkit/qt/access.hpp"\n#include <QTest>\n',
        }, [
            ("src/toolkit/detail/more.inc:1", "public"), ("src/toolkit/testdriver/steps.hpp:1", "public"),
            ("src/toolkit/detail/private.hpp:1", "public"), ("src/toolkit/extra/grid.hpp:1", "public"),
            ("src/toolkit/extra/cells.cpp:1", "public"), ("src/toolkit/extra/rows.cpp:1", "public"),
        ]),
    (  # The folders outside the order, and what their files include of their own, hold no Qt either.
        "outside the order", {
            "src/toolkit/CMakeLists.txt": "",
            "src/toolkit/qt/access.hpp": "#include <QWidget>\n",
            "src/toolkit/testdriver/driver.hpp": "",
            "src/ui/CMakeLists.txt": "",
            "src/ui/app.hpp": "",
            "tests/ui/grid_test.cpp": '#include <QWidget>\n#include "grid_steps.inc"\n',
            "tests/ui/grid_steps.inc": "#include <qtgui-config.h>\n",
            "tests/ui/window_test.cpp": '#include "toolkit/testdriver/driver.hpp"\n#include "ui/app.hpp"\n',
            "tests/ui/unused.inc": "#include <QWidget>\n",
            "bench/grid.cpp": '#include "../src/toolkit/qt/access.hpp"\n#include "toolkit/qt/access.hpp"\n',
            "fuzz/grid.cpp": "#include <qtcore-config.h>\n",
            "tools/grid.cpp": "#include <QtCore/QString>\n",
        }, [
            ("tests/ui/grid_test.cpp:1", "qt"), ("tests/ui/grid_steps.inc:1", "qt"), ("bench/grid.cpp:1", "qt"),
            ("bench/grid.cpp:2", "toolkit-qt"), ("fuzz/grid.cpp:1", "qt"), ("tools/grid.cpp:1", "qt"),
        ]),
    (  # Files the check cannot read as files of the tree: each a message, and the rest of the tree checked.
        "links and odd files", {
            ".gitignore": "",  # git is asked about the files (it answers nothing for a path beyond a link)
            "src/core/CMakeLists.txt": b"# caf\xe9\n",
            "src/core/ext": Link("{outside}"),
            "src/core/user.cpp": '#include "core/ext/x.hpp"\n',
            "src/core/far.hpp": Link("{outside}/x.hpp"),
            "src/core/alias": Link("../files"),
            "src/core/sneak.cpp": '#include "core/alias/safe_write.hpp"\n',
            "src/files/safe_write.hpp": "",
            "src/core/broken.hpp": Link("nowhere.hpp"),
            "src/core/loop_a.hpp": Link("loop_b.hpp"),
            "src/core/loop_b.hpp": Link("loop_a.hpp"),
            "src/core/loops.cpp": '#include "core/loop_a.inc"\n',
            "src/core/loop_a.inc": Link("loop_b.inc"),
            "src/core/loop_b.inc": Link("loop_a.inc"),
            "src/core/pipe.hpp": Pipe(),
            "src/core/latin1.cpp": b"// caf\xe9\n#include <QWidget>\n",
            "tests/core/linked_test.cpp": '#include "../../src/core/ext/x.hpp"\n',
        }, [
            ("src/core/CMakeLists.txt:1", "encoding"), ("src/core/user.cpp:1", "outside"),
            ("src/core/far.hpp", "outside"), ("src/core/sneak.cpp:1", "link"), ("src/core/broken.hpp", "unreadable"),
            ("src/core/loop_a.hpp", "unreadable"), ("src/core/loop_b.hpp", "unreadable"),
            ("src/core/loops.cpp:1", "unreadable"), ("src/core/pipe.hpp", "unreadable"),
            ("src/core/latin1.cpp:1", "encoding"), ("src/core/latin1.cpp:2", "qt"),
            ("tests/core/linked_test.cpp:1", "outside"),
        ]),
    (  # Files and folders the checking user may not read.
        "unreadable", {
            "src/core/CMakeLists.txt": "",
            "src/core/secret.cpp": Mode("#include <QWidget>\n", 0),
            "src/core/value.cpp": '#include "core/secret.inc"\n',
            "src/core/secret.inc": Mode("#include <QWidget>\n", 0),
            "src/core/hidden/view.cpp": "#include <QWidget>\n",
            "src/core/hidden": Mode(None, 0),
        }, [
            ("src/core/secret.cpp", "unreadable"), ("src/core/secret.inc", "unreadable"),
            ("src/core/hidden", "unreadable"),
        ]),
    (  # A file of src/ that git ignores (findings_ignored holds the tree's own .gitignore).
        "ignored by git", {
            ".gitignore": "crash-*\n*.inc\n",
            "src/core/CMakeLists.txt": "",
            "src/core/crash-report.cpp": '#include "core/table.inc"\n',
            "src/core/table.inc": "",
            "src/core/crash.log": "",
        }, [("src/core/crash-report.cpp", "ignored"), ("src/core/table.inc", "ignored")]),
]


def line_verdict(path, text):
    lines = list(check_layers.logical_lines(text))
    parsed = check_layers.parse_include(lines[0][1]) if len(lines) == 1 else None
    if not parsed:
        return None, None
    if path.startswith(tuple(f + "/" for f in check_layers.OUTSIDE_FOLDERS)):
        return [code for code, _ in check_layers.outside_verdict(*parsed, None)], None
    layer = path.split("/")[1] if path.startswith("src/") else None
    rank = check_layers.RANK[layer] if layer else len(check_layers.LAYERS)
    found, counted = check_layers.include_verdict(path, layer, rank, *parsed, check_layers.public_kind(path))
    return [code for code, _ in found], counted


def git(folder, *args):
    subprocess.run(["git", "-C", folder, *args], check=True, capture_output=True)


def as_nobody(check):
    """check() run in a child with nobody's ids, for the superuser, who reads
    every file whatever its mode; check() itself for anyone else."""
    if os.geteuid() != 0:
        return check()
    reader, writer = os.pipe()
    child = os.fork()
    if child == 0:
        try:
            os.close(reader)
            os.setgroups([])
            os.setgid(65534)
            os.setuid(65534)
            with os.fdopen(writer, "w") as f:
                json.dump(check(), f)
        finally:
            os._exit(0)
    os.close(writer)
    with os.fdopen(reader) as f:
        got = f.read()
    os.waitpid(child, 0)
    return [tuple(p) for p in json.loads(got)] if got else [("the check as nobody", "died")]


def tree_verdict(files):
    folder = tempfile.mkdtemp(prefix="check_layers_test.")
    outside = tempfile.mkdtemp(prefix="check_layers_test.outside.")
    modes = []
    try:
        with open(os.path.join(outside, "x.hpp"), "w", encoding="utf-8") as f:
            f.write("#include <QWidget>\n")
        for path, content in files.items():
            full = os.path.join(folder, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            if isinstance(content, Mode):
                modes.append((full, content.mode))
                content = content.text
            if content is None:
                os.makedirs(full, exist_ok=True)
            elif isinstance(content, Link):
                os.symlink(content.target.replace("{outside}", outside), full)
            elif isinstance(content, Pipe):
                os.mkfifo(full)
            else:
                with open(full, "wb") as f:
                    f.write(content if isinstance(content, bytes) else content.encode("utf-8"))
        if ".gitignore" in files:
            git(folder, "init", "-q")
        for full, mode in modes:
            os.chmod(full, mode)

        def check():
            return sorted((where, code) for where, code, _ in check_layers.check_tree(folder))
        if not modes:
            return check()
        os.chmod(folder, 0o755)
        return as_nobody(check)
    finally:
        for full, _ in modes:
            os.chmod(full, 0o755)
        shutil.rmtree(folder)
        shutil.rmtree(outside)


def findings_ignored():
    """What the tree's .gitignore makes of libFuzzer's findings where it
    writes them, and of sources named alike elsewhere: each name that gets
    the other answer."""
    folder = tempfile.mkdtemp(prefix="check_layers_test.")
    try:
        with open(os.path.join(folder, ".gitignore"), "w", encoding="utf-8") as f:
            f.write(GITIGNORE)
        git(folder, "init", "-q")
        wrong = []
        for name in FINDINGS:
            for path, ignored in [(f"{name}0a1b", True), (f"fuzz-corpus/artifacts/agent_text/{name}0a1b", True),
                                  (f"src/core/{name}report.cpp", False), (f"tests/core/{name}test.cpp", False)]:
                got = subprocess.run(["git", "-C", folder, "check-ignore", "-q", "--no-index", path]).returncode == 0
                if got != ignored:
                    wrong.append(f".gitignore: {path} {'is' if got else 'is not'} ignored")
        return wrong
    finally:
        shutil.rmtree(folder)


def main():
    wrong = 0
    for path, line, problems, counted in LINES:
        got = line_verdict(path, line)
        if got != (problems, counted):
            wrong += 1
            print(f"{path}: {line!r}: wants {problems} counting {counted}, gets {got}")
    for name, files, problems in TREES:
        got = tree_verdict(files)
        if got != sorted(problems):
            wrong += 1
            missed = sorted(set(problems) - set(got))
            extra = sorted(set(got) - set(problems))
            print(f"tree {name}: misses {missed}, finds besides {extra}")
    for text in findings_ignored():
        wrong += 1
        print(text)
    if wrong:
        print(f"check_layers_test: {wrong} case(s) wrong", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
