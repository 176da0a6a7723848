#!/usr/bin/env bash
# Installs every Debian package the terminal, its tests and its tools need.
# Idempotent; run as root (or with sudo available) on Debian 12.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache lld
  qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-multimedia-dev qt6-speech-dev qt6-httpserver-dev
  # The QML modules the screens import (and what those import in turn).
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  # Sound (GStreamer below Qt Multimedia) and voice (speech-dispatcher with espeak-ng below Qt
  # TextToSpeech; the voice tests play into libao's null driver).
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng libao4
  libpaho-mqttpp-dev libpaho-mqtt-dev libssl-dev openssl qcoro-qt6-dev nlohmann-json3-dev libsimdjson-dev qtkeychain-qt6-dev
  libqrencode-dev libzxing-dev libudev-dev libicu-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  mosquitto xvfb xauth libgl1-mesa-dri libglx-mesa0 libegl-mesa0 fonts-dejavu-core
  fonts-inter fonts-material-design-icons-iconfont
  qt6-webengine-dev qml6-module-qtwebengine
  gnome-keyring libsecret-1-0 dbus-daemon dbus-bin
  python3
  # The terminal's Debian package: CPack's dependency look-up (dpkg-shlibdeps, file) and its check
  # (lintian, desktop-file-validate).
  dpkg-dev file lintian desktop-file-utils
)

# Node runs the demo inventory service (tools/demo-inventory); Debian's where none is installed.
command -v node >/dev/null && command -v npm >/dev/null || PACKAGES+=(nodejs npm)

# The demo inventory service's one package (graphql-js), as its lockfile pins it.
install_demo_inventory() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tools/demo-inventory"
  if [ ! -d "$dir/node_modules/graphql" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
    echo "setup: installed the demo inventory service's packages"
  fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  install_demo_inventory
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "setup: installed ${#missing[@]} package(s)"
install_demo_inventory
