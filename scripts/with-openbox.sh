#!/usr/bin/env bash
# Runs the command with openbox managing the windows on the X server that DISPLAY names, as a
# desktop's window manager does, and stops openbox after it. Exits with the command's status.
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null || true' EXIT

# Openbox has taken the screen once it names its check window on the root window: asked every
# tenth of a second, for 30 seconds at most.
for ((attempt = 0; attempt < 300; ++attempt)); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        "$@"
        exit
    fi
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
done
echo "with-openbox: openbox did not take the screen of display $DISPLAY" >&2
exit 1
