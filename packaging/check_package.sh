#!/usr/bin/env bash
# Makes the Debian package of a build folder's terminal and checks it as a machine would take it:
# its name, version and dependencies, every file it holds (the terminal, its modules, the desktop
# entry, the icons, the manual page and the licence notes, nothing else), the desktop entry
# (desktop-file-validate) and lintian where they are installed, then starts the unpacked
# terminal offscreen with --version.
#
#   check_package.sh <build folder> <package name> <version> <edition> <terminal's folder>
#                    <modules,…> "<icon sizes>"
# (the terminal's folder as the package holds it: usr/lib/<multiarch>/pos-terminal)
set -euo pipefail
[ $# -eq 7 ] || { echo "usage: check_package.sh <build> <name> <version> <edition> <folder> <modules> <sizes>" >&2; exit 2; }
build="$1" name="$2" version="$3" edition="$4" libdir="$5"
IFS=, read -r -a modules <<< "$6"
read -r -a sizes <<< "$7"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "check_package: $*" >&2; failures=$((failures + 1)); }

# The package, made into the scratch folder (the build folder keeps no CPack state from it).
"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log" >&2
  echo "check_package: cpack failed" >&2
  exit 1
}
arch="$(dpkg --print-architecture)"
deb="$scratch/out/${name}_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$scratch/out" >&2; echo "check_package: no $deb" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "Package is '$(field Package)', not '$name'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not '$version'"
depends="$(field Depends)"
# What dpkg-shlibdeps finds for the terminal and each module, and what the screens load at run time.
for dep in libqt6quick6 libqt6network6 libqt6keychain1 libpaho-mqttpp3-1 libqt6multimedia6 libzxing2 \
  qml6-module-qtquick-controls qml6-module-qtquick-layouts fonts-inter fonts-material-design-icons-iconfont \
  gstreamer1.0-plugins-base; do
  grep -Eq "(^|, )$dep( |,|$)" <<< "$depends" || fail "Depends lacks $dep: $depends"
done
for m in "${modules[@]}"; do
  [ "$m" = pos_web_engine ] || continue
  for dep in libqt6webenginequick6 qml6-module-qtwebengine; do
    grep -Eq "(^|, )$dep( |,|$)" <<< "$depends" || fail "Depends lacks $dep: $depends"
  done
done

# Every file the package holds is one of these; nothing of the demo servers, tests or tools.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
expected=("./$libdir/pos-terminal" ./usr/bin/pos-terminal ./usr/share/applications/pos-terminal.desktop
  ./usr/share/man/man1/pos-terminal.1.gz
  "./usr/share/doc/$name/copyright" "./usr/share/doc/$name/changelog.gz")
for m in "${modules[@]}"; do expected+=("./$libdir/lib$m.so"); done
for s in "${sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${s}x${s}/apps/pos-terminal.png"); done
(cd "$root" && find . -type f -o -type l | sort) > "$scratch/held"
printf '%s\n' "${expected[@]}" | sort > "$scratch/expected"
if ! diff -u "$scratch/expected" "$scratch/held" > "$scratch/files.diff"; then
  fail "the package's files differ from the terminal's (- missing, + not the terminal's):"
  grep '^[-+]\./' "$scratch/files.diff" >&2
fi
[ "$(readlink -f "$root/usr/bin/pos-terminal")" = "$(readlink -f "$root/$libdir/pos-terminal")" ] ||
  fail "usr/bin/pos-terminal does not link to the terminal beside its modules"
# The terminal finds its modules in its own folder; no search path into a build tree is left.
for f in "$root/$libdir"/*; do
  if readelf -d "$f" | grep -Eq 'R(UN)?PATH'; then fail "$(basename "$f") keeps a library search path"; fi
done
for s in "${sizes[@]}"; do
  icon="$root/usr/share/icons/hicolor/${s}x${s}/apps/pos-terminal.png"
  [ -f "$icon" ] && { file "$icon" | grep -q "PNG image data, $s x $s," || fail "the ${s}x${s} icon is $(file -b "$icon")"; }
done
desktop="$root/usr/share/applications/pos-terminal.desktop"
grep -qx 'Exec=pos-terminal' "$desktop" || fail "the desktop entry does not start pos-terminal"
grep -qx 'Icon=pos-terminal' "$desktop" || fail "the desktop entry does not name the icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
else
  echo "check_package: desktop-file-validate is not installed; the desktop entry is not validated"
fi
if command -v lintian >/dev/null; then
  # lintian's findings below an error are shown, and fail nothing.
  lintian --fail-on error "$deb" || fail "lintian reports errors"
else
  echo "check_package: lintian is not installed; the package is not linted"
fi

# The unpacked terminal starts, offscreen, and names its version and edition.
mkdir -p "$scratch/runtime" "$scratch/home" && chmod 700 "$scratch/runtime"
answer="$(env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/usr/bin/pos-terminal" --version)" || fail "the installed terminal's --version failed"
[ "$answer" = "pos-terminal $version ($edition edition)" ] ||
  fail "the installed terminal answers '$answer', not 'pos-terminal $version ($edition edition)'"

if [ "$failures" -ne 0 ]; then
  echo "check_package: $failures finding(s) in $(basename "$deb")" >&2
  exit 1
fi
echo "check_package: $(basename "$deb") holds the terminal and installs cleanly"
