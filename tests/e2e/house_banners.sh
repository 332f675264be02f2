#!/usr/bin/env bash
# Serves a banner config and its pictures from a loopback HTTP server, runs
# the game headless against it, and checks what it kept in its data folder.
#   house_banners.sh POUTY SCENARIO
set -uo pipefail
pouty=$1 scenario=$2
work=$(mktemp -d)
server=""
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/site"
python3 - "$work/site" <<'PY'
import struct, sys, zlib
def png(w, h, rgb):
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))
    def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
for name, rgb in (("one", (217, 80, 63)), ("two", (90, 127, 168))):
    open(f"{sys.argv[1]}/{name}.png", "wb").write(png(64, 10, rgb))
PY
python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
class Quiet(http.server.ThreadingHTTPServer):
    pass
s = Quiet(("127.0.0.1", 0), handler)
open(sys.argv[2], "w").write(str(s.server_address[1]))
s.serve_forever()
' "$work/site" "$work/port" 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s $work/port ]] && break; sleep 0.05; done
port=$(cat "$work/port")
base="http://127.0.0.1:$port"
cat >"$work/site/config.json" <<JSON
{"version": 2, "banners": [
 {"id": 1, "pcUrl": "https://example.org/one", "pcBundle": "org.example.one", "banner": "$base/one.png"},
 {"id": 2, "pcUrl": "https://example.org/two", "pcBundle": "org.example.two", "banner": "$base/two.png"},
 {"id": 3, "pcUrl": "https://example.org/self", "pcBundle": "org.pouty.game", "banner": "$base/one.png"}]}
JSON
"$pouty" --headless --language EN --data-dir "$work/data" --config-dir "$work/config" \
  --set ntp_host= --set cloud_folder="$work/cloud" --set region_code=DE --set story_reading_speed=0 \
  --set ads_banner_config_url="$base/config.json" --set services_open_links=false \
  --scenario "$scenario" 2>"$work/err"
rc=$?
fail() { cat "$work/err" >&2; echo "house_banners: $*" >&2; exit 1; }
[[ $rc == 0 ]] || fail "exit $rc"
for f in bannersConfig.json banner1.banner banner2.banner banner3.banner; do
  [[ -f $work/data/$f ]] || fail "no $f in the data folder"
done
[[ ! -e $work/data/newBannersConfig.json ]] || fail "newBannersConfig.json was not moved into place"
cmp -s "$work/data/banner1.banner" "$work/site/one.png" || fail "banner1.banner is not the picture served"
grep -q '"version": 2' "$work/data/bannersConfig.json" || fail "bannersConfig.json is not the served config"
exit 0
