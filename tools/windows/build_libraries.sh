#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libraries the Windows programs link, as static libraries for
# x86_64-w64-mingw32: SDL2 and libpng from Debian's source packages (with
# Debian's patches), GoogleTest from the sources Debian's libgtest-dev ships.
# The versions are those of the Linux build's own -dev packages, so both
# builds run the same library code. The result is kept outside the clone,
# in a folder named after the versions, and built only once:
#   tools/windows/build_libraries.sh      prints the folder (the prefix)
# The source packages come through apt-get with a deb-src twin of the
# machine's own sources list, kept in a lists folder of its own, so the
# machine's apt setup is not changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/toolchain.cmake
cache=${VELMORA_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora-win}
jobs=${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}

source_of() {  # source_of BINARY-PACKAGE: prints SOURCE=VERSION of the installed package
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}
sdl=$(source_of libsdl2-dev)
png=$(source_of libpng-dev)
gtest=$(dpkg-query -W -f='${Version}' googletest)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpversion)
key=$(printf '%s\n' "$sdl" "$png" "googletest=$gtest" "g++=$compiler" |
      cat - "$toolchain" "$0" | sha256sum | cut -c1-12)
name="sdl2-${sdl#*=}_png-${png#*=}_gtest-${gtest}_$key"
prefix=$cache/$name
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src"

# deb-src entries for the archives the machine's own lists name.
sources=$work/apt/sources.list
: >"$sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$sources"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >>"$work/apt/sources.list.d.sources"
done
mkdir -p "$work/apt/parts"
[ -f "$work/apt/sources.list.d.sources" ] && mv "$work/apt/sources.list.d.sources" "$work/apt/parts/src.sources"
apt_opts=(-o "Dir::Etc::sourcelist=$sources" -o "Dir::Etc::sourceparts=$work/apt/parts"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::archives=$work/apt/archives"
          -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
          -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
echo "Fetching the source packages $sdl and $png" >&2
apt-get "${apt_opts[@]}" -qq update >&2
if ! (cd "$work/src" && apt-get "${apt_opts[@]}" -qq source "$sdl" "$png" >&2); then
  echo "The archive no longer has the sources of the installed $sdl or $png:" \
       "upgrade libsdl2-dev and libpng-dev (apt-get install --only-upgrade) and try again" >&2
  exit 1
fi

configure_build_install() {  # configure_build_install SOURCE-DIR BUILD-DIR [cmake options...]
  local src=$1 dir=$2; shift 2
  cmake -S "$src" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DVELMORA_WIN_PREFIX="$prefix" "$@" >"$dir.log" 2>&1 ||
    { cat "$dir.log" >&2; exit 1; }
  cmake --build "$dir" -j "$jobs" >>"$dir.log" 2>&1 || { tail -50 "$dir.log" >&2; exit 1; }
  cmake --install "$dir" >>"$dir.log" 2>&1 || { tail -20 "$dir.log" >&2; exit 1; }
}

echo "Building SDL2, libpng and GoogleTest for Windows into $prefix" >&2
sdl_src=$(find "$work/src" -maxdepth 1 -type d -name 'libsdl2-*' | head -1)
png_src=$(find "$work/src" -maxdepth 1 -type d -name 'libpng1.6-*' | head -1)
configure_build_install "$sdl_src" "$work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
configure_build_install "$png_src" "$work/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF
configure_build_install /usr/src/googletest "$work/gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
