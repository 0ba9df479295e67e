#!/bin/bash
# Plays one game as a newcomer at every screen shape, language and frame rate that players have, twice each with a
# seed of its own, and fails naming every setting at which it did not finish.
# Usage: newcomer_matrix.sh AUTOPLAY GAME, where GAME is a level's number or a scene's name.
set -uo pipefail

autoplay=$1
game=$2
if [[ $game =~ ^[0-9]+$ ]]; then
    what=(--level "$game")
    first_seed=$((game * 100))
else
    what=(--scene "$game")
    first_seed=1500
fi
# A game takes well under a second here; one that runs for this long has hung.
limit_seconds=120

failed=0
played=0
seed=$first_seed
for size in 540x960 720x1600 1280x720 1080x2340; do
    for language in en zh; do
        for fps in 30 60; do
            for _ in 1 2; do
                seed=$((seed + 1))
                settings=(--size "$size" --language "$language" --fps "$fps" --seed "$seed")
                played=$((played + 1))
                if ! output=$(timeout "$limit_seconds" "$autoplay" "${what[@]}" --style newcomer "${settings[@]}" 2>&1); then
                    failed=$((failed + 1))
                    echo "FAILED at ${settings[*]}: $(grep -m 1 -e 'newcomer:' -e 'lumora-autoplay:' <<<"$output" ||
                        echo "no word within $limit_seconds s")"
                else
                    tail -n 2 <<<"$output" | head -n 1
                fi
            done
        done
    done
done
echo "$game: $((played - failed)) of $played games finished"
((failed == 0))
