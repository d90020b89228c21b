#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly with Debian's emscripten, from
# Debian's own source packages: SDL2 (video, events, touch), SDL2_ttf over freetype (no
# harfbuzz, no compressed fonts), libpng over zlib, libzip, sqlite3 and fmt (compiled once here:
# its header-only form compiles its formatting code again in every file that logs);
# nlohmann-json and CLI11 are used in their header-only forms from Debian's -dev packages.
#
# Everything lands in a cache outside the work tree ($VELLMOOR_WEB_DEPS, default
# ~/.cache/vellmoor/web-deps): sources under src/, each library installed into a prefix named
# after the compile flags, with a stamp per library and version. A library whose stamp exists is
# not built again, so a second run (or a fresh clone on the same machine) does nothing.
# Prints the prefix on its last line; the `web` CMake preset reads it from the cache's "current"
# link.
#   scripts/build-web-deps.sh [-jN]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
[ $# -gt 0 ] && [[ "$1" == -j* ]] && jobs=${1#-j}

cache=${VELLMOOR_WEB_DEPS:-$HOME/.cache/vellmoor/web-deps}
flags="-O2"
packages=(emscripten dpkg-dev tcl cmake ninja-build nlohmann-json3-dev libcli11-dev node-acorn)
sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libzip sqlite3 fmtlib)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Source packages need deb-src lines for the suites the machine already installs from.
if ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Version'; then
  list=/etc/apt/sources.list.d/vellmoor-deb-src.sources
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$list" ] && continue
    sed -n 's/^Types: deb$/Types: deb-src/; /^Types:\|^URIs:\|^Suites:\|^Components:\|^Signed-By:\|^$/p' "$f"
    echo
  done | "${sudo_cmd[@]}" tee "$list" >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | "${sudo_cmd[@]}" tee -a /etc/apt/sources.list.d/vellmoor-deb-src.list >/dev/null || true
  fi
  "${sudo_cmd[@]}" apt-get update -qq
fi

# Debian's emscripten runs the machine's node, which finds Debian's acorn only through NODE_PATH.
NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/nodejs/acorn$')")
export NODE_PATH

key=$(printf '%s\n' "$flags" "$(emcc --version | head -1)" | sha1sum | cut -c1-12)
prefix=$cache/prefix-$key
mkdir -p "$cache/src" "$cache/build" "$prefix/include" "$prefix/lib" "$prefix/stamps"
ln -sfn "$prefix" "$cache/current"

# fetch PACKAGE: unpacks the newest source of PACKAGE that the mirrors serve (a security update's
# source can be missing there; then an older one's); prints its folder.
fetch() {
  local pkg=$1 version dir
  for version in $(apt-cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -ruV); do
    dir=$cache/src/$pkg-$(echo "${version#*:}" | sed 's/-[^-]*$//')
    [ -d "$dir" ] || (cd "$cache/src" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) || continue
    [ -d "$dir" ] && { echo "$dir"; return; }
  done
  echo "cannot fetch the source of $pkg" >&2
  return 1
}

# stamp NAME DIR: the stamp file of a library built from DIR (its version is the folder's name).
stamp() { echo "$prefix/stamps/$1-$(basename "$2").stamp"; }

cmake_lib() {  # cmake_lib NAME SOURCE_DIR TARGET... -- CMAKE_ARGS...
  local name=$1 src=$2; shift 2
  local targets=()
  while [ "$1" != "--" ]; do targets+=("$1"); shift; done
  shift
  local build=$cache/build/$name-$key
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >/dev/null
  cmake --build "$build" -j "$jobs" --target "${targets[@]}" >/dev/null
  echo "$build"
}

for pkg in "${sources[@]}"; do
  dir=$(fetch "$pkg")
  s=$(stamp "$pkg" "$dir")
  [ -f "$s" ] && continue
  echo "== $pkg ($(basename "$dir"))"
  case "$pkg" in
    zlib)
      # Only inflating and deflating; the gz* file functions are unused.
      obj=$cache/build/zlib-$key; mkdir -p "$obj"
      for f in adler32 crc32 deflate inflate inffast inftrees trees zutil compress uncompr; do
        emcc $flags -c "$dir/$f.c" -o "$obj/$f.o"
      done
      emar rcs "$prefix/lib/libz.a" "$obj"/*.o
      cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
      ;;
    libpng1.6)
      build=$(cmake_lib libpng "$dir" png_static -- -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
      cp "$build/libpng16.a" "$prefix/lib/libpng16.a"
      ln -sf libpng16.a "$prefix/lib/libpng.a"
      cp "$dir/png.h" "$dir/pngconf.h" "$build/pnglibconf.h" "$prefix/include/"
      ;;
    freetype)
      # Over the zlib above: without one it compiles a copy of its own into the library.
      build=$(cmake_lib freetype "$dir" freetype -- -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DBUILD_SHARED_LIBS=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
      cmake --install "$build" >/dev/null
      ;;
    libsdl2)
      # Video (WebGL), events, touch and timers; no audio, joysticks, haptics, sensors or threads.
      build=$(cmake_lib sdl2 "$dir" SDL2-static SDL2main -- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF \
        -DSDL_THREADS=OFF -DSDL_LOADSO=OFF -DSDL_FILE=OFF -DSDL_FILESYSTEM=OFF -DSDL_MISC=OFF -DSDL_LOCALE=OFF)
      cmake --install "$build" >/dev/null
      ;;
    libsdl2-ttf)
      # One source file: compiled here against our SDL2 and freetype.
      obj=$cache/build/sdl2-ttf-$key; mkdir -p "$obj"
      emcc $flags -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -c "$dir/SDL_ttf.c" -o "$obj/SDL_ttf.o"
      emar rcs "$prefix/lib/libSDL2_ttf.a" "$obj/SDL_ttf.o"
      cp "$dir/SDL_ttf.h" "$prefix/include/SDL2/"
      ;;
    libzip)
      # Its size checks run the probe under node, whose answer it misreads: the sizes are given.
      build=$(cmake_lib libzip "$dir" zip -- -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 \
        -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 -DBUILD_SHARED_LIBS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
        -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
        -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
      cp "$build/lib/libzip.a" "$prefix/lib/"
      cp "$dir/lib/zip.h" "$build/zipconf.h" "$prefix/include/"
      ;;
    sqlite3)
      # The amalgamation is generated by the source tree's own tools, built for this machine.
      amalgamation=$cache/build/sqlite3-amalgamation
      if [ ! -f "$amalgamation/sqlite3.c" ]; then
        mkdir -p "$amalgamation"
        (cd "$amalgamation" && "$dir/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
      fi
      # One thread, no extensions; without shared memory the journal is a rollback journal.
      emcc $flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_OMIT_DEPRECATED \
        -c "$amalgamation/sqlite3.c" -o "$amalgamation/sqlite3-$key.o"
      emar rcs "$prefix/lib/libsqlite3.a" "$amalgamation/sqlite3-$key.o"
      cp "$amalgamation/sqlite3.h" "$prefix/include/"
      ;;
    fmtlib)
      # The formatting code alone; the headers go with it, so that both are one version.
      obj=$cache/build/fmt-$key; mkdir -p "$obj"
      em++ $flags -std=c++20 -fexceptions -I"$dir/include" -c "$dir/src/format.cc" -o "$obj/format.o"
      emar rcs "$prefix/lib/libfmt.a" "$obj/format.o"
      rm -rf "$prefix/include/fmt"
      cp -r "$dir/include/fmt" "$prefix/include/fmt"
      ;;
  esac
  touch "$s"
done

# Header-only libraries, from the machine's -dev packages.
for d in nlohmann CLI; do
  [ -e "$prefix/include/$d" ] || cp -r "/usr/include/$d" "$prefix/include/$d"
done
echo "$prefix"
