#!/usr/bin/env bash
# The browser build: the libraries (once, scripts/web-deps.sh), the game compiled by emscripten
# into build/web/game, and the site in build/web/site (page, manifest, worker, icons, game).
# Needs the desktop build first: its baker's pictures and sounds are packed for the page.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

export NODE_PATH=/usr/share/nodejs
bash scripts/web-deps.sh

web=$PWD/build/web
# nlohmann-json alone, so /usr/include stays out of the browser compiler's include path.
json=$web/json
if [ ! -f "$json/nlohmann/json.hpp" ]; then
  mkdir -p "$json"
  cp -r /usr/include/nlohmann "$json/"
fi

if [ ! -f "$web/game/build.ninja" ]; then
  emcmake cmake -S . -B "$web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSOLITAIRE_WEB_DEPS="$web/deps/prefix" -DSOLITAIRE_WEB_JSON="$json" \
    -DSOLITAIRE_BAKED_DIR="$PWD/build/assets" > "$web/game-configure.log" 2>&1 ||
    { tail -30 "$web/game-configure.log" >&2; exit 1; }
fi
cmake --build "$web/game" -j "$(nproc)" --target solitaire

python3 scripts/web-site.py "$web/game/bin" "$PWD/build/assets" "$web/site"
