# Shared by the tests that run the real program. Each is given the build folder.
set -euo pipefail

build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
# What is still running is asked to end, and killed if it has not within five seconds, so that a stuck program
# cannot hold the test past its limit.
finish() {
    local jobs
    jobs=$(jobs -p)
    if [[ -n $jobs ]]; then
        kill $jobs 2>/dev/null || true
        for _ in {1..50}; do
            [[ -z $(jobs -rp) ]] && break
            sleep 0.1
        done
        kill -KILL $(jobs -rp) 2>/dev/null || true
        wait || true
    fi
    rm -rf "$work"
}
trap finish EXIT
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
