#!/usr/bin/env bash
# Starts Chromela as a screen reader meets it: on a virtual X display, with a
# private session bus and accessibility bus and the AT-SPI registry, all of its
# own, and reads names and focus through pyatspi (barrierefreiheit_atspi.py).
# Ends everything it started, by process id, however it ends. Exits 77 when a
# tool is missing (Debian: scripts/install-deps accessibility), also when only
# xclip is, after all the rest has passed.
# Usage: barrierefreiheit_atspi.sh CHROMELA
set -euo pipefail
chromela=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIP: $*"
    exit 77
}
find_libexec() {
    local name
    for name in "/usr/libexec/$1" "/usr/lib/at-spi2-core/$1"; do
        [[ -x $name ]] && { echo "$name"; return; }
    done
}
for tool in Xvfb dbus-daemon dbus-send ps xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
launcher=$(find_libexec at-spi-bus-launcher)
registryd=$(find_libexec at-spi2-registryd)
[[ -n $launcher ]] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
[[ -n $registryd ]] || skip "at-spi2-registryd is not installed (at-spi2-core)"
# pyatspi belongs to the system's Python, not to one a version manager put first.
python=""
for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n $python ]] || skip "no Python with pyatspi (python3-pyatspi)"

work=$(mktemp -d)
pids=()
finish() {
    local i
    # Latest first: the program before the buses it talks to.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        # The accessibility bus is the launcher's child, not ours to wait for.
        for _ in $(seq 50); do
            kill -0 "${pids[i]}" 2>/dev/null || break
            sleep 0.05
        done
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 1' INT TERM

# Waits up to 10 s for a command to succeed.
await() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "FAIL: timed out waiting for: $*"
    return 1
}

source "$here/../scripts/lib/xvfb.sh"
xvfb_start
pids+=("$XVFB_PID")
export DISPLAY=$XVFB_DISPLAY

# A session bus that starts no services on demand: everything on it is ours.
source "$here/../scripts/lib/bus.sh"
bus_config_schreiben "$work/session.conf" "$work/session-bus"
dbus-daemon --config-file="$work/session.conf" --nofork --print-address=3 3>"$work/address" \
    2>/dev/null &
pids+=($!)
await test -s "$work/address"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
mkdir -m 700 "$work/runtime" "$work/home"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home

# The accessibility bus, then the registry on it, started here before anyone
# could have it started on demand.
"$launcher" --launch-immediately --a11y=1 2>/dev/null &
launcher_pid=$!
pids+=("$launcher_pid")
ask_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress
}
await ask_address
# Not exported: every client finds the bus through the session bus, as on a
# desktop; Qt 6.4 given the address directly does not register.
a11y_bus=$(ask_address | tr -d ' ')
for pid in $(ps -o pid= --ppid "$launcher_pid"); do
    pids+=("$pid")
done
"$registryd" 2>/dev/null &
pids+=($!)
registry_up() {
    dbus-send --bus="$a11y_bus" --print-reply=literal --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.atspi.Registry | grep -q true
}
await registry_up

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$chromela" >"$work/chromela.log" 2>&1 &
pids+=($!)

# 77: everything read passed, but a part was skipped for a missing tool.
status=0
"$python" "$here/barrierefreiheit_atspi.py" || status=$?
if [[ $status -ne 0 && $status -ne 77 ]]; then
    echo "Chromela's output:"
    tail -n 20 "$work/chromela.log"
    exit 1
fi
exit "$status"
