#!/usr/bin/env bash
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

tmux_ -f /dev/null new-session -d -x 200 -y 50 \
    "$workbench --profile $work/profile --url-handler $recorder; echo WORKBENCH-ENDED; sleep 600"

screen() { tmux_ capture-pane -p -J -S -200; }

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

waitFor "trevik> "
# "ty" and Tab complete to "type".
# Text goes literally (-l): tmux would take "enter" for the key.
typeKeys() { tmux_ send-keys -l "$1"; }
typeKeys "ty"
tmux_ send-keys Tab
typeKeys "lighthouse"
tmux_ send-keys Enter
waitFor '[Search term: "lighthouse" v]'
typeKeys "enter"
tmux_ send-keys Enter
waitFor "URL handed to the URL handler: https://duckduckgo.com/?q=lighthouse"
typeKeys "histroy"
tmux_ send-keys Enter
waitFor "error: histroy: no such command; did you mean history?"
typeKeys "quit"
tmux_ send-keys Enter
waitFor "WORKBENCH-ENDED"
screen | grep -qF "type lighthouse" || { echo "the completed line is not on the screen"; screen; exit 1; }
screen | grep -qF "The workbench has closed every window and ended."
