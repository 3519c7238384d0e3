#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# What the program says, and where, before and around a session: refused command lines exit 2
# with the reason on standard error, a script's refusals go to standard error and its drawing
# to standard output, and the exit status tells how it went.
#   command-line.sh WORKBENCH
set -euo pipefail

workbench="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# check WHAT EXPECTED_STATUS EXPECTED_STDERR_TEXT -- ARGUMENTS...
check() {
    local what="$1" status="$2" text="$3"
    shift 4
    local actual=0
    "$@" >"$work/out" 2>"$work/err" </dev/null || actual=$?
    if [[ "$actual" != "$status" ]] || { [[ -n "$text" ]] && ! grep -qF -- "$text" "$work/err"; }; then
        echo "FAILED: $what: exit status $actual (expected $status), standard error:"
        cat "$work/err"
        failures=$((failures + 1))
    fi
}

profile=(--profile "$work/profile")
mkdir "$work/folder"
printf 'windows\nnonsense\n' >"$work/script"

check "a folder as the script" 2 "cannot read the script $work/folder: it is a folder, not a file" \
    -- "$workbench" "${profile[@]}" --script "$work/folder"
check "an empty script name" 2 "trevik-workbench: --script needs a file" \
    -- "$workbench" "${profile[@]}" --script ''
check "a script not there" 2 "cannot read the script $work/none: there is no such file" \
    -- "$workbench" "${profile[@]}" --script "$work/none"
check "an empty add-on name" 2 "trevik-workbench: --addon needs a library" \
    -- "$workbench" "${profile[@]}" --addon ''
check "an unknown option" 2 "trevik-workbench: unknown option: --frobnicate" \
    -- "$workbench" --frobnicate
check "a missing value" 2 "trevik-workbench: missing value: --profile needs one" \
    -- "$workbench" --profile
check "no home to keep settings in" 2 "cannot tell where your settings live" \
    -- env -u HOME -u XDG_CONFIG_HOME "$workbench" --script "$work/script"
check "a relative config home and no home" 2 "cannot tell where your settings live" \
    -- env -u HOME XDG_CONFIG_HOME=conf "$workbench" --script "$work/script"
[[ ! -e conf && ! -e .config ]] || { echo "FAILED: a profile was made in the current folder"; failures=$((failures + 1)); }
check "a refused line" 1 "error: line 2: nonsense: no such command" \
    -- "$workbench" "${profile[@]}" --script "$work/script"
grep -qF "2> nonsense" "$work/out" || { echo "FAILED: the script's echo is not on standard output"; failures=$((failures + 1)); }
grep -qF "error:" "$work/out" && { echo "FAILED: a refusal is on standard output"; failures=$((failures + 1)); }
grep -qF "Live objects" "$work/out" && { echo "FAILED: the closing count shows without --verbose"; failures=$((failures + 1)); }
check "verbose" 1 "" -- "$workbench" "${profile[@]}" --verbose --script "$work/script"
grep -qF "Live objects: " "$work/out" || { echo "FAILED: --verbose does not show the closing count"; failures=$((failures + 1)); }
check "-h" 0 "" -- "$workbench" -h
grep -qF "Usage: trevik-workbench" "$work/out" || { echo "FAILED: -h is not --help"; failures=$((failures + 1)); }

exit $((failures > 0))
