# Sourced by the scripts that load our bench server beside nginx: pinning
# (CPUS_SERVEUR, CPUS_WRK), a work folder removed on exit with every process
# listed in PIDS, the 1 KiB and 100 KiB files of compressible HTML, nginx (one
# worker) on a free port (PORT_NGINX, PID_NGINX), and attendre URL.
# Needs NGINX set. GZIP_STATIQUE=1 serves the 100 KiB file's gzip answer from
# a file compressed ahead (gzip_static).
EPINGLER_SERVEUR=()
EPINGLER_WRK=()
[ -n "${CPUS_SERVEUR:-}" ] && EPINGLER_SERVEUR=(taskset -c "$CPUS_SERVEUR")
[ -n "${CPUS_WRK:-}" ] && EPINGLER_WRK=(taskset -c "$CPUS_WRK")

TRAVAIL=$(mktemp -d)
chmod 755 "$TRAVAIL"  # nginx workers may run as another user
PIDS=()
nettoyer() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null || true; done
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT

port_libre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

mkdir -p "$TRAVAIL/www" "$TRAVAIL/nginx/logs"
python3 - "$TRAVAIL/www" <<'EOF'
import sys
d = sys.argv[1]
def page(n):
    s, i = "", 0
    while len(s) < n:
        s += "<p class=\"ligne\">Eleve %05d : moyenne %d,%d sur 20</p>\n" % (i, i % 20, i % 10)
        i += 1
    return s[:n]
open(d + "/petit.html", "w").write(page(1024))
open(d + "/grand.html", "w").write(page(100 * 1024))
EOF
# GZIP_STATIQUE=1: nginx answers the gzip case with a file compressed ahead
# (gzip_static, at gzip's default level), as our server keeps its compressed
# bodies, in place of compressing each answer.
GZIP_NGINX=""
if [ "${GZIP_STATIQUE:-0}" = 1 ]; then
  gzip -6 -n -k "$TRAVAIL/www/grand.html"
  GZIP_NGINX="gzip_static on;"
fi

PORT_NGINX=$(port_libre)
cat > "$TRAVAIL/nginx/nginx.conf" <<EOF
worker_processes 1;
daemon off;
pid $TRAVAIL/nginx/nginx.pid;
error_log $TRAVAIL/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  include /etc/nginx/mime.types;
  client_body_temp_path $TRAVAIL/nginx/body;
  proxy_temp_path $TRAVAIL/nginx/proxy;
  fastcgi_temp_path $TRAVAIL/nginx/fastcgi;
  uwsgi_temp_path $TRAVAIL/nginx/uwsgi;
  scgi_temp_path $TRAVAIL/nginx/scgi;
  keepalive_requests 1000000;
  gzip on;
  gzip_min_length 1024;
  gzip_types text/plain text/css application/javascript;
  $GZIP_NGINX
  server {
    listen 127.0.0.1:$PORT_NGINX;
    root $TRAVAIL/www;
    location = /dynamique { default_type text/plain; return 200 "bonjour \$arg_nom\n"; }
  }
}
EOF
"${EPINGLER_SERVEUR[@]}" "$NGINX" -p "$TRAVAIL/nginx" -c "$TRAVAIL/nginx/nginx.conf" &
PID_NGINX=$!
PIDS+=("$PID_NGINX")

attendre() {  # url: up to 10 s
  for _ in $(seq 100); do
    curl -s -o /dev/null --max-time 1 "$1" && return 0
    sleep 0.1
  done
  echo "server not answering: $1" >&2
  exit 1
}
