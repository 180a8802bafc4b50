#!/usr/bin/env bash
# Runs the program, and test executables that drive its window, under strace
# with an empty home folder, and fails if any of them opened a file for
# writing, created, renamed or removed one outside the private runtime folder,
# or opened a socket other than a local one (the display connection, a test's
# private bus; netlink, which a bus daemon uses to ask the kernel's audit log,
# never leaves the machine).
# With --wayland, a test that picks on a Wayland desktop runs inside that
# desktop's harness: the compositor, bus and portals are the harness's and not
# traced, only the test and what it starts; the session's runtime folder is
# allowed, and the folder the test shares with the compositor.
# Usage: keine_dateien.sh CHROMELA [TEST_EXECUTABLE...]
#                         [--wayland SITZUNG ZEIGER TEST_EXECUTABLE]
set -euo pipefail
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/home"
failed=0

check_log() {
    local name=$1 log=$2 allowed=${3:-$work/runtime}
    # Successful calls only; the runtime folder and /dev/null are allowed.
    # Shared memory for a Wayland buffer (grim's), removed as soon as made, is
    # no file: its creation and removal are both left out.
    local shared
    shared=$(grep -oE '^[0-9]+ +unlink\("/dev/shm/[^"]+"\) += 0' "$log" | grep -oE '"[^"]+"' | sort -u || true)
    local writes
    writes=$(grep -E '^[0-9]+ +(open|openat|openat2|creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|link|linkat|symlink|symlinkat|truncate)\(' "$log" \
        | grep -vE '= -1 ' \
        | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|^[0-9]+ +(creat|mkdir|rename|unlink|link|symlink|truncate)' \
        | grep -vE "\"($allowed|/dev/null)" | grep -vFf <(printf '%s\n' "${shared:-\"/dev/null\"}") || true)
    local sockets
    sockets=$(grep -E '^[0-9]+ +(socket|connect)\(' "$log" | grep -vE '= -1 ' \
        | grep -vE 'AF_UNIX|AF_LOCAL|AF_NETLINK' || true)
    if [[ -n "$writes$sockets" ]]; then
        echo "FAIL: $name touched files or the network:"
        printf '%s\n' "$writes" "$sockets" | grep -v '^$' | head -20
        failed=1
    else
        echo "ok: $name"
    fi
}

# LeakSanitizer cannot run under ptrace; the sanitized test pass checks leaks.
run_traced() {
    local name=$1
    shift
    env -i PATH="$PATH" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -e trace=file,network -o "$work/$name.log" "$@"
}

# Inside the harness, which gives the display, bus and runtime folder; the
# folders to allow are noted before the trace begins.
run_traced_wayland() {
    local sitzung=$1 zeiger=$2 test=$3 name
    name=$(basename "$test")
    # shellcheck disable=SC2016
    if ! "$sitzung" bash -c 'printf "%s|%s/" "$XDG_RUNTIME_DIR" "$CHROMELA_OEFFENTLICH" >"$0"; exec "$@"' \
        "$work/$name.allowed" env HOME="$work/home" QT_QPA_PLATFORM=wayland CHROMELA_ZEIGER="$zeiger" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -e trace=file,network -o "$work/$name.log" "$test" >"$work/$name.out" 2>&1; then
        if grep -q '^skipped:' "$work/$name.out"; then
            echo "skipped: $name ($(grep '^skipped:' "$work/$name.out"))"
            return
        fi
        echo "FAIL: $name failed under strace"
        tail -20 "$work/$name.out"
        failed=1
    fi
    if [[ -s $work/$name.allowed ]]; then
        check_log "$name" "$work/$name.log" "$(cat "$work/$name.allowed")"
    fi
}

chromela=$1
shift
wayland=()
for ((i = 1; i <= $#; i++)); do
    if [[ ${!i} == --wayland ]]; then
        wayland=("${@:i+1:3}")
        set -- "${@:1:i-1}"
        break
    fi
done
# The program has no way to be told to quit from outside: let it start, show
# its window and settle, then end it.
status=0
run_traced chromela timeout -s TERM 3 "$chromela" >/dev/null 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
    echo "FAIL: chromela exited with $status before it was ended"
    failed=1
fi
check_log chromela "$work/chromela.log"

for test in "$@"; do
    name=$(basename "$test")
    if ! run_traced "$name" "$test" >"$work/$name.out" 2>&1; then
        echo "FAIL: $name failed under strace"
        tail -20 "$work/$name.out"
        failed=1
    fi
    check_log "$name" "$work/$name.log"
done

if [[ ${#wayland[@]} == 3 ]]; then
    run_traced_wayland "${wayland[@]}"
fi

left=$(find "$work/home" -mindepth 1 | head -5)
if [[ -n "$left" ]]; then
    echo "FAIL: files left in the home folder:"
    echo "$left"
    failed=1
fi
exit $failed
