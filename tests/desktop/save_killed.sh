#!/usr/bin/env bash
# Main menu I killed at some moment of a save leaves the old file or the new one, whole, and the
# next start reads it.
source "$(dirname "$0")/desktop.sh"

cp "$project/examples/escola/DRUCK.KZO" .
# A load stamps the version into A0, so the old file and the new one differ.
LC_ALL=C sed -E '1s/^(.{15})13\.2/\1    /' "$project/examples/escola/ZODAT.ZOK" >old.zok

# Two saves differ only in the times of A4: the last change and the last request.
timeless() { LC_ALL=C sed -E 's/^(A4).{10}(.{8}).{10}/\1\2/' "$1"; }

# save_killed_after DELAY: main menu I, asked to save, is killed DELAY seconds after the key set off,
# or once the file has changed.
save_killed_after() {
    start ZorK1P
    await_title 'Menu Principal I '
    keys alt+f
    await_popup
    if [[ $1 == saved ]]; then
        xdotool key g
        await 'the new file' bash -c '! cmp -s ZODAT.ZOK old.zok'
        kill -9 "$started"
    else
        (sleep "$1" && kill -9 "$started") &
        xdotool key g
    fi
    ends_with 137 "$started"
}

cp old.zok ZODAT.ZOK
save_killed_after saved
timeless ZODAT.ZOK >new.timeless

# The key reaches the module a few milliseconds after it set off.
for delay in 0.002 0.004 0.006 0.01 0.02 0.04; do
    cp old.zok ZODAT.ZOK
    save_killed_after "$delay"
    cmp -s ZODAT.ZOK old.zok || cmp -s <(timeless ZODAT.ZOK) new.timeless ||
        fail "a save killed after $delay s left a file that is neither the old nor the new one"

    start ZorK1P
    await_title 'Menu Principal I '
    await 'main menu I to wait for a key' quiet
    ! box_shows || fail "the file left by a save killed after $delay s is not read in peace"
    kill -9 "$started"
    ends_with 137 "$started"
done
