#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds the dev preset and starts the workbench on its default document (or the files given).
# At a terminal it reads your commands (type `help`); without one it runs the demonstration
# workbench/data/demo.commands on a profile of its own, with a URL handler that only prints the
# URL, and exits 0 when the demonstration ran cleanly.
#
# TREVIK_WORKBENCH=path/to/trevik-workbench runs that binary instead of building one (the tests
# of this script use the binary of the preset they run in).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

workbench="${TREVIK_WORKBENCH:-}"
if [[ -z "$workbench" ]]; then
    bash scripts/setup-deps.sh
    # Configured once: configuring again writes the build's time into the add-on's version
    # header, and so would recompile and relink the add-on on every run. The build itself
    # configures again whenever a CMake file changed.
    if [[ ! -f build/dev/CMakeCache.txt ]]; then
        cmake --preset dev >/dev/null
    fi
    cmake --build --preset dev -j "${JOBS:-$(nproc)}" --target trevik-workbench trevik
    workbench="build/dev/stage/bin/trevik-workbench"
fi

if [[ -t 0 ]]; then
    exec "$workbench" "$@"
fi

profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
"$workbench" --profile "$profile" --url-handler "$PWD/workbench/data/show-url.sh" \
    --script workbench/data/demo.commands "$@"
