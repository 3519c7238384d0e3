#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the dev preset and starts trevik-desktop on its default document (or the files given),
# with the options given (trevik-desktop --help lists them). It needs a display: without one it
# says so, and how to run it on a virtual one.
#
# TREVIK_DESKTOP=path/to/trevik-desktop runs that binary instead of building one.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    cat >&2 <<'TEXT'
run-desktop: there is no display to show the windows on (DISPLAY and WAYLAND_DISPLAY are not set).
On a machine without one, run it on a virtual display and look at it with a VNC viewer:
    Xvfb :5 -screen 0 1024x640x24 &  DISPLAY=:5 bash scripts/run-desktop.sh
or take pictures of it instead: bash scripts/desktop-screenshots.sh (writes docs/images/).
TEXT
    exit 2
fi

desktop="${TREVIK_DESKTOP:-}"
if [[ -z "$desktop" ]]; then
    bash scripts/setup-deps.sh
    # Configured once, as scripts/run-workbench.sh explains.
    if [[ ! -f build/dev/CMakeCache.txt ]]; then
        cmake --preset dev >/dev/null
    fi
    cmake --build --preset dev -j "${JOBS:-$(nproc)}" --target trevik-desktop trevik
    desktop="build/dev/stage/bin/trevik-desktop"
fi
exec "$desktop" "$@"
