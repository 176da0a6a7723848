#!/usr/bin/env bash
# One command to see the terminal: installs what is missing, builds the terminal and the demo back
# office (Release, in their own build folder, nothing else), starts the demo back office and a
# loopback MQTT broker, then the terminal against them inside its own session bus with an
# unlocked keyring (so that the sign-in survives a restart). Offscreen when there is no display.
#
#   bash scripts/run-demo.sh [--brand vantorel|ombrix|peltara|drevik] [--small] [--fresh] [terminal arguments…]
#   bash scripts/run-demo.sh --servers-only [--brand …] [--fresh]
#
# --brand builds that edition (default vantorel), each in a build folder of its own
# (build-demo-<brand>); --small starts the terminal on the small-device canvas (375 × 900);
# --fresh starts the demo back office with no orders, shifts or refunds kept from earlier runs;
# --servers-only builds and starts only the demo servers and the broker, for a terminal installed
# from its package (built with the `demo` preset's addresses), until Ctrl+C.
#
# The terminal's addresses are compiled in; this script builds them from the demo ports, so a
# port moved with POS_DEMO_HTTP_PORT, POS_DEMO_MQTT_WS_PORT, POS_DEMO_MQTT_PORT or
# POS_DEMO_INVENTORY_PORT moves the servers and the terminal together (changing one rebuilds only
# what reads the addresses).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
brand="${POS_DEMO_BRAND:-vantorel}"
small="${POS_DEMO_SMALL:-0}"
fresh="${POS_DEMO_FRESH:-0}"
servers_only="${POS_DEMO_SERVERS_ONLY:-0}"
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --brand) [ $# -ge 2 ] || { echo "run-demo: --brand needs a value" >&2; exit 2; }; brand="$2"; shift 2 ;;
    --brand=*) brand="${1#--brand=}"; shift ;;
    --small) small=1; shift ;;
    --fresh) fresh=1; shift ;;
    --servers-only) servers_only=1; shift ;;
    *) args+=("$1"); shift ;;
  esac
done
case "$brand" in
  vantorel|ombrix|peltara|drevik) ;;
  *) echo "run-demo: unknown brand '$brand' (vantorel, ombrix, peltara or drevik)" >&2; exit 2 ;;
esac
build="${POS_DEMO_BUILD_DIR:-$root/build-demo-$brand}"
http_port="${POS_DEMO_HTTP_PORT:-18080}"
ws_port="${POS_DEMO_MQTT_WS_PORT:-18083}"
tcp_port="${POS_DEMO_MQTT_PORT:-18883}"
inventory_port="${POS_DEMO_INVENTORY_PORT:-18084}"
for p in "$http_port" "$ws_port" "$tcp_port" "$inventory_port"; do
  if ! [[ "$p" =~ ^[0-9]+$ ]] || [ "$p" -lt 1 ] || [ "$p" -gt 65535 ]; then
    echo "run-demo: '$p' is not a port (1-65535)" >&2
    exit 2
  fi
done
if [ "$(printf '%s\n' "$http_port" "$ws_port" "$tcp_port" "$inventory_port" | sort -u | wc -l)" -ne 4 ]; then
  echo "run-demo: the four demo ports must differ" >&2
  exit 2
fi

# Set-up and build happen once, outside the demo's session bus; the second stage runs inside it.
if [ "${POS_DEMO_STAGE:-}" != "run" ]; then
  bash "$root/scripts/setup.sh"
  base="http://127.0.0.1:$http_port"
  # Compiles go through ccache where it is installed (POS_CCACHE=0 turns it off), hashed relative
  # to the checkout: the editions differ in one source file, so a second edition's first build
  # takes the first one's objects.
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER= -DCMAKE_C_COMPILER_LAUNCHER=)
  if [ "${POS_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  fi
  # The report and invoice pages come from the demo back office too: "<brand>.localhost" is
  # loopback to the browser engine, and a loopback portal may take the token over plain http.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" -DPOS_PROJECT_NAME="$brand" \
    -DPOS_BASE_URL="$base" -DPOS_INVENTORY_BASE_URL="http://127.0.0.1:$inventory_port/graphql" -DPOS_RESOURCE_URL="$base/resources" \
    -DPOS_CRM_URL="$base/crm" -DPOS_MQTT_HOST="ws://127.0.0.1:$ws_port/mqtt" \
    -DPOS_PORTAL_WEB_URL="http://{tenant}.localhost:$http_port" \
    -DPOS_INVOICE_URL="http://127.0.0.1:$http_port/portal/invoices" \
    -DPOS_CONFIG_URL="$base/config/app_configs.json" >/dev/null
  targets=(demo-backoffice)
  [ "$servers_only" = 1 ] || targets+=(pos-terminal)
  cmake --build "$build" -j "${POS_JOBS:-$(nproc)}" --target "${targets[@]}"
  # The second stage runs in a process group of its own, and a Ctrl+C or a `kill` of this script
  # is passed on to all of it (the session bus does not pass signals to what it runs), so that
  # ending this script ends the terminal, the servers and the broker with it.
  set -m
  env POS_DEMO_STAGE=run POS_DEMO_BRAND="$brand" POS_DEMO_SMALL="$small" POS_DEMO_FRESH="$fresh" \
    POS_DEMO_SERVERS_ONLY="$servers_only" \
    POS_DEMO_BUILD_DIR="$build" dbus-run-session -- bash "$root/scripts/run-demo.sh" ${args[@]+"${args[@]}"} &
  stage=$!
  set +m
  trap 'kill -TERM -- "-$stage" 2>/dev/null || true' INT TERM HUP
  status=0
  wait "$stage" || status=$?
  # A signal ends the wait early: wait again for the stage to finish its clean-up.
  while kill -0 "$stage" 2>/dev/null; do wait "$stage" || true; done
  exit "$status"
fi

work="$(mktemp -d)"
pids=()
watchers=()
cleanup() {
  # The watchers go first: a server stopped here has not stopped by itself.
  for p in ${watchers[@]+"${watchers[@]}"}; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Says on the terminal when one of the servers stops while the demo runs, with the end of its
# log (the back office writes there what ended it, a fatal signal included). The logs are kept
# after the run, in $logs.
watch_server() {
  local name="$1" pid="$2" log="$3"
  ( while kill -0 "$pid" 2>/dev/null; do sleep 1; done
    echo "run-demo: the $name has stopped; the end of its log ($log):" >&2
    tail -n 5 "$log" 2>/dev/null | sed 's/^/    /' >&2 ) &
  watchers+=($!)
}

mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work/runtime}"

# The demo's own keyring, apart from the user's: its folder and its password (made once, readable
# only by this user) stay between runs, so the terminal's sign-in does too.
state="${XDG_DATA_HOME:-$HOME/.local/share}/pos-terminal-demo"
# What the user did in the demo (orders, shifts, refunds) is kept in the back office's own data
# folder, one per edition.
office_state="$state/backoffice-$brand"
mkdir -p "$office_state"
# The servers' logs of the last run, kept when it ends.
logs="$state/logs-$brand"
mkdir -p "$logs"
mkdir -p "$state/keyrings" && chmod 700 "$state" "$state/keyrings"
if [ ! -s "$state/keyring-password" ]; then
  (umask 077 && head -c 24 /dev/urandom | base64 > "$state/keyring-password")
fi
XDG_DATA_HOME="$state" gnome-keyring-daemon --unlock --components=secrets < "$state/keyring-password" >/dev/null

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
mosquitto -c "$work/mosquitto.conf" >"$logs/mosquitto.log" 2>&1 & pids+=($!)

"$build/tools/demo-backoffice/demo-backoffice" --port "$http_port" \
  --mqtt "tcp://127.0.0.1:$tcp_port" --data "$root/tools/demo-backoffice/fixtures" --state "$office_state" \
  $([ "$fresh" = "1" ] && echo --fresh) $([ "$brand" = "drevik" ] && echo --deduct-port "${POS_DEMO_DEDUCT_PORT:-18099}") \
  >"$logs/backoffice.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  grep -q '^listening on' "$logs/backoffice.log" 2>/dev/null && break
  if ! kill -0 "${pids[-1]}" 2>/dev/null; then
    echo "run-demo: the demo back office did not start:" >&2
    cat "$logs/backoffice.log" >&2
    exit 1
  fi
  sleep 0.1
done
# The inventory back end: the demo inventory service, on the same users' tokens.
node "$root/tools/demo-inventory/server.js" --port "$inventory_port" \
  --auth "$root/tools/demo-backoffice/fixtures/auth.json" >"$logs/inventory.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  grep -q '^listening on' "$logs/inventory.log" 2>/dev/null && break
  if ! kill -0 "${pids[-1]}" 2>/dev/null; then
    echo "run-demo: the demo inventory service did not start:" >&2
    cat "$logs/inventory.log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! kill -0 "${pids[0]}" 2>/dev/null; then
  echo "run-demo: the MQTT broker did not start:" >&2
  cat "$logs/mosquitto.log" >&2
  exit 1
fi

watch_server "MQTT broker" "${pids[0]}" "$logs/mosquitto.log"
watch_server "demo back office" "${pids[1]}" "$logs/backoffice.log"
watch_server "demo inventory service" "${pids[2]}" "$logs/inventory.log"

if [ "$servers_only" = 1 ]; then
  echo "run-demo: back office on http://127.0.0.1:$http_port, inventory on http://127.0.0.1:$inventory_port/graphql, broker on ports $tcp_port and $ws_port (their logs in $logs); press Ctrl+C to stop them"
  wait
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
  echo "run-demo: no display, the terminal runs offscreen"
fi
# The embedded browser (report screen) refuses to start as root with its sandbox on; the demo is
# often run as root in a throwaway machine, so only then is the sandbox switched off.
if [ "$(id -u)" = "0" ] && [ -z "${QTWEBENGINE_CHROMIUM_FLAGS:-}" ]; then
  export QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox
fi

if [ "$small" = "1" ]; then
  export POS_SMALL_DEVICE=1
  echo "run-demo: the small-device canvas (375 × 900)"
fi
echo "run-demo: the $brand edition, back office on http://127.0.0.1:$http_port, inventory on http://127.0.0.1:$inventory_port/graphql (the servers' logs in $logs); close the window or press Ctrl+C to quit"
# In the background and waited for, so that a signal reaches the clean-up at once rather than after
# the terminal has quit by itself; the terminal ends with the servers.
"$build/src/app/pos-terminal" ${args[@]+"${args[@]}"} &
pids+=($!)
wait "${pids[-1]}"
