#!/usr/bin/env bash
# Sets up the web build: installs Debian's emscripten and the tools (scripts/web/packages-web.txt),
# fetches Debian's source packages of the libraries the desktop build links (same versions)
# and builds them as static WebAssembly libraries into a cache outside the clone, keyed by
# their versions, the compiler's version and the recipes (scripts/web/web-deps.sh), so a
# second run builds nothing. Writes <cache>/deps.cmake, which cmake/web/WebToolchain.cmake
# (the "web" preset) reads.
#
# The cache: $FRILLORA_WEB_CACHE, else ${XDG_CACHE_HOME:-$HOME/.cache}/frillora-web.
# Parallel compile jobs: $FRILLORA_WEB_JOBS (default: every core).
# Runs unattended (root without a terminal, as CI does); without root only the package
# install needs sudo, and only when something is missing.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
started=$SECONDS

# The desktop packages first: their -dev versions are the versions built here, and the web
# build generates its content with the native tools.
bash "$repo/scripts/setup.sh" "$repo/scripts/packages-play.txt"
bash "$repo/scripts/setup.sh" "$here/packages-web.txt"

cache=${FRILLORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frillora-web}
jobs=${FRILLORA_WEB_JOBS:-$(nproc)}
mkdir -p "$cache"
# Work trees of one user share the cache: one set-up at a time.
exec 9>"$cache/lock"
flock 9

# shellcheck source=scripts/web/web-deps.sh
source "$here/web-deps.sh"

# Debian's emscripten runs on Debian's python, whatever python3 comes first on PATH, and its
# JavaScript optimiser needs Debian's acorn, which a node from elsewhere does not look for.
export EMSDK_PYTHON=/usr/bin/python3
node_path=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export NODE_PATH=$node_path
Safe() { tr -c 'A-Za-z0-9.+_\n-' '_' <<<"$1"; }
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
emscripten_toolchain=$(dpkg -L emscripten | grep '/Platform/Emscripten.cmake$')
emscripten_root=$(dirname "$(dirname "$(dirname "$(dirname "$emscripten_toolchain")")")")

# --- A private Emscripten cache ---------------------------------------------------------
# Debian ships the system libraries prebuilt in a frozen cache. Ours links to them but
# leaves out what would pull in a port (the sysroot's SDL2 CMake package, sdl-config and
# sdl.pc all stand for -sUSE_SDL=2, which downloads SDL). The cache stays frozen, so a port
# or a missing system library fails at once instead of fetching or building anything.
emcache="$cache/emcache/$(Safe "$emscripten_version")"
MakeEmscriptenCache() {
  local debian=$emscripten_root/cache
  [ -f "$emcache/.made" ] && return
  rm -rf "$emcache"
  mkdir -p "$emcache/sysroot/lib/pkgconfig"
  ln -s "$debian/sysroot/include" "$emcache/sysroot/include"
  ln -s "$debian/sysroot/lib/wasm32-emscripten" "$emcache/sysroot/lib/wasm32-emscripten"
  for pc in "$debian"/sysroot/lib/pkgconfig/*.pc; do
    case "$(basename "$pc")" in sdl*) ;; *) ln -s "$pc" "$emcache/sysroot/lib/pkgconfig/" ;; esac
  done
  cp "$debian/sysroot_install.stamp" "$emcache/"
  touch "$emcache/.made"
}
MakeEmscriptenCache
export EM_CACHE=$emcache EM_FROZEN_CACHE=1

# Moves a freshly written file into place only when it says something new, so that builds
# configured with it (deps.cmake is a configure input) do not configure again for nothing.
ReplaceIfChanged() {
  if cmp -s "$1" "$2"; then rm -f "$1"; else mv "$1" "$2"; fi
}

# Compiler wrappers with that cache, for builds whose environment we do not set (the preset).
tools="$cache/bin"
mkdir -p "$tools"
for tool in emcc em++ emar emranlib em-config; do
  cat > "$tools/$tool.tmp" <<EOF
#!/bin/sh
# Written by scripts/web/setup-web-deps.sh: Debian's $tool with the web build's own cache.
export EM_CACHE='$emcache' EM_FROZEN_CACHE=1 EMSDK_PYTHON=/usr/bin/python3 NODE_PATH='$node_path'
exec /usr/bin/$tool "\$@"
EOF
  chmod +x "$tools/$tool.tmp"
  ReplaceIfChanged "$tools/$tool.tmp" "$tools/$tool"
done

# --- Which versions -----------------------------------------------------------------------
declare -A source_package wanted_version needs
names=()
for row in "${WEB_LIBRARIES[@]}"; do
  read -r name dev deps <<<"$row"
  names+=("$name")
  needs[$name]=${deps//,/ }
  [ "${needs[$name]}" = "-" ] && needs[$name]=""
  if ! info=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$dev" 2>/dev/null) || [ -z "$info" ]; then
    echo "setup-web-deps: $dev is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  fi
  read -r source_package[$name] wanted_version[$name] <<<"$info"
done

key_text="emscripten $emscripten_version"$'\n'"threads none"$'\n'
for name in "${names[@]}"; do key_text+="$name ${source_package[$name]} ${wanted_version[$name]}"$'\n'; done
key_text+="recipes $(sha256sum "$here/web-deps.sh" | cut -c1-16)"$'\n'
key="em$(Safe "$emscripten_version")-st-$(sha256sum <<<"$key_text" | cut -c1-12)"
prefix="$cache/prefix/$key"

WriteCmakeGlue() {
  cat > "$cache/deps.cmake.tmp" <<EOF
# Written by scripts/web/setup-web-deps.sh; read by cmake/web/WebToolchain.cmake.
set(FRILLORA_WEB_DEPS_KEY "$key")
set(FRILLORA_WEB_PREFIX "$prefix")
set(FRILLORA_WEB_EM_CACHE "$emcache")
set(FRILLORA_WEB_TOOLS "$tools")
set(FRILLORA_WEB_EMSCRIPTEN_TOOLCHAIN "$emscripten_toolchain")
set(FRILLORA_WEB_THREADS OFF)
EOF
  ReplaceIfChanged "$cache/deps.cmake.tmp" "$cache/deps.cmake"
}

# A port, had anything asked for one, would have left its folder in the cache.
CheckNoPorts() {
  local found
  found=$(find "$emcache" -maxdepth 1 \( -name 'ports*' -o -name '*.zip' -o -name '*.tar.gz' \) -print -quit)
  if [ -n "$found" ]; then
    echo "setup-web-deps: something asked Emscripten for a port ($found); the web build uses none" >&2
    exit 1
  fi
}

if [ -f "$prefix/.complete" ]; then
  WriteCmakeGlue
  echo "setup-web-deps: the web libraries are built ($prefix), nothing to do ($((SECONDS - started)) s)"
  exit 0
fi

# --- Debian's source packages ---------------------------------------------------------------
# apt with a private sources list (the deb-src twin of this machine's) and private lists and
# caches, so the machine's own apt state stays as it is. Fetching sources needs no root.
aptdir="$cache/apt"
mkdir -p "$aptdir/etc/sources.list.d" "$aptdir/lists/partial" "$aptdir/cache/archives/partial"
: > "$aptdir/etc/sources.list"
/usr/bin/python3 "$here/deb_src_sources.py" "$aptdir/etc/sources.list.d/frillora-deb-src.sources"
apt_options=(-o "Dir::Etc::SourceList=$aptdir/etc/sources.list" -o "Dir::Etc::SourceParts=$aptdir/etc/sources.list.d"
  -o "Dir::State::Lists=$aptdir/lists" -o "Dir::Cache=$aptdir/cache" -o Acquire::Languages=none -q)
# As root apt would hand the downloads to its _apt user, who cannot enter a private home.
[ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
echo "setup-web-deps: reading the source package lists"
apt-get "${apt_options[@]}" update >"$cache/apt-update.log" 2>&1 ||
  echo "setup-web-deps: apt-get update reported errors (see $cache/apt-update.log); going on with what it read"

# The exact version the desktop links if the archive still has it, else the newest Debian
# revision of the same upstream version (an archive keeps only the latest security update).
Upstream() { local v=${1#*:}; echo "${v%-*}"; }
ResolveSourceVersion() {
  local package=$1 wanted=$2 best="" v
  while read -r v; do
    [ "$v" = "$wanted" ] && { echo "$v"; return; }
    [ "$(Upstream "$v")" = "$(Upstream "$wanted")" ] || continue
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
  done < <(apt-cache "${apt_options[@]}" showsrc --only-source "$package" 2>/dev/null | awk '/^Version:/ {print $2}')
  [ -n "$best" ] && echo "$best"
}

# Only the downloads are kept (the .dsc and its tarballs); each build unpacks its own tree,
# so a build that writes into its sources never spoils the next.
declare -A source_version source_dsc
for name in "${names[@]}"; do
  package=${source_package[$name]}
  if ! version=$(ResolveSourceVersion "$package" "${wanted_version[$name]}"); then
    echo "setup-web-deps: the archive has no source of $package ${wanted_version[$name]} (nor of its upstream version)" >&2
    exit 1
  fi
  [ "$version" = "${wanted_version[$name]}" ] ||
    echo "setup-web-deps: $package ${wanted_version[$name]} is gone from the archive; using $version (same upstream version)"
  source_version[$name]=$version
  dir="$cache/sources/${package}_$(Safe "$version")"
  if [ ! -f "$dir/.fetched" ]; then
    echo "setup-web-deps: fetching $package $version"
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get "${apt_options[@]}" source --download-only "$package=$version") >"$dir.log" 2>&1 || {
      tail -20 "$dir.log" >&2
      echo "setup-web-deps: apt-get source $package=$version failed" >&2
      exit 1
    }
    touch "$dir/.fetched"
  fi
  source_dsc[$name]=$(find "$dir" -maxdepth 1 -name '*.dsc' | head -1)
done

# --- Building ------------------------------------------------------------------------------
# Two libraries at a time (the configure checks are one process each), each with half the jobs.
build_jobs=$((jobs / 2 > 0 ? jobs / 2 : 1))
logs="$cache/logs/$key"
mkdir -p "$prefix" "$logs"
export prefix build_jobs PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""

BuildLibrary() {
  local name=$1 build="$cache/build/$key/$1" begun=$SECONDS
  rm -rf "$build" "$build-src"
  mkdir -p "$cache/build/$key"
  # With Debian's patches, as the desktop's library was built; apt has checked the files
  # against the archive's signed index already.
  if ! dpkg-source --no-check -x "${source_dsc[$name]}" "$build-src" >"$logs/$name.log" 2>&1; then
    tail -30 "$logs/$name.log" >&2
    echo "setup-web-deps: unpacking ${source_dsc[$name]} failed" >&2
    return 1
  fi
  # A process of its own, so a failing step stops the recipe (errexit does not reach into
  # functions run as a condition).
  if ! bash -euo pipefail -c 'source "$0"; "Recipe_$1" "$2" "$3"
      /usr/bin/python3 "$(dirname "$0")/static_pkgconfig.py" "$prefix/lib/pkgconfig"' "$here/web-deps.sh" "$name" \
    "$build-src" "$build" >>"$logs/$name.log" 2>&1; then
    tail -30 "$logs/$name.log" >&2
    echo "setup-web-deps: building $name failed (whole log: $logs/$name.log)" >&2
    return 1
  fi
  rm -rf "$build" "$build-src"
  echo "$name ${source_package[$name]} ${source_version[$name]} $((SECONDS - begun)) s" > "$prefix/.built-$name"
  echo "setup-web-deps: built $name ${source_version[$name]} in $((SECONDS - begun)) s"
}

declare -A state pid_of
for name in "${names[@]}"; do
  if [ -f "$prefix/.built-$name" ]; then state[$name]=done; else state[$name]=waiting; fi
done
running=0
failed=0
while :; do
  if [ "$failed" -eq 0 ]; then
    for name in "${names[@]}"; do
      [ "${state[$name]}" = waiting ] && [ "$running" -lt 2 ] || continue
      ready=1
      for dep in ${needs[$name]}; do [ "${state[$dep]}" = done ] || ready=0; done
      [ "$ready" -eq 1 ] || continue
      echo "setup-web-deps: building $name ${source_version[$name]}"
      BuildLibrary "$name" &
      pid_of[$!]=$name
      state[$name]=running
      running=$((running + 1))
    done
  fi
  [ "$running" -gt 0 ] || break
  finished=""
  if wait -n -p finished; then state[${pid_of[$finished]}]=done; else failed=1; state[${pid_of[$finished]}]=failed; fi
  running=$((running - 1))
done
[ "$failed" -eq 0 ] || exit 1
for name in "${names[@]}"; do
  [ "${state[$name]}" = done ] || { echo "setup-web-deps: $name was never built (its needs failed)" >&2; exit 1; }
done
CheckNoPorts

{
  echo "# The web libraries of key $key, built by scripts/web/setup-web-deps.sh."
  printf '%s' "$key_text"
  echo "# built: name, Debian source package, its version, seconds"
  cat "$prefix"/.built-*
} > "$prefix/frillora-web-deps.txt"
touch "$prefix/.complete"
rm -rf "$cache/build/$key"
WriteCmakeGlue
echo "setup-web-deps: the web libraries are in $prefix ($((SECONDS - started)) s)"
