#!/usr/bin/env bash
# The interactive program refuses what it cannot do, with the usage status 2:
# running as the service, and running without a display (its message then
# names the headless program).
#   verifier_refus.sh <interactif>
set -u
programme="$1"
sortie="$(mktemp)"
trap 'rm -f "$sortie"' EXIT
echec=0

env QT_QPA_PLATFORM=offscreen "$programme" -svc >"$sortie" 2>&1
code=$?
if [ "$code" -ne 2 ]; then echo "-svc: status $code instead of 2"; cat "$sortie"; echec=1; fi
grep -q "serveurhttp -svc" "$sortie" || { echo "-svc: the message does not name the service"; cat "$sortie"; echec=1; }

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programme" >"$sortie" 2>&1
code=$?
if [ "$code" -ne 2 ]; then echo "no display: status $code instead of 2"; cat "$sortie"; echec=1; fi
grep -q "Aucun affichage" "$sortie" || { echo "no display: no message"; cat "$sortie"; echec=1; }
grep -q "serveurhttp" "$sortie" || { echo "no display: the plain command is not named"; cat "$sortie"; echec=1; }

# An empty variable is no display either.
env DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM= "$programme" >"$sortie" 2>&1
code=$?
if [ "$code" -ne 2 ]; then echo "empty variables: status $code instead of 2"; cat "$sortie"; echec=1; fi
exit $echec
