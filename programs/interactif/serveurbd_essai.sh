# Sourced by the real-display checks: starts the simulated database server
# in $home/serveurbd on a port of its own (not $port), waits until it
# listens, and writes the web server's settings in $home/.config/quorvel to
# reach it. Sets pid_bd, port_bd and cle (the link key's path); fails the
# check when the server does not answer.
#   demarrer_serveurbd <serveurbd>
demarrer_serveurbd() {
  port_bd=$((20000 + RANDOM % 12000))
  while [ "$port_bd" = "$port" ]; do port_bd=$((20000 + RANDOM % 12000)); done
  mkdir -p "$home/serveurbd" "$home/.config/quorvel"
  "$1" --dossier "$home/serveurbd" --port "$port_bd" --udp 0 </dev/null >"$home/serveurbd.journal" 2>&1 &
  pid_bd=$!
  for _ in $(seq 1 600); do
    grep -q '^TCP ' "$home/serveurbd.journal" && break
    kill -0 "$pid_bd" 2>/dev/null || break
    sleep 0.2
  done
  grep -q '^TCP ' "$home/serveurbd.journal" || { echo "the simulated server does not answer"; cat "$home/serveurbd.journal"; exit 1; }
  cle="$(sed -n 's/^clé du lien : //p' "$home/serveurbd.journal")"
  cat >"$home/.config/quorvel/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>$port</PORT></PARAMETRESPUBLICATION>
<PARAMETRESSERVICENT><FICHIERCLELIEN>$cle</FICHIERCLELIEN></PARAMETRESSERVICENT></CONFIGURATION>
XML
}
