# The web build's toolchain (the "web" preset): Debian's emscripten, with the static
# libraries that scripts/web/setup-web-deps.sh built from Debian's source packages.
# That script writes <cache>/deps.cmake, which says where they are; the cache is
# $FRILLORA_WEB_CACHE, else ${XDG_CACHE_HOME:-$HOME/.cache}/frillora-web, as in the script.

if(NOT "$ENV{FRILLORA_WEB_CACHE}" STREQUAL "")
  set(_frillora_web_cache "$ENV{FRILLORA_WEB_CACHE}")
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_frillora_web_cache "$ENV{XDG_CACHE_HOME}/frillora-web")
else()
  set(_frillora_web_cache "$ENV{HOME}/.cache/frillora-web")
endif()
if(NOT EXISTS "${_frillora_web_cache}/deps.cmake")
  message(FATAL_ERROR "The web libraries are not set up (no ${_frillora_web_cache}/deps.cmake): "
                      "run bash scripts/web/setup-web-deps.sh first.")
endif()
include("${_frillora_web_cache}/deps.cmake")

# Another set of libraries (a new key, after a change of versions or recipes) is looked up
# anew: pkg_check_modules keeps what it found as long as its arguments stay the same.
if(DEFINED CACHE{FRILLORA_WEB_DEPS_KEY_SEEN} AND NOT "$CACHE{FRILLORA_WEB_DEPS_KEY_SEEN}" STREQUAL "${FRILLORA_WEB_DEPS_KEY}")
  get_cmake_property(_frillora_web_cached CACHE_VARIABLES)
  foreach(_frillora_web_var IN LISTS _frillora_web_cached)
    if(_frillora_web_var MATCHES "^__pkg_config_checked_")
      unset(${_frillora_web_var} CACHE)
    endif()
  endforeach()
endif()
set(FRILLORA_WEB_DEPS_KEY_SEEN "${FRILLORA_WEB_DEPS_KEY}" CACHE INTERNAL "The web libraries this tree was configured with")

# Configure-time calls (em-config, the compiler checks) see the private Emscripten cache;
# the compilers are wrappers that set it for the build's own calls.
set(ENV{EM_CACHE} "${FRILLORA_WEB_EM_CACHE}")
set(ENV{EM_FROZEN_CACHE} 1)
set(ENV{EMSDK_PYTHON} /usr/bin/python3)
set(CMAKE_C_COMPILER "${FRILLORA_WEB_TOOLS}/emcc")
set(CMAKE_CXX_COMPILER "${FRILLORA_WEB_TOOLS}/em++")
set(CMAKE_AR "${FRILLORA_WEB_TOOLS}/emar" CACHE FILEPATH "Emscripten ar")
set(CMAKE_RANLIB "${FRILLORA_WEB_TOOLS}/emranlib" CACHE FILEPATH "Emscripten ranlib")
# Node's own fetch cannot load a local .wasm; programs run at build time go without it.
set(CMAKE_CROSSCOMPILING_EMULATOR "/usr/bin/node;--no-experimental-fetch" CACHE FILEPATH "Runs WebAssembly programs")

include("${FRILLORA_WEB_EMSCRIPTEN_TOOLCHAIN}")

# The toolchain searches only below its root paths: the libraries' prefix comes first.
list(PREPEND CMAKE_FIND_ROOT_PATH "${FRILLORA_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${FRILLORA_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
