# Shared by the tests that run the real program. Each is given the build folder.
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Installs the game under a prefix of its own, where a test may change the pack.
cmake --install "$build" --prefix "$work/any prefix" >/dev/null
lumora="$work/any prefix/bin/lumora"
# Runs the game, with what the sanitizers need it to load first where they are built in: "${lumora_run[@]}" --help.
lumora_run=(env "LD_PRELOAD=${LUMORA_PRELOAD:-}" "$lumora")
pack="$work/any prefix/share/lumora/lumora.pack"
