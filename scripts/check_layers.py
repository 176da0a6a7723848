#!/usr/bin/env python3
"""Fails on any #include that runs against the layer order of the source tree.

A file may include files of its own layer and of every layer below it, never of a layer above.
The layers, lowest first, are the rows of LAYERS below; a row lists the folders (relative to the
repository root) that make up the layer. A folder written with a trailing "/*" makes each of its
sub-folders a unit of its own: units of such a row are side by side and never include each other
(a feature never includes another feature). Folders of any other row include each other freely.

A folder of WITHOUT below never includes the files it names, though they are in a lower layer
(the order records and the message catalogue).

To place a new folder, add it to the row it belongs to (or add a row); a source file or an
include that no row covers is reported too, so nothing slips past the table.

A feature (or a repository folder) split into areas is a row of AREAS below: each sub-folder is an
area, and an area never includes the insides of another, as a feature never includes another
feature. An area includes its own files, the feature's shared areas (`common`: sheets, pickers
and holders two areas use), its composing areas (`shell`: the navigator and its route table, the
sidebar, the registry module's holders) and the files at the feature's root. A shared area
includes only shared areas and the root; a composing area and the root files include any area.

Includes are resolved by their first path component: "common/…", "data/…", "generated/…",
"presentation/…", "shell/…" and "app/…" name folders under src/ (generated headers live in the
build folder but belong to src/generated), and the name of a folder under packages/ names that
package. Other includes (Qt, the standard library, third-party headers, bare names of the
file's own folder) are not checked.

Usage: check_layers.py <repository root> [folder…]   (folders to scan, default: src packages)
Prints each offending include as file:line and exits 1.
"""
import os
import re
import sys

# Lowest first. Each entry: (layer name, folders).
LAYERS = [
    ("common/log", ["src/common/log"]),
    ("common/core", ["src/common/core", "src/common/queue"]),
    # The message catalogue includes nothing of ours; utilities (validators, language) read it.
    ("generated", ["src/generated"]),
    ("common/utils", ["src/common/utils"]),
    ("common/network + common/mqtt", ["src/common/network", "src/common/mqtt"]),
    # Packages use the common utilities and are used from everything above common.
    ("packages", ["packages"]),
    # The box store is below the records: each record's stored form sits beside the record.
    ("data/local/box", ["src/data/local/box"]),
    ("data/models", ["src/data/models"]),
    # Preferences, secure storage, the data manager and the device identity keep records.
    ("data/local", ["src/data/local"]),
    ("data/remote + data/repositories", ["src/data/remote", "src/data/repositories"]),
    # Routes, theme, configuration, environment and platform wrappers: src/shell, and the
    # folders of src/app that are on their way there.
    ("shell", ["src/shell", "src/app/config", "src/app/env", "src/app/routes", "src/app/theme",
               "src/app/wrappers"]),
    # The presentation, in four layers, each below the next:
    # the screen kit (the QML module Pos.Widgets over packages/ui_core, reading the shell),
    ("presentation/kit", ["src/presentation/kit"]),
    # the pieces two features share: state holders, the loading overlay and the error mixins,
    ("presentation/shared", ["src/presentation/common", "src/presentation/mixins"]),
    # the shared QML parts with their models: dialogs, verification, web view, sheets,
    ("presentation/widgets", ["src/presentation/widgets"]),
    # the root view: main window, page stack, splash, sign-in hooks, realtime connection.
    ("presentation/app", ["src/presentation/app"]),
    ("features", ["src/presentation/features/*"]),
    # main.cpp and the registry modules compose everything.
    ("app", ["src/app"]),
]

# Folders split into areas. Each entry: (folder, shared areas, composing areas); every other
# sub-folder is an area of its own (see the description at the top).
AREAS = [
    # The inventory section: shell, common, audit, inbound, lost_goods, in_out, reports,
    # dashboard, master_data.
    ("src/presentation/features/inventory", ["common"], ["shell"]),
    # Its areas on the data side, one folder each with the area's operations (its document,
    # their generated records and calls, what is written by hand over them) and its repository;
    # none includes another. What several areas read (the master data's operations, the shared
    # records, the field engine) is below them, in src/data/models/inventory.
    ("src/data/repositories/inventory", [], []),
    # The back office's areas on the data side, one folder each with the area's API calls, its
    # request records, its repository and its records: shift, payment, order, and inventory (the
    # section's areas, one folder each, above). The order area is shared as well: a
    # payment answers with the placed order. The repositories at the root (of the areas whose
    # calls are still in data/remote) may use any area.
    ("src/data/repositories", ["order"], []),
    # The request records of those other areas (auth, catalog, corvask, customer, discount,
    # inventory, kds, mqtt, receipt, serving, table), their API calls at the root. The kitchen's
    # settings are shared: the realtime order events carry them.
    ("src/data/remote", ["kds"], []),
    # The manager's shift area: common, home, sold, report, history, cash_count, money. The
    # summary report is shared as well: the history's report of a period takes its rows and
    # its printing.
    ("src/presentation/features/shift_management", ["common", "report"], []),
]

# Folders that must not include a lower folder all the same, each entry (folder, included path
# prefix, why).
WITHOUT = [
    ("src/data/models/order", "generated/",
     "the order records build without the message catalogue: their display texts are the presentation's"),
]

# Crossings waiting for their move, each entry (including file's folder, included path prefix).
# None is left: move a piece two units share below both of them rather than adding one here.
KNOWN_CROSSINGS = []

SOURCE_ROOT_NAMES = {"common", "data", "generated", "presentation", "shell", "app"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


class Layers:
    def __init__(self, layers, package_names):
        self.rows = []  # (prefix, rank, isolated)
        for rank, (_, folders) in enumerate(layers):
            for folder in folders:
                isolated = folder.endswith("/*")
                prefix = folder[:-2] if isolated else folder
                self.rows.append((prefix.rstrip("/"), rank, isolated))
        # Longest prefix wins: src/app/routes before src/app.
        self.rows.sort(key=lambda r: len(r[0]), reverse=True)
        self.names = [name for name, _ in layers]
        self.package_names = set(package_names)

    def unit_of(self, path):
        """(rank, unit) of a repository-relative path, or None when no row covers it."""
        for prefix, rank, isolated in self.rows:
            if path == prefix or path.startswith(prefix + "/"):
                if not isolated:
                    return rank, prefix
                rest = path[len(prefix) + 1:]
                if "/" not in rest:
                    return None  # a file beside the units belongs to none of them
                return rank, prefix + "/" + rest.split("/", 1)[0]
        return None

    def resolve(self, include):
        """Repository-relative path of an include, or None when it is not ours."""
        first = include.split("/", 1)[0]
        if "/" not in include:
            return None
        if first in SOURCE_ROOT_NAMES:
            return "src/" + include
        if first in self.package_names:
            return "packages/" + include
        return None


def known_crossing(rel_file, include):
    folder = os.path.dirname(rel_file)
    return any((folder == f or folder.startswith(f + "/")) and include.startswith(p)
               for f, p in KNOWN_CROSSINGS)


def area_crossing(rel_file, target_path, areas):
    """Why an include runs from one area into another's insides, or None when it may."""
    for folder, shared, composing in areas:
        if not (rel_file.startswith(folder + "/") and target_path.startswith(folder + "/")):
            continue
        source_rest = rel_file[len(folder) + 1:]
        target_rest = target_path[len(folder) + 1:]
        if "/" not in source_rest or "/" not in target_rest:
            return None  # the root composes the areas; every area may use the root
        source = source_rest.split("/", 1)[0]
        target = target_rest.split("/", 1)[0]
        if source == target or source in composing or target in shared:
            return None
        if target in composing and source not in shared:
            return None
        name = os.path.basename(folder)
        return f"{name} area {source} must not include area {target} (side by side)"
    return None


def forbidden(rel_file, include, without):
    """Why a folder must not include this at all, or None."""
    for folder, prefix, why in without:
        if (rel_file == folder or rel_file.startswith(folder + "/")) and include.startswith(prefix):
            return why
    return None


def check(root, folders, layers=LAYERS, out=None, areas=AREAS, without=WITHOUT):
    """Answers the number of problems found; prints each."""
    out = out or sys.stdout
    packages_dir = os.path.join(root, "packages")
    package_names = [d for d in os.listdir(packages_dir)
                     if os.path.isdir(os.path.join(packages_dir, d))] if os.path.isdir(packages_dir) else []
    table = Layers(layers, package_names)
    problems = 0
    for folder in folders:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(dirpath, name)
                rel = os.path.relpath(full, root).replace(os.sep, "/")
                source = table.unit_of(rel)
                if source is None:
                    print(f"{rel}: not in the layer table of check_layers.py", file=out)
                    problems += 1
                    continue
                with open(full, encoding="utf-8", errors="replace") as f:
                    lines = f.read().splitlines()
                for number, line in enumerate(lines, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    include = m.group(1)
                    why = forbidden(rel, include, without)
                    if why:
                        print(f"{rel}:{number}: #include \"{include}\": {why}", file=out)
                        problems += 1
                        continue
                    target_path = table.resolve(include)
                    if target_path is None:
                        continue
                    target = table.unit_of(target_path)
                    if target is None:
                        print(f"{rel}:{number}: \"{include}\" is in no layer of check_layers.py", file=out)
                        problems += 1
                        continue
                    (s_rank, s_unit), (t_rank, t_unit) = source, target
                    if s_unit == t_unit:
                        why = area_crossing(rel, target_path, areas)
                        if why and not known_crossing(rel, include):
                            print(f"{rel}:{number}: #include \"{include}\": {why}", file=out)
                            problems += 1
                        continue
                    if t_rank < s_rank:
                        continue
                    if t_rank == s_rank and (s_unit == t_unit or not is_isolated(table, s_unit)):
                        continue
                    if known_crossing(rel, include):
                        continue
                    if t_rank == s_rank:
                        why = f"{s_unit} must not include {t_unit} (side by side)"
                    else:
                        why = f"{table.names[s_rank]} must not include {table.names[t_rank]} (above it)"
                    print(f"{rel}:{number}: #include \"{include}\": {why}", file=out)
                    problems += 1
    return problems


def is_isolated(table, unit):
    for prefix, _, isolated in table.rows:
        if isolated and unit.startswith(prefix + "/"):
            return True
    return False


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    root = argv[1]
    folders = argv[2:] or ["src", "packages"]
    problems = check(root, folders)
    if problems:
        print(f"{problems} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
