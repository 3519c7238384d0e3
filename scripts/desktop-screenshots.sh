#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Writes the screenshots of trevik-desktop that the README shows into docs/images/: a text
# window with its toolbars after a search, the search button's menu of search types open, and
# the context menu of a selected word open with its Search submenu. Runs the dev preset's build
# on a virtual display (Xvfb), worked with xdotool as a person would: keys, and clicks at the
# places the window shows those controls at on that display.
#
# TREVIK_BUILD=path/to/build uses that build folder (default build/dev, built first).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "desktop-screenshots: $tool is missing (bash scripts/setup-deps.sh)" >&2; exit 2; }
done
build="${TREVIK_BUILD:-}"
if [[ -z "$build" ]]; then
    [[ -f build/dev/CMakeCache.txt ]] || cmake --preset dev >/dev/null
    cmake --build --preset dev -j "${JOBS:-4}" --target trevik-desktop trevik desktop_screen_grab
    build=build/dev
fi
desktop="$build/stage/bin/trevik-desktop"
grab="$build/tests/workbench/desktop/desktop_screen_grab"

work="$(mktemp -d)"
display_file="$work/display"
Xvfb -displayfd 3 -screen 0 800x520x24 -nolisten tcp 3>"$display_file" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$desktop_pid" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
desktop_pid=
for _ in $(seq 50); do [[ -s "$display_file" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"

"$desktop" --profile "$work/profile" --url-handler "$PWD/workbench/data/show-url.sh" \
    >"$work/desktop.log" 2>&1 &
desktop_pid=$!
window="$(xdotool search --sync --name 'welcome.txt' | head -1)"
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 800 520
# No window manager gives it the focus: it is taken as a click into it would.
xdotool windowfocus --sync "$window"
sleep 0.5

shoot() { sleep 0.5; "$grab" "docs/images/$1"; echo "docs/images/$1"; }

# A search typed into the box: Ctrl+K, the term, Enter.
xdotool key --window "$window" ctrl+k
xdotool type --delay 30 'lighthouse'
xdotool key Return
shoot desktop-search.png

# The search button's menu: a click on its arrow.
xdotool mousemove --window "$window" 363 77 click 1
shoot desktop-search-types.png
xdotool key Escape

# A word selected with a double click, then the context menu with its Search submenu.
xdotool mousemove --window "$window" 178 136 click --repeat 2 1
sleep 0.3
xdotool click 3
sleep 0.3
xdotool key Down Right
shoot desktop-context-menu.png
xdotool key Escape Escape
