#!/usr/bin/env bash
# Fails when a source file includes a layer its library does not link by name, or when the links
# go round in a circle. The layers and their arrows are the ones CMakeLists.txt gives
# dade_layer(), so the graph there states every dependency. The tests of the two layers that are
# tested alone (rules, engine) are held to the same arrows as the layer.
#   scripts/check-layers.sh [source root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cmake_file="$root/CMakeLists.txt"
[ -f "$cmake_file" ] || { echo "check-layers: no CMakeLists.txt in $root" >&2; exit 2; }

declare -A links=()
# Each dade_layer(...) call, joined onto one line even when it runs over several.
while read -r call; do
    set -- $call
    name="$1"; shift
    deps=""
    for word in "$@"; do
        case "$word" in dade_*) deps+=" ${word#dade_}" ;; esac
    done
    links[$name]="$deps"
done < <(tr '\n' ' ' < "$cmake_file" | grep -o 'dade_layer([^)]*)' | sed -e 's/^dade_layer(//' -e 's/)$//' |
         grep -v '^name ')

# Everything a layer may include: itself and the closure of what it links.
visible() {
    local todo="$1" seen=" " layer
    while [ -n "${todo// /}" ]; do
        set -- $todo
        layer="$1"; shift; todo="$*"
        case "$seen" in *" $layer "*) continue ;; esac
        seen+="$layer "
        todo+=" ${links[$layer]:-}"
    done
    echo "$seen"
}

check_folder() {
    local folder="$1" layer="$2" allowed file line target status=0
    [ -d "$folder" ] || return 0
    allowed=" $layer ${links[$layer]:-} "
    while IFS= read -r -d '' file; do
        while IFS= read -r line; do
            target="${line#*\"}"
            target="${target%%/*}"
            # Only the game's own folders are layers; anything else is a library's header.
            [ -n "${links[$target]+x}" ] || continue
            case "$allowed" in *" $target "*) ;; *)
                echo "check-layers: ${file#"$root"/} includes \"$target/...\": dade_$layer does not link dade_$target" >&2
                status=1 ;;
            esac
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/' "$file" || true)
    done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
    return $status
}

status=0
for layer in "${!links[@]}"; do
    # A layer below must never reach back up to this one.
    for dep in ${links[$layer]}; do
        case "$(visible "$dep")" in *" $layer "*)
            echo "check-layers: dade_$layer and dade_$dep link each other, directly or round a circle" >&2
            status=1 ;;
        esac
    done
done
for layer in "${!links[@]}"; do
    check_folder "$root/src/$layer" "$layer" || status=1
done
for layer in rules engine; do
    check_folder "$root/tests/$layer" "$layer" || status=1
done
[ $status -eq 0 ] && echo "check-layers: every include runs down (${#links[@]} layers)"
exit $status
