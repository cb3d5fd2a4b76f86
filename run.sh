#!/usr/bin/env bash
# Installs what is missing, builds Trumfelo and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
exec "$root/build/trumfelo" "$@"
