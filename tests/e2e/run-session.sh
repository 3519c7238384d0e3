#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Runs one scripted workbench session on a fresh profile and compares what it prints with the
# session's expected output:
#   run-session.sh WORKBENCH RECORDER SESSIONS_DIR NAME
# NAME.commands runs first; NAME.2.commands, if there is one, runs after it on the same profile,
# as a second start of the workbench would. NAME.options, if there is one, holds more program
# arguments (one a line). URLs go to RECORDER, which only records them.
# With REGENERATE=1 the expected file is written instead (review it by eye before committing).
set -euo pipefail

workbench="$1"
recorder="$2"
sessions="$3"
name="$4"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/profile" "$work/launches"
export VOST_URL_HANDLER_RECORD="$work/launches"
# The drawing is as wide as COLUMNS when not at a terminal: the same width wherever it runs.
export COLUMNS=80

extra=()
if [[ -f "$sessions/$name.options" ]]; then
    mapfile -t extra < "$sessions/$name.options"
fi

run() {
    local script="$1"
    local status=0
    # Relative paths in a session (load FILE) are read from the sessions folder.
    (cd "$sessions" && "$workbench" --profile "$work/profile" --url-handler "$recorder" \
        --script "$script" "${extra[@]}") || status=$?
    echo "exit status: $status"
}

recorded() {
    # Each launch is its argument vector, NUL-separated; the program's path varies by build.
    local file
    for file in "$work"/launches/*.argv; do
        [[ -e "$file" ]] || continue
        tr '\0' '\n' < "$file" | tail -n +2 | sed 's/^/recorded by the URL handler: /'
    done | sort
}

{
    run "$name.commands"
    if [[ -f "$sessions/$name.2.commands" ]]; then
        echo "=== the workbench again, on the same profile ==="
        run "$name.2.commands"
    fi
    recorded
} 2>&1 | sed "s|$(cd "$sessions" && pwd)|<sessions>|g" > "$work/actual"

expected="$sessions/$name.expected"
if [[ "${REGENERATE:-}" == 1 ]]; then
    cp "$work/actual" "$expected"
    echo "wrote $expected"
    exit 0
fi
diff -u "$expected" "$work/actual"
