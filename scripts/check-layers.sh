#!/usr/bin/env bash
# Fails when a source file includes a layer its library does not link by name, when a library
# links a layer none of its files includes, when the links go round in a circle, or when files
# of one folder include each other round a circle. The layers and their arrows are the ones
# CMakeLists.txt gives dade_layer(), so the graph there states every dependency, and states it
# exactly. The tests of the two layers that are tested alone (rules, engine) are held to the same
# arrows as the layer.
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

# Circles of files inside one folder that are known: each entry is a folder and the exact set of
# its classes round the circle (sorted). A circle that grows, shrinks or appears anywhere else
# still fails; a known one that is gone is named so its entry goes too.
known_circles=()  # none stands today: every folder's files include each other one way

# Every circle of includes between the files of one folder, one line each: "folder: A B C".
# A .h and its .cpp are one node (a class); an arrow runs from a class to each header of the
# same folder that either of its files includes.
folder_circles() {
    local folder="$1" name="${1##*/}" file node line target
    while IFS= read -r -d '' file; do
        node="${file##*/}"; node="${node%.*}"
        echo "$node $node"
        while IFS= read -r line; do
            target="${line#*\"$name/}"
            target="${target%%\"*}"
            target="${target%.h}"
            [ "$target" = "$node" ] || echo "$node $target"
        done < <(grep -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$name/[^\"/]+\.h\"" "$file" || true)
    done < <(find "$folder" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) -print0) |
    # Tarjan's strongly connected components; every one of more than one class is a circle.
    awk -v folder="$name" '
        function visit(v,   i, w, comp, n) {
            index_[v] = low[v] = counter++
            stack[++top] = v; onstack[v] = 1
            for (i = 1; i <= degree[v]; i++) {
                w = edge[v, i]
                if (!(w in index_)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
                else if (onstack[w] && index_[w] < low[v]) low[v] = index_[w]
            }
            if (low[v] != index_[v]) return
            n = 0; comp = ""
            do { w = stack[top--]; delete onstack[w]; members[++n] = w } while (w != v)
            if (n < 2) return
            sort_members(n)
            for (i = 1; i <= n; i++) comp = comp " " members[i]
            print folder ":" comp
        }
        function sort_members(n,   i, j, t) {
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && members[j - 1] > members[j]; j--) { t = members[j]; members[j] = members[j - 1]; members[j - 1] = t }
        }
        { nodes[$1] = 1; if ($1 != $2 && !seen[$1, $2]++) edge[$1, ++degree[$1]] = $2 }
        END { for (v in nodes) if (!(v in index_)) visit(v) }' | sort
}

check_circles() {
    local folder circle known status=0 allowed found=""
    for folder in "$root"/src/*/; do
        while IFS= read -r circle; do
            [ -n "$circle" ] || continue
            found+="$circle"$'\n'
            allowed=0
            for known in "${known_circles[@]}"; do [ "$circle" = "$known" ] && allowed=1; done
            if [ $allowed -eq 1 ]; then
                echo "check-layers: known circle, allowed for now: src/$circle" >&2
            else
                echo "check-layers: files include each other round a circle: src/$circle" >&2
                status=1
            fi
        done < <(folder_circles "${folder%/}")
    done
    for known in "${known_circles[@]}"; do
        grep -qxF -- "$known" <<< "$found" ||
            echo "check-layers: the known circle src/$known is gone: take it off the list" >&2
    done
    return $status
}

# A link no file of the layer uses is a dependency the graph claims but the code does not have.
check_links() {
    local layer="$1" dep
    [ -d "$root/src/$layer" ] || return 0
    local status=0
    for dep in ${links[$layer]}; do
        grep -rqE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$dep/" "$root/src/$layer" --include='*.h' --include='*.cpp' || {
            echo "check-layers: dade_$layer links dade_$dep, but no file in src/$layer includes \"$dep/...\"" >&2
            status=1
        }
    done
    return $status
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
for layer in "${!links[@]}"; do
    check_links "$layer" || status=1
done
check_circles || status=1
for layer in rules engine; do
    check_folder "$root/tests/$layer" "$layer" || status=1
done
[ $status -eq 0 ] && echo "check-layers: every include runs down, every link is used, no circle in a folder (${#links[@]} layers)"
exit $status
