#!/usr/bin/env bash
# Builds the libraries the browser build links, from Debian's source packages of this release,
# pinned to the versions below, into build/web/deps. Each library is built once: a stamp file names
# the version built, and a second run with the same version does nothing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Source package, version, and the folder its tarball unpacks to.
sources=(
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2 2.26.5+dfsg-1"
  "libsdl2-image 2.6.3+dfsg-1"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "libsdl2-mixer 2.6.2+dfsg-2"
  "openssl 3.0.17-1~deb12u2"
)

deps=$PWD/build/web/deps
prefix=$deps/prefix
mkdir -p "$deps/src" "$deps/build" "$prefix"
export NODE_PATH=/usr/share/nodejs
# The machine is shared: at most 8 compilers at once.
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))

# apt-get source needs a deb-src entry; it mirrors the machine's own Debian archive and release.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/solitaire-deb-src.sources
  [ -f "$list" ] && return
  local own=/etc/apt/sources.list.d/debian.sources
  if [ ! -f "$own" ]; then
    echo "web build: no $own to take the archive for the source packages from" >&2
    exit 1
  fi
  sed -e 's/^Types: deb$/Types: deb-src/' "$own" > "$list"
  apt-get update -qq
}

fetch() {
  local name=$1 version=$2
  local dir
  dir=$(find "$deps/src/$name" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1 || true)
  if [ -n "$dir" ] && [ -f "$deps/src/$name/.version" ] && [ "$(cat "$deps/src/$name/.version")" = "$version" ]; then
    echo "$dir"
    return
  fi
  ensure_deb_src
  rm -rf "$deps/src/$name"
  mkdir -p "$deps/src/$name"
  (cd "$deps/src/$name" && apt-get source -qq --download-only "$name=$version" >&2 &&
     dpkg-source --no-check -x ./*.dsc unpacked >&2)
  echo "$version" > "$deps/src/$name/.version"
  echo "$deps/src/$name/unpacked"
}

# emcmake configure + build + install of one CMake project.
cmake_build() {
  local name=$1 source=$2
  shift 2
  emcmake cmake -S "$source" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$deps/build/$name.log" 2>&1 ||
    { tail -30 "$deps/build/$name.log" >&2; exit 1; }
  cmake --build "$deps/build/$name" -j "$jobs" >> "$deps/build/$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >> "$deps/build/$name.log" 2>&1 ||
    { tail -30 "$deps/build/$name.log" >&2; exit 1; }
}

# OpenSSL configures with its own script: only libcrypto, in portable C, with no threads, no
# loadable modules and nothing that talks to the network or a terminal.
openssl_build() {
  local source=$1 build=$deps/build/openssl
  rm -rf "$build"
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  (cd "$build" && CC=emcc AR=emar RANLIB=emranlib "$source/Configure" linux-generic32 no-asm no-threads \
     no-shared no-dso no-engine no-module no-tests no-sock no-ui-console no-afalgeng no-async \
     no-secure-memory --prefix="$prefix" --libdir=lib &&
   make -j "$jobs" build_generated libcrypto.a) > "$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; exit 1; }
  rm -rf "$prefix/include/openssl"
  cp -r "$source/include/openssl" "$prefix/include/"
  cp "$build"/include/openssl/*.h "$prefix/include/openssl/"
  cp "$build/libcrypto.a" "$prefix/lib/"
}

options_of() {
  case $1 in
    freetype) echo "-DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON" ;;
    libsdl2) echo "-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF" ;;
    libsdl2-image) echo "-DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF" ;;
    libsdl2-ttf) echo "-DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF" ;;
    libsdl2-mixer) echo "-DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF" ;;
  esac
}

for entry in "${sources[@]}"; do
  read -r name version <<< "$entry"
  stamp=$prefix/.built-$name
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && continue
  echo "web build: building $name $version for the browser"
  source_dir=$(fetch "$name" "$version")
  if [ "$name" = openssl ]; then
    openssl_build "$source_dir"
  else
    # shellcheck disable=SC2046
    cmake_build "$name" "$source_dir" $(options_of "$name")
  fi
  echo "$version" > "$stamp"
done
