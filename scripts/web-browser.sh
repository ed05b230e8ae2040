#!/usr/bin/env bash
# The browser tests' tools: Debian's chromium (installed by setup.sh) and playwright-core from
# npm, pinned, in build/web/node. Fails loudly when either is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

version=1.66.1
node_dir=build/web/node
if [ ! -x /usr/bin/chromium ]; then
  echo "web tests: /usr/bin/chromium is missing (Debian's chromium package)" >&2
  exit 1
fi
if [ "$(cat "$node_dir/.playwright-core" 2>/dev/null)" != "$version" ]; then
  mkdir -p "$node_dir"
  [ -f "$node_dir/package.json" ] || echo '{"private": true}' > "$node_dir/package.json"
  (cd "$node_dir" && npm install --no-audit --no-fund --silent "playwright-core@$version")
  echo "$version" > "$node_dir/.playwright-core"
fi
