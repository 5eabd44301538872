#!/usr/bin/env bash
# The format check of the changed lines on a scratch repository: with no base
# it checks nothing; an edited line left unformatted fails, naming its file
# and line, while the unformatted line nobody touched does not; the same
# edit formatted passes; a new untracked file is checked whole.
#   bash verifier.sh SOURCE_TREE SCRATCH_FOLDER
set -euo pipefail
source=$1
essai=$2
command -v git >/dev/null && command -v clang-format >/dev/null || exit 77
rm -rf "$essai"
mkdir -p "$essai/scripts"
cp "$source/.clang-format" "$essai/"
cp "$source/scripts/verifier-format.sh" "$essai/scripts/"
cd "$essai"
git init -q -b main .
git config user.email essai@example.invalid
git config user.name essai
printf 'int  Ancienne( int a ) { return a; }\n\nint Nouvelle(int a) { return a; }\n' > Lignes.cpp
git add -A
git commit -q -m base

echoue() { echo "format check: $*"; exit 1; }
sortie=$(bash scripts/verifier-format.sh 2>&1) || echoue "failed with no base: $sortie"
grep -q "no base commit" <<<"$sortie" || echoue "did not say it had no base: $sortie"

git commit -q --allow-empty -m suivant
base=$(git rev-parse HEAD)
printf 'int  Ancienne( int a ) { return a; }\n\nint Nouvelle(int a) { return  a+1; }\n' > Lignes.cpp
if sortie=$(bash scripts/verifier-format.sh "$base" 2>&1); then
  echoue "passed on an unformatted changed line: $sortie"
fi
grep -q "Lignes.cpp:3:" <<<"$sortie" || echoue "did not name the changed line: $sortie"
grep -q "Lignes.cpp:1:" <<<"$sortie" && echoue "named a line nobody changed: $sortie"
grep -q -- "--lines=3:3 Lignes.cpp" <<<"$sortie" || echoue "did not give the command that reformats it: $sortie"

printf 'int  Ancienne( int a ) { return a; }\n\nint Nouvelle(int a) { return a + 1; }\n' > Lignes.cpp
sortie=$(bash scripts/verifier-format.sh "$base" 2>&1) || echoue "failed on a formatted changed line: $sortie"

printf 'int  Neuve( ) {return 0;}\n' > Neuve.h
if sortie=$(bash scripts/verifier-format.sh "$base" 2>&1); then
  echoue "passed on an unformatted new file: $sortie"
fi
grep -q "Neuve.h:1:" <<<"$sortie" || echoue "did not name the new file: $sortie"
echo "format check: no base passes; a bad changed line or new file fails, a good one passes"
