#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the game: in a window, or with "web" served to a
# browser on http://127.0.0.1:8080/ ("web --host 0.0.0.0" lets a phone on the same network in).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
if [ "${1:-}" = web ]; then
  shift
  exec python3 scripts/web-serve.py "$@" build/web/site
fi
if [ -x build/bin/solitaire ]; then
  exec build/bin/solitaire "$@"
fi
echo "The game program is not built yet; nothing to run."
