#!/usr/bin/env bash
# The browser build played in headless Chromium on a phone-sized touch screen (tests/web/play.mjs):
# builds the page (tools/web.sh --build-only), serves it on a free local port, climbs the first
# route by touch, reloads, checks the progress was kept. Screenshots and the page's console go to
# build-web/test-shots/. Without emscripten or chromium it says so and skips.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
chromium="${CHROMIUM:-/usr/bin/chromium}"
if ! command -v em++ >/dev/null 2>&1 || [ ! -x "$chromium" ] || ! command -v npm >/dev/null 2>&1; then
    echo "web test: skipped (needs emscripten, chromium and npm: apt-get install emscripten chromium npm)"
    exit 0
fi

"$root/tools/web.sh" --build-only
cd "$root/tests/web"
if [ ! -d node_modules/playwright-core ]; then npm ci --no-audit --no-fund; fi

# The interpreter itself, not a wrapper script, so the process started below is the server.
python="$(python3 -c 'import sys; print(sys.executable)')"
port="$("$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"$python" -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null; then break; fi
    sleep 0.1
done
CHROMIUM="$chromium" node play.mjs "http://127.0.0.1:$port/" "$root/build-web/test-shots"
