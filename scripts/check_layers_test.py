#!/usr/bin/env python3
"""The include lines check_layers.py must let pass or refuse, one case a row.

    scripts/check_layers_test.py   prints each row that gets another verdict and fails

Each row: the file the line sits in, the line, the problems it must get
(none: it passes) and the layer the DEPS check must count it as including
(None: its own layer, the standard library or Qt).
"""

import importlib.util
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_layers", os.path.join(here, "check_layers.py"))
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

CASES = [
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
    # Ours, but not as a path from src/.
    ("src/core/value.cpp", '#include "value.hpp"', ["no-layer"], None),
    ("src/core/value.cpp", '#include "core/../files/safe_write.hpp"', ["relative"], None),
    ("src/core/value.cpp", "#include <../src/files/safe_write.hpp>", ["relative"], None),
    ("src/core/value.cpp", '#include "./core/value.hpp"', ["relative"], None),
    # Qt, every way it is written, outside the toolkit's Qt folders.
    ("src/ui/app.cpp", "#include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtCore>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtCore/qstring.h>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtWidgets/QWidget>", ["qt"], None),
    ("src/ui/app.cpp", "#include <QtGui/private/qguiapplication_p.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qstring.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qglobal.h>", ["qt"], None),
    ("src/core/value.cpp", "#include <qt6/QtCore/QString>", ["qt"], None),
    ("app/quenlor/main.cpp", "#include <QApplication>", ["qt"], None),
    ("src/toolkit/widgets.cpp", "#include <QWidget>", ["qt"], None),
    ("src/ui/app.cpp", '#include "toolkit/qt/host.hpp"', ["toolkit-qt"], "toolkit"),
    ("src/ui/app.cpp", "#include <toolkit/testdriver/driver.hpp>", ["toolkit-qt"], "toolkit"),
    # Inside them, Qt passes.
    ("src/toolkit/qt/host.cpp", "#include <QtWidgets/QWidget>", [], None),
    ("src/toolkit/qt/host.cpp", "#include <qstring.h>", [], None),
    ("src/toolkit/testdriver/driver.cpp", "#include <QtTest/QTest>", [], None),
    ("src/toolkit/widgets.cpp", '#include "toolkit/qt/host.hpp"', [], None),
    # The standard library's and the system's headers are neither Qt nor ours.
    ("src/core/value.cpp", "#include <queue>", [], None),
    ("src/core/value.cpp", "#include <quadmath.h>", [], None),
    ("src/core/value.cpp", "#include <sys/queue.h>", [], None),
    ("src/core/value.cpp", "#include <linux/quota.h>", [], None),
    ("src/core/value.cpp", "#include <string_view>", [], None),
    ("src/platform/socket.cpp", "#include <netinet/in.h>", [], None),
]


def verdict(path, line):
    m = check_layers.INCLUDE.match(line)
    if not m:
        return None
    layer = path.split("/")[1] if path.startswith("src/") else None
    rank = check_layers.RANK[layer] if layer else len(check_layers.LAYERS)
    found, counted = check_layers.include_verdict(path, layer, rank, m.group(1), m.group(2))
    return [code for code, _ in found], counted


def main():
    wrong = 0
    for path, line, problems, counted in CASES:
        got = verdict(path, line)
        if got != (problems, counted):
            wrong += 1
            print(f"{path}: {line}: wants {problems} counting {counted}, gets {got}")
    if wrong:
        print(f"check_layers_test: {wrong} of {len(CASES)} case(s) wrong", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
