#!/usr/bin/env bash
# The shipped binary on a real X server, with no platform named and WAYLAND_DISPLAY set
# as on a Wayland session: the menu comes up on X, a second start on the same display
# (given by -display, spelt ":N.0", while DISPLAY names another) is refused with the
# warning and ends after OK while the first keeps running, a start given another display
# by -display is not, a first instance killed outright does not block the next start, the
# windows carry the class the desktop entry names, and Ctrl+Q quits. Xvfb is stopped so
# that it removes its socket.
set -euo pipefail
bin=${1:?usage: run_e2e.sh PATH/TO/korvanda}
desktop_entry=$(cd "$(dirname "$0")/../.." && pwd)/packaging/org.korvanda.korvanda.desktop
. "$(dirname "$0")/lib.sh"
need Xvfb xdotool xprop
make_work
start_xvfb
# The program picks X itself when a display answers, whatever WAYLAND_DISPLAY says.
unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=kv-no-compositor

fail() { echo "FAIL: $*"; exit 1; }
# There is no window manager: give the window the input focus, then type through
# XTEST, which the program takes as real key presses.
press() {
    xdotool windowfocus "$1" 2>/dev/null || true
    sleep 0.3
    xdotool key "$2"
}

"$bin" 2>"$work/first.log" &
first=$!; pids+=($first)
menu=$(wait_window KorvandaMenu) || fail "the menu window did not appear"
echo "ok: first start shows KorvandaMenu"

class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$class" ] || fail "$desktop_entry names no StartupWMClass"
# WM_CLASS(STRING) = "instance", "class": launchers match the class, case and all.
wm_class=$(xprop -id "$menu" WM_CLASS)
[[ $wm_class == *", \"$class\"" ]] || fail "the menu window's $wm_class does not end in the class $class"
echo "ok: the menu window's class is $class, the desktop entry's StartupWMClass"

# The same display by -display, spelt with its screen number: one display, one lock,
# whatever DISPLAY names.
DISPLAY=":$(unserved_display)" "$bin" -display "$DISPLAY.0" 2>"$work/second.log" &
second=$!; pids+=($second)
warning=$(wait_window Korvanda) || fail "a second start with -display $DISPLAY.0 showed no warning titled Korvanda"
kill -0 "$second" || fail "the second instance ended before its warning was answered"
echo "ok: second start with -display $DISPLAY.0 shows the warning titled Korvanda"
press "$warning" Return
wait_exit "$second" || fail "the second instance did not end after OK"
wait "$second" || fail "the second instance ended with an error"
kill -0 "$first" || fail "the first instance did not survive the second start"
[ "$(window KorvandaMenu)" = "$menu" ] || fail "the first instance's menu window is gone"
echo "ok: after OK the second ends and the first keeps running"

# Another display by -display, DISPLAY naming the first's: another desktop, another lock.
another_xvfb
other=":$started_number"
"$bin" -display "$other" 2>"$work/other.log" &
elsewhere=$!; pids+=($elsewhere)
other_menu=$(DISPLAY=$other wait_window KorvandaMenu) || fail "a start with -display $other showed no menu there"
[ -z "$(DISPLAY=$other window Korvanda)" ] || fail "a start with -display $other was refused"
DISPLAY=$other press "$other_menu" ctrl+q
wait_exit "$elsewhere" || fail "the start on $other did not end after Ctrl+Q"
echo "ok: a start with -display $other runs beside the first"

kill -9 "$first"
wait "$first" 2>/dev/null || true
"$bin" 2>"$work/third.log" &
third=$!; pids+=($third)
menu=$(wait_window KorvandaMenu) || fail "after a SIGKILL the next start shows no menu"
[ -z "$(window Korvanda)" ] || fail "after a SIGKILL the next start was refused"
echo "ok: a killed instance does not block the next start"

press "$menu" ctrl+q
wait_exit "$third" || fail "Ctrl+Q did not end the program"
wait "$third" || fail "the program ended with an error after Ctrl+Q"
echo "ok: Ctrl+Q ends the program"

kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
[ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ] ||
    fail "Xvfb left /tmp/.X11-unix/X$number or /tmp/.X$number-lock behind"
echo "ok: Xvfb stopped and removed its socket and lock file"
echo "8 passed, 0 failed"
