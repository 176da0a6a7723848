#!/usr/bin/env bash
# One command for every test: installs what is missing, builds, runs the whole suite.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Tests build without optimisation or debug info: the quickest build on a small machine.
export POS_BUILD_DIR="${POS_BUILD_DIR:-$root/build-test}"
build="$POS_BUILD_DIR"
bash "$root/scripts/setup.sh"
# POS_WERROR=1 (CI) turns every compiler warning into an error.
POS_BUILD_TYPE=Debug bash "$root/scripts/build.sh" -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  -DPOS_WARNINGS_AS_ERRORS="$([ "${POS_WERROR:-0}" = 1 ] && echo ON || echo OFF)"
# Headless Qt: software rendering with private runtime and cache folders.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/runtime" "$scratch/home" && chmod 700 "$scratch/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" HOME="$scratch/home" XDG_CACHE_HOME="$scratch/home/.cache"
export QT_QUICK_CONTROLS_STYLE=Basic
cd "$build"
ctest --output-on-failure -j "${POS_TEST_JOBS:-$(nproc)}" --timeout 600
