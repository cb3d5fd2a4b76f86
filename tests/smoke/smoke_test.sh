#!/usr/bin/env bash
# Starts the real program under Xvfb (xcb platform), waits until its main
# window is up, closes it as a user would and expects a clean exit.
set -euo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u
  QT_QPA_PLATFORM=xcb "$1" &
  pid=$!
  if ! python3 "$2/close_window.py" "Zuruvaz Trumfelo 2023-07-18" 30; then
    echo "the main window did not appear"; kill $pid; exit 1
  fi
  for _ in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then wait $pid; status=$?; echo "exit status $status"; exit $status; fi
    sleep 0.1
  done
  echo "the program did not end after its window was closed"; kill $pid; exit 1
' smoke "$program" "$here"
