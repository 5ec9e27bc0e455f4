#!/bin/sh
# Builds SDL2, SDL2_image, SDL2_ttf, FreeType and GoogleTest as static MinGW
# libraries from Debian's own sources, once: the result lives in a cache
# folder keyed by the source versions, the compiler and this script, and a
# later run with the same key reuses it. Prints the prefix on stdout.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
cache="${BWK_MINGW_CACHE:-/var/cache/bwk-mingw}"
jobs="${BWK_JOBS:-2}"
SOURCES="libsdl2 libsdl2-image libsdl2-ttf freetype"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

add_deb_src() {
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    echo "Adding deb-src lines for the configured Debian suites" >&2
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file"
        echo
    done | $SUDO tee /etc/apt/sources.list.d/bwk-deb-src.sources >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
            | $SUDO tee /etc/apt/sources.list.d/bwk-deb-src.list >/dev/null
    fi
    $SUDO apt-get update -qq
}

source_names() {
    for package in $SOURCES; do
        apt-get source --print-uris -qq "$package" | awk '{print $2}' | grep '\.dsc$'
    done
}

add_deb_src
key_text="$(source_names)
$(x86_64-w64-mingw32-g++-posix --version | head -1)
$(cat "$0" "$toolchain" | sha256sum)
$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || true)"
key="$(printf '%s' "$key_text" | sha256sum | cut -c1-16)"
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

$SUDO mkdir -p "$cache"
# A failed run leaves its work folder, so the next run goes on where it
# stopped; the finished prefix appears only when everything is built.
work="$cache/.work-$key"
$SUDO mkdir -p "$work"
stage="$work/prefix"
echo "Building the MinGW dependencies into $prefix" >&2

cd "$work"
for package in $SOURCES; do
    [ -f "$work/$package.fetched" ] && continue
    apt-get source -qq "$package" >/dev/null 2>&1 || apt-get source -q "$package" >&2
    touch "$work/$package.fetched"
done
source_dir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

configure_build_install() {
    name="$1"; src="$2"; shift 2
    [ -f "$work/$name.done" ] && return
    echo "  $name" >&2
    rm -rf "$work/build-$name"
    BWK_MINGW_PREFIX="$stage" cmake -S "$src" -B "$work/build-$name" -G "Unix Makefiles" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$stage" -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 \
        || { cat "$work/$name.log" >&2; exit 1; }
    cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 \
        || { tail -50 "$work/$name.log" >&2; exit 1; }
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 \
        || { tail -50 "$work/$name.log" >&2; exit 1; }
    touch "$work/$name.done"
}

configure_build_install freetype "$(source_dir freetype)" \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
configure_build_install sdl2 "$(source_dir libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
image_src="$(source_dir libsdl2-image)"
# The stb backend needs neither libjpeg nor libpng, but the package file
# still asks for them unless told about the backend.
sed -i -e 's/^if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET/if(SDL2IMAGE_JPG AND NOT SDL2IMAGE_VENDORED AND NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET/' \
    -e 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT SDL2IMAGE_BACKEND_STB AND NOT TARGET/' \
    "$image_src/SDL2_imageConfig.cmake.in"
configure_build_install sdl2-image "$image_src" -DSDL2_DIR="$stage/lib/cmake/SDL2" \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
configure_build_install sdl2-ttf "$(source_dir libsdl2-ttf)" \
    -DSDL2_DIR="$stage/lib/cmake/SDL2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
configure_build_install googletest /usr/src/googletest -DBUILD_GMOCK=ON

touch "$stage/.complete"
rm -rf "$prefix"
mv "$stage" "$prefix"
rm -rf "$work"
echo "$prefix"
