#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# One workbench session at a real terminal: tmux runs it detached, keys are sent as a person
# types them (a command name completed with Tab among them), and the screen is read back.
#   terminal-session.sh WORKBENCH RECORDER
# Exits 77 (skipped) when tmux is missing.
set -euo pipefail

workbench="$1"
recorder="$2"
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 77; }

work="$(mktemp -d)"
socket="$work/tmux.socket"
tmux_() { tmux -S "$socket" "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# The C locale outside: the workbench must still edit lines in UTF-8. Run twice: the first
# run ends with Ctrl-D, the second with quit.
run="env LC_ALL=C LANG=C $workbench --profile $work/profile --url-handler $recorder"
# It runs in the folder of the installed documents, so that `load` has files to complete.
documents="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../workbench/data/documents" && pwd)"
tmux_ -u -f /dev/null new-session -d -x 200 -y 50 -c "$documents" \
    "$run; echo WORKBENCH-ENDED status \$?; $run; echo SECOND-ENDED status \$?; sleep 600"

screen() { tmux_ capture-pane -p -J -S -5000; }

# Waits until the screen shows `text`; the deadline only guards against a hang.
waitFor() {
    local text="$1"
    for _ in $(seq 1 300); do
        if screen | grep -qF -- "$text"; then
            return 0
        fi
        sleep 0.1
    done
    echo "the screen never showed: $text"
    screen
    exit 1
}

# Text goes literally (-l): tmux would take "enter" for the key.
typeKeys() { tmux_ send-keys -l "$1"; }
typeLine() {
    typeKeys "$1"
    tmux_ send-keys Enter
}

waitFor "trevik> "
# "ty" and Tab complete to "type"; every character typed arrives, in the box and in the URL.
typeKeys "ty"
tmux_ send-keys Tab
typeLine "München"
waitFor '[Search term: "München" v]'
typeLine "enter"
waitFor "URL handed to the URL handler: https://duckduckgo.com/?q=M%C3%BCnchen"
for term in "東京:%E6%9D%B1%E4%BA%AC" "😀:%F0%9F%98%80"; do
    typeLine "clear"
    typeLine "type ${term%%:*}"
    waitFor "[Search term: \"${term%%:*}\" v]"
    typeLine "enter"
    waitFor "URL handed to the URL handler: https://duckduckgo.com/?q=${term#*:}"
done
typeLine "histroy"
waitFor "error: histroy: no such command; did you mean history?"

# Tab completes arguments: a kind of document, an entry of a list, a file, a command name.
typeKeys "op"
tmux_ send-keys Tab
typeKeys "te"
tmux_ send-keys Tab
typeLine "Tokio 東京, Paris und 😀 und München."
waitFor "Window 2: Untitled 2 (text"
typeLine "type 東京"
typeLine "list"
typeKeys "choose Search i"
tmux_ send-keys Tab
tmux_ send-keys Enter
waitFor "[Search: Search in Document v]"
waitFor "Tokio [東京], Paris"
for term in "😀" "München"; do
    typeLine "clear"
    typeLine "type $term"
    typeLine "search"
    waitFor "[$term]"
done
typeKeys "load wel"
tmux_ send-keys Tab
tmux_ send-keys Enter
waitFor "Window 3: welcome.txt (text"
typeKeys "help tog"
tmux_ send-keys Tab
tmux_ send-keys Enter
waitFor "clicks the toggle button of the search toolbar"

# Ctrl-C drops the line being typed and gives a fresh prompt; the workbench goes on.
typeKeys "nonsense that is never run"
# Ctrl-C is for the line being edited: wait until the editor shows it (a slow build may still be
# drawing the last command's answer).
waitFor "trevik> nonsense that is never run"
tmux_ send-keys C-c
typeLine "windows"
waitFor "* 3 welcome.txt"
if screen | grep -qF "error: nonsense"; then
    echo "the line Ctrl-C dropped was run"
    screen
    exit 1
fi

# Ctrl-D on an empty line ends the workbench with its closing message, and a clean status.
tmux_ send-keys C-d
waitFor "WORKBENCH-ENDED status 0"
screen | grep -qF "The workbench has closed every window and ended."

# The second run: quit ends it.
waitFor "trevik> "
typeLine "quit"
waitFor "SECOND-ENDED status 0"
