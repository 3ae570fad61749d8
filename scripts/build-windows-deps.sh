#!/usr/bin/env bash
# Cross-builds the libraries the Windows program needs and Debian does not ship for MinGW:
# wxWidgets (static, MSW), expat and libpng (which Debian's wxWidgets source leaves out) and
# GoogleTest (for the unit tests run under wine). zlib comes from libz-mingw-w64-dev.
#
# The result lives outside the clone, in ${KESTRO_CACHE_DIR:-/var/cache/kestro-config}/mingw-<key>,
# where the key covers the source versions, the configure lines and the toolchain file: a cold
# build takes about half an hour on two cores, a warm one nothing. Prints the prefix on stdout;
# progress and build logs go to stderr and to files beside the prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
cache=${KESTRO_CACHE_DIR:-/var/cache/kestro-config}
jobs=${KESTRO_JOBS:-$(nproc)}
host=x86_64-w64-mingw32

log() { echo "build-windows-deps: $*" >&2; }

# The optional libraries and classes the program does not use are left out to keep the cold
# build short. Accessibility stays on so that control names reach screen readers.
wx_configure=(--host="$host" --build=x86_64-pc-linux-gnu --with-msw --disable-shared
  --enable-accessibility --with-zlib=sys --with-expat=sys --with-libpng=sys
  --without-libjpeg --without-libtiff --without-liblzma --without-regex --without-opengl
  --disable-html --disable-htmlhelp --disable-stc --disable-richtext --disable-aui
  --disable-propgrid --disable-ribbon --disable-webview --disable-mediactrl
  --disable-webrequest --disable-sound --disable-precomp-headers)
expat_options=(-DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF
  -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF)
png_options=(-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF)
gtest_options=(-DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)

# A fresh Debian knows no source packages: add bookworm's beside its binary ones.
enable_source_packages() {
  local list=/etc/apt/sources.list.d/kestro-debian-src.sources
  log "adding Debian's source packages to apt ($list)"
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
    "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${sudo[@]}" tee "$list" >/dev/null
  "${sudo[@]}" apt-get update -qq >&2
}

# Fetches a Debian source package once into $cache/src/<name> and prints its directory.
fetch_source() {
  local package=$1 dir=$cache/src/$1
  if ! compgen -G "$dir/*.dsc" >/dev/null; then
    rm -rf "$dir" && mkdir -p "$dir"
    log "fetching the $package source package"
    if ! (cd "$dir" && apt-get source -qq "$package" >&2); then
      enable_source_packages
      (cd "$dir" && apt-get source -qq "$package" >&2)
    fi
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n 1
}
dsc_version() { sed -n 's/^Version: //p' "$cache"/src/"$1"/*.dsc | head -n 1; }

wx_src=$(fetch_source wxwidgets3.2)
expat_src=$(fetch_source expat)
png_src=$(fetch_source libpng1.6)
gtest_src=/usr/src/googletest
gtest_version=$(dpkg-query -W -f='${Version}' googletest)

key=$( {
  echo "wx $(dsc_version wxwidgets3.2) ${wx_configure[*]}"
  echo "expat $(dsc_version expat) ${expat_options[*]}"
  echo "png $(dsc_version libpng1.6) ${png_options[*]}"
  echo "gtest $gtest_version ${gtest_options[*]}"
  echo "compiler $($host-g++-posix -dumpfullversion)"
  cat "$toolchain"
} | sha256sum | cut -c1-12)
prefix=$cache/mingw-$key
if [[ -f $prefix/.complete ]]; then
  log "reusing $prefix"
  echo "$prefix"
  exit 0
fi

# Build into a partial prefix with a stamp per library, so an interrupted build resumes and a
# finished prefix is never half-written.
partial=$prefix.partial
work=$cache/build-$key
mkdir -p "$partial" "$work"
export KESTRO_MINGW_PREFIX=$partial
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

run_logged() {
  local name=$1
  shift
  if ! "$@" >>"$work/$name.log" 2>&1; then
    log "$name failed; the end of $work/$name.log:"
    tail -n 40 "$work/$name.log" >&2
    exit 1
  fi
}

cmake_library() {
  local name=$1 source=$2
  shift 2
  [[ -f $partial/.$name ]] && return
  log "building $name"
  rm -rf "${work:?}/$name" "$work/$name.log"
  run_logged "$name" cmake -S "$source" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$partial" "${launcher[@]}" "$@"
  run_logged "$name" nice -n 5 cmake --build "$work/$name" -j "$jobs"
  run_logged "$name" cmake --install "$work/$name"
  touch "$partial/.$name"
}

# Debian's expat patches test XML_DTD with #if, which needs the macro to carry a value.
sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' "$expat_src/expat/expat_config.h.cmake"
cmake_library expat "$expat_src/expat" "${expat_options[@]}"
cmake_library libpng "$png_src" "${png_options[@]}"
cmake_library gtest "$gtest_src" "${gtest_options[@]}"

if [[ ! -f $partial/.wx ]]; then
  log "building wxWidgets (about half an hour on two cores)"
  rm -rf "$work/wx" "$work/wx.log" && mkdir -p "$work/wx"
  compiler_launcher=
  if command -v ccache >/dev/null; then
    compiler_launcher="ccache "
  fi
  (
    cd "$work/wx"
    run_logged wx "$wx_src/configure" --prefix="$partial" "${wx_configure[@]}" \
      CC="${compiler_launcher}$host-gcc-posix" CXX="${compiler_launcher}$host-g++-posix" \
      CPPFLAGS="-I$partial/include" LDFLAGS="-L$partial/lib"
    run_logged wx nice -n 5 make -j "$jobs"
    run_logged wx make install
  )
  touch "$partial/.wx"
fi

touch "$partial/.complete"
rm -rf "$prefix" && mv "$partial" "$prefix"
# wx-config and the pkg-config files name the prefix they were installed to: the final one.
grep -rlI --fixed-strings "$partial" "$prefix" | xargs -r sed -i "s|$partial|$prefix|g"
find "$prefix" -type l | while read -r link; do
  target=$(readlink "$link")
  if [[ $target == "$partial"* ]]; then
    ln -sfn "$prefix${target#"$partial"}" "$link"
  fi
done
rm -rf "$work"
log "built $prefix"
echo "$prefix"
