# Shared by the tests that drive the real programs in a real window. Source it from a script that
# is called with the folder of the programs; the script then runs on a display of its own, with a
# window manager, in an empty data folder.
set -euo pipefail

if [[ -z ${KADRO_TEST_DISPLAY:-} ]]; then
    # Tests run side by side, so each starts its search for a free display elsewhere.
    KADRO_TEST_DISPLAY=1 exec xvfb-run --auto-servernum --server-num=$((100 + $$ % 800)) \
        --server-args='-screen 0 1366x768x24 -noreset' bash "$0" "$@"
fi

bin=$(cd "$1" && pwd)
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
scratch=$(mktemp -d)
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config LC_ALL=C.UTF-8
# Qt and the font libraries keep what they have loaded until the process ends.
export ASAN_OPTIONS=detect_leaks=0
export CUPS_SERVER=$scratch/no-printers
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$scratch/Escola São João v1.2"
cd "$scratch/Escola São João v1.2"
printf 'LOGO=NO\r\n' >lingua.zo

(openbox >/dev/null 2>&1 &)  # It ends with the display.
# The display's server, which xvfb-run started beside this script.
xserver=$(pgrep -P "$PPID" -x Xvfb || true)
trap 'kill -9 $(programs) 2>/dev/null || true; rm -rf "$scratch"' EXIT

# The processes of the product that work in this test's folder.
programs() {
    local pid
    for pid in $(pgrep -i '^zor[kv]'); do
        [[ ! /proc/$pid/cwd -ef $PWD ]] || echo "$pid"
    done
}

title() {
    xdotool getactivewindow getwindowname 2>/dev/null || true
}

fail() {
    echo "FAILED: $* (the window's title is \"$(title)\")" >&2
    # What else there is to see when a test fails only now and then.
    echo "Processes: $(programs | xargs -r ps -o pid=,stat=,comm= -p | paste -sd ';')" >&2
    echo "Windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
        paste -sd ';')" >&2
    [[ ! -s $scratch/stderr ]] || { echo 'The programs wrote:' && cat "$scratch/stderr"; } >&2
    exit 1
}

# await WHAT COMMAND...: until the command succeeds. A busy machine may take long; only a fault takes
# longer.
await() {
    local what=$1 deadline=$((SECONDS + ${KADRO_TEST_PATIENCE:-180}))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.05
    done
}

title_matches() { [[ $(title) =~ $1 ]]; }
nothing_runs() { [[ -z $(programs) ]]; }

await_title() { await "a title like $1" title_matches "$1"; }
await_box() { await 'a message box' box_is_active; }

is_dialog() { [[ $(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null) == *_DIALOG* ]]; }

# A message box is a dialog with the bare version text for its title. A main window that is just
# opening may have the same title, but it is no dialog.
box_is_active() {
    local window
    window=$(active_window)
    [[ -n $window && $(xdotool getwindowname "$window" 2>/dev/null) =~ ^(zoKadro|Vardin)/13\.2$ ]] &&
        is_dialog "$window"
}

# Whether the modules show a dialog, active or not.
box_shows() {
    local window
    for window in $(xdotool search --onlyvisible --class 'kadro' 2>/dev/null); do
        ! is_dialog "$window" || return 0
    done
    return 1
}

# A pop-up menu is a window of the module's that the window manager does not frame.
popup_shows() {
    local window
    for window in $(xdotool search --onlyvisible --class 'kadro' 2>/dev/null); do
        [[ $(xwininfo -id "$window" 2>/dev/null) != *'Override Redirect State: yes'* ]] || return 0
    done
    return 1
}
await_popup() { await 'a pop-up menu' popup_shows; }

active_window() { xdotool getactivewindow 2>/dev/null || true; }
# The window manager may still name a window active that has gone with its program.
window_gone() { [[ $(xwininfo -id "$1" 2>/dev/null) != *IsViewable* ]]; }

# work_done PROCESS...: the state and the processor time of each of their threads.
work_done() {
    local process task line fields
    for process in "$@"; do
        for task in /proc/"$process"/task/*/stat; do
            { read -r line <"$task"; } 2>/dev/null || continue
            read -ra fields <<<"${line##*) }"
            echo "${fields[0]} $((fields[11] + fields[12]))"
        done
    done
}

# The programs wait for input: for a while, none of their threads nor the display's server has run,
# or waited for the disk. A key that comes while they work can be taken by a loop that only looks
# whether the user wants to stop, or reach a window before the one that is to take it.
quiet() {
    local first processes
    processes=($(programs) $xserver)
    first=$(work_done "${processes[@]}")
    [[ $first != *[RD]* ]] || return
    for _ in 1 2 3; do
        sleep 0.1
        [[ $(work_done "${processes[@]}") == "$first" ]] || return
    done
}

# The keyboard goes to the active window.
focused() {
    local focus active
    focus=$(xdotool getwindowfocus 2>/dev/null) && active=$(active_window) &&
        [[ -n $active && $focus == "$active" ]]
}
# The keyboard goes to the active window, and the programs wait for it.
ready() { focused && quiet; }
await_ready() { await 'the programs to wait for a key' ready; }

# answer KEY: to the next message box.
answer() {
    await_box
    local box
    box=$(active_window)
    # A box takes its keys in a loop of its own, also while a print goes on behind it.
    await 'the keyboard on the box' focused
    xdotool key "$1"
    await 'the box to close' window_gone "$box"
}

# Starts the print that is on offer, and prints what the PDF says.
printed() {
    await_popup
    keys i
    await_title 'ficheiro PDF'
    keys Return
    await 'the PDF' test -s impressao.pdf
    pdftotext -layout impressao.pdf -
}

# keys KEY...: each one once the programs wait for it.
keys() {
    local key
    for key in "$@"; do
        await_ready
        xdotool key "$key"
    done
}

types() {
    await_ready
    xdotool type --delay 60 "$1"
}

# file_holds FILE TEXT: in code page 850.
file_holds() { iconv -f CP850 -t UTF-8 "$1" | grep -aqF -- "$2"; }

# school RECORD...: a data folder with the example's settings and print formats and these records.
school() {
    cp "$project/examples/escola/DRUCK.KZO" .
    # B1 counts the example's elements, which these records are not.
    sed -E '/^B1/s/^(.{5}).{16}/\1                /; /^DC/q' "$project/examples/escola/ZODAT.ZOK" >ZODAT.ZOK
    printf '%-29s;\r\n' "$@" >>ZODAT.ZOK
    printf '\x1A' >>ZODAT.ZOK
}

# start PROGRAM: in the background; its process is $started.
start() {
    "$bin/$1" 2>>"$scratch/stderr" &
    started=$!
}

# ends_with STATUS PROCESS
ends_with() {
    local status=0
    await "the end of process $2" bash -c "! kill -0 $2 2>/dev/null"
    wait "$2" || status=$?
    [[ $status == "$1" ]] || fail "process $2 ended with $status, not with $1: $(cat "$scratch/stderr")"
}

await 'the window manager' bash -c 'xdotool get_num_desktops >/dev/null 2>&1'
# A Portuguese keyboard gives the accents keys of their own. A key that xdotool has to map first
# can reach a slow program after the map was changed back, and then it types nothing.
setxkbmap pt
