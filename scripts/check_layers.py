#!/usr/bin/env python3
"""Checks the #include lines of src/ and app/ against the layer order.

    scripts/check_layers.py        prints each violation as file:line and fails

The layers, lowest first (docs/architecture.md says what each holds):

    core < platform < files < dialogue < engine < script < reports < resources < toolkit < ui, companion

It refuses:
  - an include that points up a layer: a file in src/<layer>/ includes only
    its own layer and the layers below it. ui and companion are two programs'
    windows on the same footing: neither includes the other. A layer's header
    is the same header written "layer/x.hpp" or <layer/x.hpp>;
  - an include of ours that is in no layer, or that climbs with . or .. (a
    path from src/, written straight, is the only form the checks can read);
  - Qt anywhere but the toolkit's own Qt code (src/toolkit/qt/) and its test
    driver (src/toolkit/testdriver/), and those two folders' headers outside
    src/toolkit. A Qt header is any of <QWidget>, <QtCore>, <QtCore/qstring.h>,
    <QtWidgets/QWidget>, <qstring.h>, <qt6/QtCore/QString>; <queue>,
    <quadmath.h> and <sys/queue.h> are not Qt's;
  - a layer (or program under app/) whose CMakeLists.txt does not name what
    it includes: every layer it includes must be one it names or one that a
    named layer brings (its DEPS, followed down), and every layer it names
    must be one it includes. Layers are named literally, quenlor_<layer>.
"""

import os
import re
import sys

LAYERS = ["core", "platform", "files", "dialogue", "engine", "script", "reports", "resources", "toolkit", "ui",
          "companion"]
RANK = {name: i for i, name in enumerate(LAYERS)}
RANK["companion"] = RANK["ui"]
# The folders of src/toolkit whose files may include Qt.
QT_FOLDERS = ("src/toolkit/qt/", "src/toolkit/testdriver/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers, by their first part: a class or module header (<QWidget>,
# <QtCore>), a module folder (<QtCore/qstring.h>, <QtTest/QTest>), Qt's own
# folder (<qt6/QtCore/QString>, which the system's include folder reaches),
# or a lowercase file header of a module folder on the include path
# (<qglobal.h>, <qstring.h>). The standard library's one q-name, <queue>,
# has no .h; the system's own q*.h headers sit in folders (<sys/queue.h>),
# but for the compiler's quadmath, which sits at the top.
QT_HEADER = re.compile(r"^(Q\w*(/.*)?|qt\d*/.*|q\w*\.h)$")
NOT_QT = re.compile(r"^quadmath\w*\.h$")
LAYER_NAME = re.compile(r"\bquenlor_(" + "|".join(LAYERS) + r")\b")

root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
problems = []


def source_files(folder):
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".hpp", ".cc", ".h")):
                yield os.path.relpath(os.path.join(base, name), root)


def includes(path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def named_layers(cmake_file, own):
    """The layers a CMakeLists.txt names, other than its own."""
    with open(os.path.join(root, cmake_file), encoding="utf-8") as f:
        text = f.read()
    if "quenlor_${" in text:
        problems.append(f"{cmake_file}: names layers through a variable; name each as quenlor_<layer>")
    return {m.group(1) for m in LAYER_NAME.finditer(text)} - {own}


def is_qt(header):
    return bool(QT_HEADER.match(header)) and not NOT_QT.match(header)


def include_verdict(path, own, rank, kind, header):
    """The verdict on one include line of path, a file of layer own (rank its
    place in the order) or, own None, of a program above every layer.

    Answers (problems, layer): each problem as (code, text) and the layer the
    line includes for the DEPS check (None for its own layer, the standard
    library and Qt)."""
    shown = f"<{header}>" if kind == "<" else f'"{header}"'
    parts = header.split("/")
    if "." in parts or ".." in parts:
        return [("relative", f"includes {shown}, a path through . or ..; write the path from src/")], None
    if kind == "<" and is_qt(header):
        if path.startswith(QT_FOLDERS):
            return [], None
        return [("qt", f"includes Qt ({shown}) outside {' and '.join(QT_FOLDERS)}")], None
    layer = parts[0]
    if kind == "<" and (layer not in RANK or len(parts) == 1):
        return [], None  # the standard library or the system's
    if layer not in RANK:
        return [("no-layer", f"includes {shown}, which is in no layer (write the path from src/)")], None
    problems = []
    if header.startswith(("toolkit/qt/", "toolkit/testdriver/")) and own != "toolkit":
        problems.append(("toolkit-qt", f"includes {shown} outside src/toolkit (Qt stays inside the toolkit)"))
    if layer == own:
        return problems, None
    if RANK[layer] >= rank:
        problems.append(("up", f"{own} includes {shown} from {layer}, which is not below it"))
    return problems, layer


def check_unit(folder, own, rank):
    """Checks one layer (own, rank) or program folder (own None, above every layer).

    Answers {included layer: first place that includes it}."""
    used = {}
    for path in source_files(folder):
        for line, kind, header in includes(path):
            where = f"{path}:{line}"
            found, layer = include_verdict(path, own, rank, kind, header)
            problems.extend(f"{where}: {text}" for _, text in found)
            if layer is not None:
                used.setdefault(layer, where)
    return used


def main():
    for name in sorted(os.listdir(os.path.join(root, "src"))):
        if os.path.isdir(os.path.join(root, "src", name)) and name not in RANK:
            problems.append(f"src/{name}: a folder that is no layer; give it its place in the order first")

    deps = {}
    used = {}
    for layer in LAYERS:
        folder = f"src/{layer}"
        if not os.path.isdir(os.path.join(root, folder)):
            continue
        used[layer] = check_unit(folder, layer, RANK[layer])
        cmake_file = f"{folder}/CMakeLists.txt"
        deps[layer] = named_layers(cmake_file, layer) if os.path.exists(os.path.join(root, cmake_file)) else set()

    def brought(layer, seen=None):
        seen = set() if seen is None else seen
        for d in deps.get(layer, ()):
            if d not in seen:
                seen.add(d)
                brought(d, seen)
        return seen

    units = [(f"src/{layer}", layer, deps[layer], used[layer]) for layer in deps]
    for program in sorted(os.listdir(os.path.join(root, "app"))):
        folder = f"app/{program}"
        cmake_file = f"{folder}/CMakeLists.txt"
        if not os.path.exists(os.path.join(root, cmake_file)):
            continue
        named = named_layers(cmake_file, None)
        units.append((folder, None, named, check_unit(folder, None, len(LAYERS))))
        deps[folder] = named

    for folder, layer, named, included in units:
        reach = brought(layer or folder)
        for other, where in sorted(included.items()):
            if other not in reach:
                problems.append(f"{where}: {folder} includes {other}, but {folder}/CMakeLists.txt names neither it "
                                f"nor a layer that brings it")
        for other in sorted(named - set(included)):
            problems.append(f"{folder}/CMakeLists.txt: names quenlor_{other}, but nothing in {folder} includes it")

    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
