#!/usr/bin/env bash
# Runs a command inside a Wayland desktop of its own: sway headless with two
# outputs (HEADLESS-1 at 0,0 and HEADLESS-2 to its right), a solid background,
# a private runtime folder and session bus, and, with --portal, pipewire and
# xdg-desktop-portal with its wlr backend. Everything it starts is ended by
# process id when the command ends, fails or is killed; should this script
# itself be killed, each program gets SIGTERM through its parent-death signal.
# Exits 77 (skipped) with the reason when a program is missing.
# Usage: sitzung.sh [--portal] COMMAND...
# The command finds WAYLAND_DISPLAY, SWAYSOCK, DBUS_SESSION_BUS_ADDRESS and
# CHROMELA_OEFFENTLICH, a folder sway's user can read, in its environment.
set -euo pipefail

portal=0
if [[ ${1:-} == --portal ]]; then
    portal=1
    shift
fi

needed=(sway swaybg swaymsg grim dbus-daemon dbus-send setpriv wl-copy wl-paste)
[[ $portal == 1 ]] && needed+=(pipewire slurp dbus-monitor /usr/libexec/xdg-desktop-portal
    /usr/libexec/xdg-desktop-portal-wlr /usr/libexec/xdg-permission-store)
for program in "${needed[@]}"; do
    if ! command -v "$program" >/dev/null; then
        echo "skipped: $program is not installed (scripts/install-deps wayland)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
finish() {
    local status=$?
    local pid
    for pid in "${pids[@]}"; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
trap 'exit 143' TERM INT

# Waits up to 10 s for a file to appear.
await() {
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -e $1 ]] && return 0
        sleep 0.1
    done
    echo "sitzung.sh: $2 did not start" >&2
    return 1
}

# Waits up to 10 s for a name on the session bus.
await_name() {
    local i
    for ((i = 0; i < 100; i++)); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true' &&
            return 0
        sleep 0.1
    done
    echo "sitzung.sh: $1 did not appear on the bus" >&2
    return 1
}

# sway refuses to run as root: it runs as nobody, in a runtime folder of its
# own; root connects to its socket all the same.
nobody=65534
sway_runtime=$work/sway
mkdir -m 0700 "$sway_runtime"
chown "$nobody:$nobody" "$sway_runtime"
export CHROMELA_OEFFENTLICH=$work/oeffentlich
mkdir -m 0755 "$CHROMELA_OEFFENTLICH"
chmod 0711 "$work"
cat >"$CHROMELA_OEFFENTLICH/sway.conf" <<'CONF'
xwayland disable
default_border none
default_floating_border none
focus_follows_mouse no
output HEADLESS-1 resolution 1920x1200 position 0 0 scale 1 bg #3A7BD5 solid_color
output HEADLESS-2 resolution 900x600 position 1920 0 scale 1 bg #3A7BD5 solid_color
CONF
chmod 0644 "$CHROMELA_OEFFENTLICH/sway.conf"

# Our own runtime folder: the command's, a bus socket and pipewire's.
export XDG_RUNTIME_DIR=$work/laufzeit
mkdir -m 0700 "$XDG_RUNTIME_DIR"

env -i PATH="$PATH" HOME="$CHROMELA_OEFFENTLICH" XDG_RUNTIME_DIR="$sway_runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 WLR_HEADLESS_OUTPUTS=2 \
    setpriv --reuid=$nobody --regid=$nobody --clear-groups --pdeathsig TERM \
    sway -c "$CHROMELA_OEFFENTLICH/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
await "$sway_runtime/wayland-1" sway || { cat "$work/sway.log" >&2; exit 1; }
export WAYLAND_DISPLAY=$sway_runtime/wayland-1
for ((i = 0; i < 100; i++)); do
    SWAYSOCK=$(find "$sway_runtime" -name 'sway-ipc.*.sock' -print -quit)
    [[ -n $SWAYSOCK ]] && break
    sleep 0.1
done
export SWAYSOCK
swaymsg -q 'seat * hide_cursor 0' || true

# A bus that starts nothing by itself: every service on it is ours, ended here.
source "$(dirname "$0")/../../scripts/lib/bus.sh"
bus_config_schreiben "$work/bus.conf" "$XDG_RUNTIME_DIR/bus"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile >/dev/null 2>&1 &
pids+=($!)
await "$XDG_RUNTIME_DIR/bus" dbus-daemon
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus

if [[ $portal == 1 ]]; then
    export XDG_CURRENT_DESKTOP=sway
    setpriv --pdeathsig TERM pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    await "$XDG_RUNTIME_DIR/pipewire-0" pipewire
    setpriv --pdeathsig TERM /usr/libexec/xdg-desktop-portal-wlr -l ERROR >"$work/wlr.log" 2>&1 &
    pids+=($!)
    # The Screenshot portal keeps its grants in the permission store.
    setpriv --pdeathsig TERM /usr/libexec/xdg-permission-store >"$work/permission.log" 2>&1 &
    pids+=($!)
    await_name org.freedesktop.impl.portal.PermissionStore
    # The portal looks for its backends once, as it starts. Version 1.16 offers
    # its Screenshot portal, PickColor with it, only where a backend for
    # Access is named too, which it asks before a screenshot taken without a
    # dialog; the wlr backend has none. PickColor never asks it, so the name
    # given here need not be served.
    await_name org.freedesktop.impl.portal.desktop.wlr
    mkdir "$work/portale"
    cp /usr/share/xdg-desktop-portal/portals/wlr.portal "$work/portale/"
    printf '[portal]\nDBusName=%s\nInterfaces=%s;\nUseIn=sway;\n' \
        de.chromela.Test.Zugriff org.freedesktop.impl.portal.Access >"$work/portale/zugriff.portal"
    XDG_DESKTOP_PORTAL_DIR=$work/portale setpriv --pdeathsig TERM \
        /usr/libexec/xdg-desktop-portal -r >"$work/portal.log" 2>&1 &
    pids+=($!)
    await_name org.freedesktop.portal.Desktop
fi

status=0
"$@" || status=$?
if [[ $status -ne 0 && $status -ne 77 ]]; then
    echo "--- sway" >&2
    grep -v "^00:00:00.0" "$work/sway.log" | tail -8 >&2
fi
exit "$status"
