#!/usr/bin/env bash
# Fails when the player's gold (or the stakes the store keeps with it) is written anywhere but
# the wallet: every change must go through Wallet so that it is saturated, staged and committed
# with its keys. LoginResult reads its own field from the store on load and may write it there.
# Tests set the profile up as they need and are not looked at.
#   scripts/check-gold.sh [source root]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
[ -d "$root/src" ] || { echo "check-gold: no src folder in $root" >&2; exit 2; }

field='LoginResult::(gold|stakesOnTable)\b'
# An assignment or compound assignment, an increment, or a handle through which it could be written.
writes="$field[[:space:]]*([-+*/%&|^]|<<|>>)?=([^=]|$)|$field[[:space:]]*(\+\+|--)|(\+\+|--)[[:space:]]*$field|&[[:space:]]*$field|&[^=;(),]*=[[:space:]]*$field"

status=0
while IFS= read -r -d '' file; do
    case "${file#"$root"/}" in src/frame/Wallet.cpp | src/frame/LoginResult.cpp) continue ;; esac
    # Comments may speak of the gold; only code counts.
    if hits=$(sed -e 's://.*$::' "$file" | grep -nE "$writes"); then
        while IFS= read -r hit; do echo "check-gold: ${file#"$root"/}:$hit writes the gold outside the wallet" >&2; done <<< "$hits"
        status=1
    fi
done < <(find "$root/src" "$root/app" "$root/tools" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null)
exit $status
