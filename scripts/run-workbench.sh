#!/usr/bin/env bash
# Builds the dev preset and starts the workbench with the given arguments (none: its default
# document).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup-deps.sh

cmake --preset dev
cmake --build --preset dev -j "$(nproc)"

workbench="build/dev/workbench/app/workbench"
if [[ -x "$workbench" ]]; then
    exec "$workbench" "$@"
fi

echo "The workbench comes with a later change; nothing to run yet."
