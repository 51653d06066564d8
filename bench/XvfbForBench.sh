# Sourced by the whole-process benchmarks that run the game in a real window: a scratch
# folder ($work), an X server of its own on a random display, removed at exit, and the
# environment every run of the game shares. Expects `set -eu` from the caller.
work=$(mktemp -d)
display=":$((200 + RANDOM % 300))"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" > /dev/null 2>&1 && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online FRILLORA_PICTURES_DIR="$work/Pictures"
printf 'check scene Title\nquit\n' > "$work/first-frame.txt"
