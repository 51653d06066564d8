# The libraries of the web build and how each is built; sourced by setup-web-deps.sh.
# A change to this file changes the cache key, so every library is built again with it.
#
# Each library is Debian's source package of the version the desktop build links: the
# version of the installed -dev package named here. All are static, single-threaded
# (no -pthread: a page then needs no cross-origin isolation) and built with emcmake (zlib
# with emconfigure and emmake).

# name  -dev package that gives the version  libraries it needs (built first)
WEB_LIBRARIES=(
  "zlib        zlib1g-dev          -"
  "libpng      libpng-dev          zlib"
  "freetype    libfreetype-dev     zlib"
  "harfbuzz    libharfbuzz-dev     freetype"
  "sdl2        libsdl2-dev         -"
  "sdl2_ttf    libsdl2-ttf-dev     sdl2,freetype,harfbuzz"
  "sdl2_mixer  libsdl2-mixer-dev   sdl2"
)

# The options every library is configured with; $prefix is where the libraries go and
# where they find each other (the Emscripten toolchain only searches below its root paths).
WebCmakeArgs() {
  echo -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
}

# WritePkgConfig NAME HEADER MACRO REQUIRES: a pkg-config file for a library whose build
# writes one only when it is shared (SDL_ttf, SDL_mixer); the version comes from its header.
WritePkgConfig() {
  local name=$1 header=$prefix/include/SDL2/$2 macro=$3 requires=$4 version
  version=$(awk -v m="$macro" '$1 == "#define" && ($2 == m "_MAJOR_VERSION" || $2 == m "_MINOR_VERSION" ||
    $2 == m "_PATCHLEVEL") { printf "%s%s", sep, $3; sep = "." }' "$header")
  cat > "$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for the web build, static
Version: $version
Requires: $requires
Libs: -L\${libdir} -l$name
Cflags: -I\${includedir}/SDL2
PC
}

# Recipe_<name> SOURCE_DIR BUILD_DIR: configures with emcmake, builds, installs into $prefix.
# Node's own fetch cannot load a local .wasm, so programs that configure checks run (the
# emulator above) are started without it.

Recipe_zlib() {
  # zlib's CMake file insists on a shared library and renames a header in the source tree;
  # its own configure script builds the static library alone (in its sources, which are
  # unpacked afresh for every build).
  cd "$1"
  emconfigure ./configure --static "--prefix=$prefix"
  emmake make -j "$build_jobs" libz.a
  emmake make install
}

Recipe_libpng() {
  # No hardware paths (none exist for wasm) and no tools: the library alone.
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
}

Recipe_freetype() {
  # The fonts are outlines read from plain files: zlib for compressed tables, nothing else
  # (no PNG colour glyphs, no WOFF2, no HarfBuzz-aided auto-hinting).
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
}

Recipe_harfbuzz() {
  # The shaper with its FreeType glue, which SDL_ttf shapes Thai and Japanese through.
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
}

Recipe_sdl2() {
  # Emscripten's own video, audio and events; no threads (SDL falls back to its generic,
  # thread-less stubs).
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
}

Recipe_sdl2_ttf() {
  # As Debian builds it: shaping through the system HarfBuzz, no bundled copies.
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
  WritePkgConfig SDL2_ttf SDL_ttf.h SDL_TTF "sdl2 freetype2 harfbuzz"
}

Recipe_sdl2_mixer() {
  # The game's sounds and music are WAV files (tools/contentgen writes 16-bit PCM), which
  # SDL_mixer reads itself: every other format and its decoder library stay out.
  emcmake cmake -S "$1" -B "$2" $(WebCmakeArgs) -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS= -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF
  cmake --build "$2" -j "$build_jobs"
  cmake --install "$2"
  WritePkgConfig SDL2_mixer SDL_mixer.h SDL_MIXER sdl2
}
