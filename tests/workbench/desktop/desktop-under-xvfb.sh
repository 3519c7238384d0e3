#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# trevik-desktop itself on a virtual display, worked as a person works it: Ctrl+K, a search
# term typed key by key (xdotool), Enter. Passes when the URL handler (the test recorder) got
# the search's URL, a screenshot of the screen was taken, and closing the window ended the
# program with status 0. Skipped (77) without Xvfb or
# xdotool.
#   desktop-under-xvfb.sh DESKTOP RECORDER GRAB
set -euo pipefail
desktop="$1" recorder="$2" grab="$3"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
desktop_pid=
xvfb=
cleanup() {
    [[ -n "$desktop_pid" ]] && kill "$desktop_pid" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 800x520x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

mkdir "$work/record"
VOST_URL_HANDLER_RECORD="$work/record" "$desktop" --profile "$work/profile" \
    --url-handler "$recorder" >"$work/desktop.log" 2>&1 &
desktop_pid=$!
window="$(timeout 30 xdotool search --sync --name 'welcome.txt' | head -1)"
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key --window "$window" ctrl+k
xdotool type --delay 20 'Leuchtturm'
xdotool key Return

for _ in $(seq 200); do
    compgen -G "$work/record/*.argv" >/dev/null && break
    sleep 0.05
done
record="$(compgen -G "$work/record/*.argv" | head -1 || true)"
if [[ -z "$record" ]]; then
    cat "$work/desktop.log"
    echo "FAILED: the URL handler was not started"
    exit 1
fi
url="$(tr '\0' '\n' <"$record" | tail -1)"
echo "URL handler got: $url"
[[ "$url" == "https://duckduckgo.com/?q=Leuchtturm" ]] || { echo "FAILED: not the search's URL"; exit 1; }

"$grab" "$work/screen.png" 300
size="$(stat -c %s "$work/screen.png")"
echo "screenshot: $size bytes"
# A blank screen compresses to well under a kilobyte; the window with its text does not.
(( size > 8000 )) || { echo "FAILED: the screenshot shows nothing"; exit 1; }
# Closing the last window ends the program, cleanly: the host ends and the add-on unloads.
xdotool key ctrl+w
status=0
for _ in $(seq 200); do kill -0 "$desktop_pid" 2>/dev/null || break; sleep 0.05; done
wait "$desktop_pid" || status=$?
desktop_pid=
cat "$work/desktop.log"
(( status == 0 )) || { echo "FAILED: trevik-desktop ended with status $status"; exit 1; }
