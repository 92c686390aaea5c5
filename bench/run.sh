#!/usr/bin/env bash
# Builds the release configuration and measures Vesmira against Debian's `chromium --app=URL` on
# the same page (bench/page.html, as the weather page and the web-television page), served from
# 127.0.0.1, and against two reference programs built from bench/reference/ (the least a Qt window
# does to show MainWindow's picture and a label; a bare Xlib window), on an X server of its own;
# prints one Markdown table.
#   bench/run.sh [RUNS]     (RUNS: timed runs per figure, 10 by default)
# Times come from hyperfine; the first painted frame is found by polling the X screen for the
# window's settled pixels (bench/paint-wait.c); memory is VmRSS summed over the process and all
# its descendants, from /proc. Both programs run with --disable-gpu (Xvfb has no GPU).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-10}
port=47841

tools/setup.sh linux windows bench >&2
cmake --preset bench >/dev/null
cmake --build --preset bench --target vesmira >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 >/dev/null
cmake -S bench/reference -B build/bench-reference -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench-reference >/dev/null
program="$root/build/bench/qt/vesmira"
minimal_qt=("$root/build/bench-reference/minimal-qt-window" "$root/assets/pictures/MainBackgroundPicture.jpg")
bare_xlib=("$root/build/bench-reference/bare-xlib-window")
exe="$root/build/win32/win32/Vesmira.exe"

work=$(mktemp -d /tmp/vesmira-bench-XXXXXX)
xvfb_pid="" server_pid=""
cleanup() {
    [[ -f "$work/app.pid" ]] && kill -9 -- "-$(cat "$work/app.pid")" 2>/dev/null || true
    [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cc -O2 -o "$work/paint-wait" bench/paint-wait.c -lX11 -lXtst
paint_wait="$work/paint-wait"

# An X server of its own, and the page server on 127.0.0.1.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -br -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 number <"$work/display"
export DISPLAY=":$number"
# The page is the weather page and WebTvWindow's application page, whose address has no file
# extension (/app/enter?appid=...): the server answers such a name as HTML.
mkdir -p "$work/site/linyi" "$work/site/app"
cp bench/page.html "$work/site/linyi/54938.htm"
cp bench/page.html "$work/site/app/enter"
python3 - "$work/site" "$port" >/dev/null 2>&1 <<'SERVER' &
import functools, http.server, sys
class Pages(http.server.SimpleHTTPRequestHandler):
    extensions_map = {"": "text/html"}
handler = functools.partial(Pages, directory=sys.argv[1])
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler).serve_forever()
SERVER
server_pid=$!
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.05; done
page="http://127.0.0.1:$port/linyi/54938.htm"

# Both programs see an empty home, and the same engine switch.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu LANG=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
peer=(chromium --no-sandbox --user-data-dir="$work/profile" --disable-background-networking
      --disable-component-update --disable-sync --no-first-run --no-default-browser-check --disable-gpu
      --window-position=0,0 --window-size=640,471 "--app=$page")

rss_of_tree() {  # pid -> kilobytes
    python3 - "$1" <<'PY'
import os, sys
root = int(sys.argv[1]); parents = {}; rss = {}
for name in os.listdir("/proc"):
    if not name.isdigit(): continue
    try:
        stat = open(f"/proc/{name}/stat").read(); status = open(f"/proc/{name}/status").read()
    except OSError: continue
    parents[int(name)] = int(stat[stat.rfind(")") + 2:].split()[1])
    rss[int(name)] = next((int(l.split()[1]) for l in status.splitlines() if l.startswith("VmRSS:")), 0)
def under(pid):
    while pid > 1:
        if pid == root: return True
        pid = parents.get(pid, 0)
    return False
print(sum(v for pid, v in rss.items() if under(pid)))
PY
}
pixels_at() {  # x,y... -> x,y,rrggbb...
    for point in "$@"; do
        colour=$(import -window root -crop "1x1+${point%,*}+${point#*,}" -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p')
        printf '%s,%s ' "$point" "$colour"
    done
}
start_background() {  # command... ; its process group id goes to app.pid
    (setsid "$@" >/dev/null 2>&1 & echo $! >"$work/app.pid")
}
stop_background() {
    kill -9 -- "-$(cat "$work/app.pid")" 2>/dev/null || true
    while kill -0 "$(cat "$work/app.pid")" 2>/dev/null; do sleep 0.05; done
    rm -f "$work/app.pid"
}
fresh_profile() { rm -rf "$work/profile" "$HOME" && mkdir -p "$HOME"; }
median_ms() { python3 -c "import json,sys; print(round(json.load(open(sys.argv[1]))['results'][0]['median']*1000))" "$1"; }

# The settled pixels: MainWindow (at 50,50), the weather page in WeatherWindow (50,50, 640x471),
# the peer's app window (0,0), the reference windows (50,50, 400x286). Points where nothing
# changes once painted: no counter, no cursor.
main_points=(150,200 430,300 300,250)
weather_points=(370,285 250,350 500,250)
peer_points=(320,300 200,350 500,250)
apps_points=(150,60 150,263 320,150)
tv_frame_points=(150,60 700,60 450,623 52,300)
# WebTvWindow's page shows between its frame's edges (55..854, 84..619 on the screen); these
# points lie right of the page's text blocks, on its striped ground, clear of the minimize button.
tv_page_points=(700,200 760,400 820,580)
reference_points=(150,200 430,300 300,250)
xdotool mousemove 1279 1023
start_background "$program"
sleep 4
main_expected=$(pixels_at "${main_points[@]}")
xdotool mousemove 370 108 click 1 mousemove 1279 1023
sleep 5
weather_expected=$(pixels_at "${weather_points[@]}")
stop_background
# The modal opens: AppCollectionWindow (at 50,50, 280x219) from "应用游戏", and WebTvWindow's
# frame and title bar (50,50, 809x575) from "网络电视", its page left out: it comes later.
start_background "$program"
sleep 4
xdotool mousemove 141 108 click 1 mousemove 1279 1023
sleep 2
apps_expected=$(pixels_at "${apps_points[@]}")
stop_background
fresh_profile
start_background "$program"
sleep 4
xdotool mousemove 284 108 click 1 mousemove 1279 1023
sleep 5
tv_expected=$(pixels_at "${tv_frame_points[@]}")
tv_page_expected=$(pixels_at "${tv_page_points[@]}")
stop_background
fresh_profile
start_background "${peer[@]}"
sleep 8
peer_expected=$(pixels_at "${peer_points[@]}")
stop_background
start_background "${minimal_qt[@]}"
sleep 3
minimal_qt_expected=$(pixels_at "${reference_points[@]}")
stop_background
start_background "${bare_xlib[@]}"
sleep 1
bare_xlib_expected=$(pixels_at "${reference_points[@]}")
stop_background
all_expected="$main_expected $weather_expected $apps_expected $tv_expected $tv_page_expected $peer_expected"
all_expected+=" $minimal_qt_expected $bare_xlib_expected"
if [[ " $all_expected" =~ ,000000\  ]]; then
    echo "a settled pixel is black, as the empty screen is: $all_expected" >&2
    exit 1
fi
# Before its page, WebTvWindow's browser region shows grey, white or black; the page's ground is
# strongly coloured everywhere, so a grey point means the page never showed there.
for point in $tv_page_expected; do
    python3 -c "import sys; c = bytes.fromhex(sys.argv[1]); sys.exit(max(c) - min(c) < 48)" "${point##*,}" || {
        echo "WebTvWindow's page is not on the screen at $point" >&2
        exit 1
    }
done
echo "settled pixels: MainWindow $main_expected; weather page $weather_expected;" \
    "AppCollectionWindow $apps_expected; WebTvWindow's frame $tv_expected; WebTvWindow's page $tv_page_expected;" \
    "peer $peer_expected; minimal Qt window $minimal_qt_expected; bare Xlib window $bare_xlib_expected" >&2

# Cold start to the first painted frame.
settle="while read -r pid; do while kill -0 \$pid 2>/dev/null; do sleep 0.02; done; done <$work/killed 2>/dev/null; rm -rf $work/profile $HOME; mkdir -p $HOME"
timed() {  # name prepare command: hyperfine's runs of the command, each after prepare, to name.json
    hyperfine -N --runs "$runs" --warmup 1 --prepare "$2" --export-json "$work/$1.json" "$3" >&2
}
cold_start() {  # name expected-pixels program [argument...]
    local name=$1 expected=$2
    shift 2
    timed "$name" "bash -c '$settle'" "$paint_wait --pids $work/killed --run $* -- $expected"
}
cold_start start "$main_expected" "$program"
cold_start peer "$peer_expected" "${peer[@]}"
cold_start minimal-qt "$minimal_qt_expected" "${minimal_qt[@]}"
cold_start bare-xlib "$bare_xlib_expected" "${bare_xlib[@]}"

# Click on the weather button to the first painted frame of the page, in a fresh program each run.
cat >"$work/fresh.sh" <<SH
#!/usr/bin/env bash
[[ -f $work/app.pid ]] && { kill -9 -- "-\$(cat $work/app.pid)" 2>/dev/null; while kill -0 "\$(cat $work/app.pid)" 2>/dev/null; do sleep 0.02; done; }
rm -rf $HOME && mkdir -p $HOME
setsid $program >/dev/null 2>&1 &
echo \$! >$work/app.pid
$paint_wait -- $main_expected
sleep 1
SH
chmod +x "$work/fresh.sh"
timed click "$work/fresh.sh" "$paint_wait --click 370,108 -- $weather_expected"
# The same click once a page window has been open and closed: the engine is running already.
cat >"$work/warm.sh" <<SH
#!/usr/bin/env bash
$work/fresh.sh
$paint_wait --click 370,108 -- $weather_expected
xdotool mousemove 671 62 click 1 mousemove 1279 1023
sleep 1.5
# WeatherWindow must have gone, or the timed click would land on its page already shown.
seen=\$(import -window root -crop 1x1+370+285 -depth 8 txt:- | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p')
[[ "370,285,\$seen" != "${weather_expected%% *}" ]]
SH
chmod +x "$work/warm.sh"
timed again "$work/warm.sh" "$paint_wait --click 370,108 -- $weather_expected"
# The modal opens, which take no pause, in a fresh program each run: the engine is cold.
timed apps "$work/fresh.sh" "$paint_wait --click 141,108 -- $apps_expected"
timed tv "$work/fresh.sh" "$paint_wait --click 284,108 -- $tv_expected"
timed tv-page "$work/fresh.sh" "$paint_wait --click 284,108 -- $tv_page_expected"
stop_background

# Resident memory, settled: MainWindow alone, then with WeatherWindow open on the page; the peer
# with the page.
fresh_profile
start_background "$program"
# shellcheck disable=SC2086
"$paint_wait" -- $main_expected
sleep 3
memory_main=$(rss_of_tree "$(cat "$work/app.pid")")
# shellcheck disable=SC2086
"$paint_wait" --click 370,108 -- $weather_expected
xdotool mousemove 1279 1023
sleep 3
memory_page=$(rss_of_tree "$(cat "$work/app.pid")")
stop_background
fresh_profile
start_background "${peer[@]}"
# shellcheck disable=SC2086
"$paint_wait" -- $peer_expected
sleep 3
memory_peer=$(rss_of_tree "$(cat "$work/app.pid")")
stop_background
start_background "${minimal_qt[@]}"
# shellcheck disable=SC2086
"$paint_wait" -- $minimal_qt_expected
sleep 3
memory_minimal_qt=$(rss_of_tree "$(cat "$work/app.pid")")
stop_background
start_background "${bare_xlib[@]}"
# shellcheck disable=SC2086
"$paint_wait" -- $bare_xlib_expected
sleep 3
memory_bare_xlib=$(rss_of_tree "$(cat "$work/app.pid")")
stop_background

start_ms=$(median_ms "$work/start.json")
peer_ms=$(median_ms "$work/peer.json")
minimal_qt_ms=$(median_ms "$work/minimal-qt.json")
bare_xlib_ms=$(median_ms "$work/bare-xlib.json")
click_ms=$(median_ms "$work/click.json")
again_ms=$(median_ms "$work/again.json")
apps_ms=$(median_ms "$work/apps.json")
tv_ms=$(median_ms "$work/tv.json")
tv_page_ms=$(median_ms "$work/tv-page.json")
exe_bytes=$(stat -c %s "$exe")
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }
mb() { python3 -c "import sys; print(f'{int(sys.argv[1]) / 1024:.0f} MB')" "$1"; }

# Each row compares one Vesmira figure with one reference figure: chromium --app, or the minimal
# Qt window; the two reference programs' own figures come first.
cat <<TABLE
| measured ($(date -u +%Y-%m-%d), median of $runs runs where timed) | Vesmira | reference | Vesmira / reference |
|---|---|---|---|
| minimal Qt window (frameless, one JPEG, one CJK label): cold start to the first painted frame; resident memory | | ${minimal_qt_ms} ms; $(mb "$memory_minimal_qt") | |
| bare Xlib window (one colour on Expose): cold start to the first painted frame; resident memory | | ${bare_xlib_ms} ms; $(mb "$memory_bare_xlib") | |
| cold start to the first painted frame of MainWindow (reference: the minimal Qt window) | ${start_ms} ms | ${minimal_qt_ms} ms | $(ratio "$start_ms" "$minimal_qt_ms") |
| cold start to the first painted frame (reference: chromium --app, its app window with the page) | ${start_ms} ms | ${peer_ms} ms | $(ratio "$start_ms" "$peer_ms") |
| click on "天气预报" to the first painted frame of the page, engine cold (reference: chromium --app's start to first paint) | ${click_ms} ms | ${peer_ms} ms | $(ratio "$click_ms" "$peer_ms") |
| the same click again, the web engine already running (reference: chromium --app's start) | ${again_ms} ms | ${peer_ms} ms | $(ratio "$again_ms" "$peer_ms") |
| click on "网络电视" to the first painted frame of WebTvWindow's page (modal, engine cold; reference: chromium --app's start) | ${tv_page_ms} ms | ${peer_ms} ms | $(ratio "$tv_page_ms" "$peer_ms") |
| click on "网络电视" to WebTvWindow's first painted frame, its page to follow (modal, engine cold) | ${tv_ms} ms | | |
| click on "应用游戏" to AppCollectionWindow's first painted frame (modal, no page) | ${apps_ms} ms | | |
| resident memory, process and children: MainWindow alone (reference: the minimal Qt window) | $(mb "$memory_main") | $(mb "$memory_minimal_qt") | $(ratio "$memory_main" "$memory_minimal_qt") |
| resident memory, process and children: one page window on the page (reference: chromium --app on the page) | $(mb "$memory_page") | $(mb "$memory_peer") | $(ratio "$memory_page" "$memory_peer") |
| 32-bit Windows executable (MinSizeRel, mingw-w64 i686) | $((exe_bytes / 1024)) KiB | | |
TABLE
