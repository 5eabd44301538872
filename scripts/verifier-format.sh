#!/usr/bin/env bash
# The formatting of the changed lines: clang-format with the top-level
# .clang-format on the .cpp and .h lines changed since BASE (committed since
# it, staged or not; a file moved counts only its edited lines, a new
# untracked one all of them). Fails naming each line to reformat and the
# command that does it; the lines nobody touched stay as they are written.
#   bash scripts/verifier-format.sh [BASE]
# BASE defaults to the merge-base with origin/main, else HEAD~1. Outside a git
# work tree, or with no base, nothing has changed and the check passes.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: not a git work tree, nothing to check"
  exit 0
fi
base=${1:-}
if [ -z "$base" ]; then
  base=$(git merge-base origin/main HEAD 2>/dev/null || git rev-parse -q --verify HEAD~1 2>/dev/null || true)
fi
if [ -z "$base" ]; then
  echo "format: no base commit, nothing to check"
  exit 0
fi
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "format: $base is no commit" >&2
  exit 2
fi
formateur=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$formateur" ]; then
  echo "format: clang-format is not installed (scripts/installer-dependances.sh installs it)" >&2
  exit 2
fi

# "file<TAB>--lines=A:B ..." per changed file, from the zero-context diff.
declare -A lignes=()
fichier=""
while IFS= read -r l; do
  case "$l" in
    "+++ b/"*) fichier=${l#+++ b/} ;;
    "+++ "*) fichier="" ;;
    "@@ "*)
      [ -n "$fichier" ] || continue
      plage=${l#*+}
      plage=${plage%% *}
      debut=${plage%,*}
      n=1
      [ "$plage" != "$debut" ] && n=${plage#*,}
      # A pure deletion leaves no line of its own to format.
      [ "$n" -gt 0 ] || continue
      lignes[$fichier]+=" --lines=$debut:$((debut + n - 1))"
      ;;
  esac
done < <(git diff -U0 -M --no-color --no-ext-diff --diff-filter=AMR "$base" -- '*.cpp' '*.h')
while IFS= read -r f; do
  lignes[$f]=" --lines=1:$(($(wc -l < "$f") + 1))"
done < <(git ls-files --others --exclude-standard -- '*.cpp' '*.h')

if [ ${#lignes[@]} -eq 0 ]; then
  echo "format: no C++ line changed since $(git rev-parse --short "$base")"
  exit 0
fi
a_refaire=()
while IFS= read -r f; do
  [ -f "$f" ] || continue
  # shellcheck disable=SC2086 # one --lines option a word
  fautes=$("$formateur" --style=file --dry-run --Werror ${lignes[$f]} "$f" 2>&1 \
    | grep -E ':[0-9]+:[0-9]+: (error|warning): ' || true)
  [ -n "$fautes" ] || continue
  echo "$fautes" >&2
  a_refaire+=("$f")
done < <(printf '%s\n' "${!lignes[@]}" | sort)
if [ ${#a_refaire[@]} -gt 0 ]; then
  echo "format: ${#a_refaire[@]} file(s) with changed lines to reformat:" >&2
  for f in "${a_refaire[@]}"; do
    echo "  $formateur -i${lignes[$f]} $f" >&2
  done
  exit 1
fi
echo "format: the lines changed since $(git rev-parse --short "$base") in ${#lignes[@]} file(s) are formatted"
