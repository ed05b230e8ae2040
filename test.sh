#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# The fuzz targets, built by clang on their own (see tests/fuzz).
[ -f build/fuzz/build.ninja ] || cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 900
# A few seconds of each fuzz target, from its corpus.
ctest --test-dir build/fuzz --output-on-failure -j "$(nproc)" --timeout 120
