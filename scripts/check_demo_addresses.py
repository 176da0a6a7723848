#!/usr/bin/env python3
"""Fails when the `demo` configure preset and scripts/run-demo.sh build the terminal for
different addresses.

The run script passes the terminal's deployment values (-DPOS_…=…) built from its default demo
ports; the preset writes them out. Every value the script passes must be in the preset with the
same text, and the preset sets no deployment value the script leaves out, so a terminal built from
the preset reaches the servers the script starts.

Usage: check_demo_addresses.py <repository root>
       check_demo_addresses.py --self-test
Prints each disagreement and exits 1.
"""
import json
import os
import re
import sys

# `name="${ENV:-default}"` or `name="text"` at the start of a line of the script.
ASSIGNMENT = re.compile(r'^\s*([a-z_]+)="(?:\$\{[A-Z_]+:-([^}]*)\}|([^"$]*(?:\$[a-z_{}]+[^"$]*)*))"\s*$')
DEFINE = re.compile(r'-D(POS_[A-Z_]+)="([^"]*)"')
VARIABLE = re.compile(r'\$(?:\{([a-z_]+)\}|([a-z_]+))')


def expand(text, values, where):
    def one(match):
        name = match.group(1) or match.group(2)
        if name not in values:
            raise ValueError(f"{where}: ${name} has no default in the script")
        return values[name]
    return VARIABLE.sub(one, text)


def script_values(script):
    """The POS_* values the run script configures the terminal with, on its default ports."""
    shell = {}
    defines = {}
    for number, line in enumerate(script.splitlines(), 1):
        assignment = ASSIGNMENT.match(line)
        if assignment:
            name, default, plain = assignment.groups()
            text = default if default is not None else plain
            try:
                shell[name] = expand(text, shell, f"run-demo.sh:{number}")
            except ValueError:
                pass  # a value the configure line does not read
        for key, value in DEFINE.findall(line):
            defines[key] = expand(value, shell, f"run-demo.sh:{number}")
    return defines


def preset_values(presets, name="demo"):
    for preset in presets.get("configurePresets", []):
        if preset.get("name") == name:
            return {k: v for k, v in preset.get("cacheVariables", {}).items() if k.startswith("POS_")}
    raise ValueError(f"CMakePresets.json has no configure preset '{name}'")


def disagreements(presets, script):
    preset = preset_values(presets)
    built = script_values(script)
    if not built:
        return ["run-demo.sh passes no -DPOS_… value (has its configure line changed form?)"]
    out = []
    for key in sorted(set(preset) | set(built)):
        if key not in preset:
            out.append(f"{key}: run-demo.sh builds \"{built[key]}\", the demo preset leaves the build default")
        elif key not in built:
            out.append(f"{key}: the demo preset sets \"{preset[key]}\", run-demo.sh leaves the build default")
        elif preset[key] != built[key]:
            out.append(f"{key}: the demo preset sets \"{preset[key]}\", run-demo.sh builds \"{built[key]}\"")
    return out


def self_test():
    script = '\n'.join([
        'brand="${POS_DEMO_BRAND:-vantorel}"',
        'http_port="${POS_DEMO_HTTP_PORT:-18080}"',
        'inventory_port="${POS_DEMO_INVENTORY_PORT:-18084}"',
        '  base="http://127.0.0.1:$http_port"',
        '  cmake -S "$root" -B "$build" -DPOS_PROJECT_NAME="$brand" \\',
        '    -DPOS_BASE_URL="$base" -DPOS_INVENTORY_BASE_URL="http://127.0.0.1:${inventory_port}/graphql"',
    ])
    agreeing = {"POS_PROJECT_NAME": "vantorel", "POS_BASE_URL": "http://127.0.0.1:18080",
                "POS_INVENTORY_BASE_URL": "http://127.0.0.1:18084/graphql"}
    cases = [
        (agreeing, []),
        ({**agreeing, "POS_INVENTORY_BASE_URL": "http://127.0.0.1:18080/graphql"}, ["POS_INVENTORY_BASE_URL"]),
        ({k: v for k, v in agreeing.items() if k != "POS_BASE_URL"}, ["POS_BASE_URL"]),
        ({**agreeing, "POS_CRM_URL": "http://127.0.0.1:18080/crm"}, ["POS_CRM_URL"]),
    ]
    failed = 0
    for values, expected in cases:
        presets = {"configurePresets": [{"name": "demo", "cacheVariables": {"CMAKE_BUILD_TYPE": "Release", **values}}]}
        found = [line.split(":")[0] for line in disagreements(presets, script)]
        if found != expected:
            print(f"self-test: expected {expected}, found {found}")
            failed += 1
    if not disagreements({"configurePresets": [{"name": "demo"}]}, "echo nothing"):
        print("self-test: a script without a configure line passed")
        failed += 1
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__)
        return 2
    root = argv[1]
    with open(os.path.join(root, "CMakePresets.json"), encoding="utf-8") as f:
        presets = json.load(f)
    with open(os.path.join(root, "scripts", "run-demo.sh"), encoding="utf-8") as f:
        script = f.read()
    found = disagreements(presets, script)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
