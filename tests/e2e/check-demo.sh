#!/usr/bin/env bash
# scripts/run-workbench.sh without a terminal (standard input from /dev/null), on the binary
# already built: it must exit 0 and show the web search, the document search, the search link
# and the toggle.
#   check-demo.sh SOURCE_DIR WORKBENCH
set -euo pipefail

output="$(TREVIK_WORKBENCH="$2" bash "$1/scripts/run-workbench.sh" < /dev/null)"

expect() {
    if ! grep -qF -- "$1" <<<"$output"; then
        echo "the demonstration does not show: $1"
        echo "$output"
        exit 1
    fi
}
expect "(a browser would open https://duckduckgo.com/?q=lighthouse)"
expect "Try a few: Vienna, harbour, algorithm, [Kepler]."
expect "<[Kepler]|https://duckduckgo.com/?q=Kepler>"
expect "Search toolbar: (hidden)"
expect "[ ] ToggleTrevikBar"
expect "The workbench has closed every window and ended."
if grep -q "^error:" <<<"$output"; then
    echo "the demonstration reports an error"
    echo "$output"
    exit 1
fi
