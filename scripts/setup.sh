#!/usr/bin/env bash
# Installs what the build needs when it is missing, then configures and builds.
# Sourced by play.sh and test.sh; quick when nothing changed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  librsvg2-dev libcairo2-dev kdegames-card-data-kf5
  fonts-material-design-icons-iconfont fonts-dejavu-core
  clang libfuzzer-14-dev
  emscripten chromium dpkg-dev
)

as_root=()
if [ "$(id -u)" != 0 ]; then as_root=(sudo); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tools: node and npm (the machine's own, or Debian's), playwright-core from npm.
if ! command -v node > /dev/null || ! command -v npm > /dev/null; then
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends nodejs npm
fi

# WARNINGS_AS_ERRORS=ON in the environment (CI) makes every warning stop the build.
if [ -n "${WARNINGS_AS_ERRORS:-}" ]; then
  cmake --preset default -DWARNINGS_AS_ERRORS="$WARNINGS_AS_ERRORS" >/dev/null
elif [ ! -f build/build.ninja ]; then
  cmake --preset default
fi
cmake --build build -j "$(nproc)"

# The browser build and the browser that tests it; a missing piece stops the set-up here.
bash scripts/web-build.sh
bash scripts/web-browser.sh
