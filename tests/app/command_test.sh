#!/usr/bin/env bash
# Whatever stops a launch gives one clear line and a failing exit status.
source "$(dirname "$0")/common.sh"
unset DISPLAY

refuses() {
    local reason=$1 status=0 said
    shift
    said=$(timeout 60 "${lumora_run[@]}" "$@" 2>&1) || status=$?
    [[ $status == 1 && $said == lumora:*$reason* && $said != *$'\n'* ]] || fail "lumora $*: status $status: $said"
}

[[ $("${lumora_run[@]}" --version) == "Lumora "[0-9]* ]] || fail --version
[[ $("${lumora_run[@]}" --help) == *--debug-keys* ]] || fail --help
grep -qF "Exec=\"$lumora\"" "$work/any prefix/share/applications/lumora.desktop" || fail "desktop entry"

refuses --bogus --bogus
refuses --data-dir --data-dir
refuses --language --language fr
for size in 540 0x960 540x960x2 99999x99999; do refuses --size --size $size; done
refuses Nowhere --scene Nowhere
SDL_VIDEODRIVER=x11 refuses "no display"

printf 'damage' | dd of="$pack" bs=1 seek=$(($(stat -c %s "$pack") / 2)) conv=notrunc status=none
refuses damaged
truncate --size 100 "$pack"
refuses damaged
rm "$pack"
refuses lumora.pack
