#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
if [ -x build/bin/solitaire ]; then
  exec build/bin/solitaire "$@"
fi
echo "The game program is not built yet; nothing to run."
