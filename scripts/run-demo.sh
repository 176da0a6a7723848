#!/usr/bin/env bash
# One command to see the terminal: installs what is missing, builds, starts the bundled demo
# back office and a loopback MQTT broker, then the terminal against them. Offscreen when no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${POS_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"

work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT INT TERM

http_port="${POS_DEMO_HTTP_PORT:-18080}"
ws_port="${POS_DEMO_MQTT_WS_PORT:-18083}"
tcp_port="${POS_DEMO_MQTT_PORT:-18883}"
cat > "$work/mosquitto.conf" <<CONF
user root
persistence false
listener $tcp_port 127.0.0.1
allow_anonymous true
listener $ws_port 127.0.0.1
socket_domain ipv4
protocol websockets
allow_anonymous true
CONF
mosquitto -c "$work/mosquitto.conf" >"$work/mosquitto.log" 2>&1 & pids+=($!)

"$build/tools/demo-backoffice/demo-backoffice" --port "$http_port" \
  --mqtt "tcp://127.0.0.1:$tcp_port" --data "$root/tools/demo-backoffice/fixtures" & pids+=($!)
sleep 1

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "run-demo: no display, the terminal runs offscreen"
fi
# The embedded browser (report screen) refuses to start as root with its sandbox on; the demo is
# often run as root in a throwaway machine, so only then is the sandbox switched off.
if [ "$(id -u)" = "0" ] && [ -z "${QTWEBENGINE_CHROMIUM_FLAGS:-}" ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
fi
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"

"$build/src/app/pos-terminal" "$@"
