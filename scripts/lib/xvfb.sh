# A virtual X display for the scripts and test scripts that need one; sourced.
# Xvfb picks a free display itself (-displayfd) and names it only once it
# accepts clients, so no lock file is raced for and nothing polls the display.

# Starts Xvfb with one screen (default 1280x800x24) and sets XVFB_PID and
# XVFB_DISPLAY (":N"); fails when Xvfb has not named its display within 10 s.
# Usage: xvfb_start [WIDTHxHEIGHTxDEPTH]
xvfb_start() {
    local screen=${1:-1280x800x24} fifo_dir number=""
    fifo_dir=$(mktemp -d)
    mkfifo "$fifo_dir/display"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    # Xvfb that cannot start closes the pipe unwritten: the read ends at once.
    read -r -t 10 number <"$fifo_dir/display" || true
    rm -rf "$fifo_dir"
    if [[ -z $number ]]; then
        echo "Xvfb named no display within 10 s" >&2
        xvfb_stop
        return 1
    fi
    XVFB_DISPLAY=":$number"
}

# Ends the Xvfb that xvfb_start started, if it runs.
xvfb_stop() {
    [[ -n ${XVFB_PID:-} ]] || return 0
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}
