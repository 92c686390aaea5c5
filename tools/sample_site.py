#!/usr/bin/env python3
"""The sample site that tools/launch.sh serves on 127.0.0.1 when no site setting is given.

It answers the addresses that the page windows open with a page that names its service and the
build setting that points the window at the real site, so that a first run shows every window at
work. Its path tells which setting applies: /linyi/54938.htm is the weather site, / the music radio,
/app/enter?appid=N the application platform. Anything else is not found.
Usage: sample_site.py PORT   serve until ended; prints "ready" once it listens, or one line on
                             stderr and exits with 1 where it cannot listen (the port is taken)
"""
import errno
import html
import http.server
import signal
import sys
import urllib.parse

# Each window shows a different region of its page, at an offset fixed by its catalog entry; the
# smallest of them is about 540 x 365 (the application windows' width, MusicWindow's height). A
# tile of at most half of that each way lies whole inside any region, wherever it falls.
TILE_WIDTH = 268
TILE_HEIGHT = 180

WEB_TV_APPID = "240841"

MOTIFS = {
    "weather": '<circle cx="16" cy="16" r="8" fill="#ffc83d"/>'
               '<g stroke="#ffc83d" stroke-width="3" stroke-linecap="round">'
               '<path d="M16 2v4M16 26v4M2 16h4M26 16h4M6 6l3 3M23 23l3 3M6 26l3-3M23 9l3-3"/></g>'
               '<ellipse cx="28" cy="31" rx="13" ry="8" fill="#fff" stroke="#8aa9c8" stroke-width="2"/>',
    "music": '<g fill="#7b3fc4"><ellipse cx="11" cy="33" rx="7" ry="5"/><ellipse cx="31" cy="29" rx="7" ry="5"/>'
             '<path d="M16 33V8l21-5v26h-4V9l-13 3v21z"/></g>',
    "tv": '<path d="M14 4l8 8 8-8" stroke="#333" stroke-width="2.5" fill="none"/>'
          '<rect x="2" y="12" width="40" height="28" rx="4" fill="#e8642c"/>'
          '<rect x="7" y="16" width="30" height="20" rx="2" fill="#ffe3d3"/>',
    "apps": '<g fill="#2f9e55"><rect x="2" y="2" width="18" height="18" rx="4"/>'
            '<rect x="24" y="2" width="18" height="18" rx="4"/><rect x="2" y="24" width="18" height="18" rx="4"/>'
            '<rect x="24" y="24" width="18" height="18" rx="4" fill="#9ad4ad"/></g>',
}

COLOURS = {"weather": "#5b9bd5", "music": "#a579d9", "tv": "#f2a06e", "apps": "#6cc08a"}


def page_for(path):
    """The page's parts for a requested path, or None where the launcher asks for no such page."""
    address = urllib.parse.urlsplit(path)
    if address.path == "/linyi/54938.htm":
        return dict(kind="weather", setting="weatherSiteBase", title="天气预报", service="Weather forecast",
                    detail="Linyi, station 54938", site="weather site")
    if address.path == "/":
        return dict(kind="music", setting="musicSiteBase", title="音乐FM", service="Music radio",
                    detail="the radio's home page", site="music site")
    if address.path == "/app/enter":
        appid = urllib.parse.parse_qs(address.query).get("appid", [""])[0]
        if appid == WEB_TV_APPID:
            return dict(kind="tv", setting="appPlatformBase", title="网络电视", service="Web TV",
                        detail=f"application platform, appid={appid}", site="app platform")
        return dict(kind="apps", setting="appPlatformBase", title="应用平台", service="Application platform",
                    detail=f"appid={appid}", site="app platform")
    return None


def render(page):
    fields = {key: html.escape(value) for key, value in page.items()}
    return f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Sample page: {fields['service']}</title>
<style>
html,body{{margin:0;padding:0;overflow:hidden;background:{COLOURS[page['kind']]}}}
main{{display:grid;grid-auto-rows:{TILE_HEIGHT}px}}
.tile{{box-sizing:border-box;width:{TILE_WIDTH}px;height:{TILE_HEIGHT}px;padding:5px}}
.card{{box-sizing:border-box;height:100%;padding:9px 11px;border-radius:8px;background:#fdfdfd;
  font:12px/1.35 "Noto Sans CJK SC","DejaVu Sans",sans-serif;color:#222}}
.head{{display:flex;align-items:center;gap:10px}}
h1{{margin:0;font-size:20px;line-height:1.1}}
h2{{margin:0;font-size:14px;font-weight:normal;color:#444}}
.detail{{color:#666;margin:3px 0 5px}}
code{{font:bold 11.5px/1.35 "DejaVu Sans Mono","Noto Sans Mono CJK SC",monospace;color:#a02020}}
</style></head><body><main><div class="tile"><div class="card">
<div class="head"><svg width="44" height="44" viewBox="0 0 44 44">{MOTIFS[page['kind']]}</svg>
<div><h1>{fields['title']}</h1><h2>{fields['service']}</h2></div></div>
<div class="detail">{fields['detail']}</div>
<div><b>Sample page.</b> For the real {fields['site']}:</div>
<code>tools/launch.sh<br>-D{fields['setting']}=https://…</code>
</div></div></main>
<script>
// The tiles cover the whole browser, however large, so the window's region shows some whole.
function fill() {{
  const main = document.querySelector('main'), tile = main.firstElementChild;
  const across = Math.ceil(innerWidth / {TILE_WIDTH}), down = Math.ceil(innerHeight / {TILE_HEIGHT});
  main.style.gridTemplateColumns = `repeat(${{across}}, {TILE_WIDTH}px)`;
  while (main.children.length < across * down) main.appendChild(tile.cloneNode(true));
}}
fill(); addEventListener('resize', fill);
</script></body></html>
""".encode()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        page = page_for(self.path)
        if page is None:
            self.send_error(404, "The sample site has no page here")
            return
        body = render(page)
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass  # the launcher's terminal is no place for a line per request


class SampleSite(http.server.ThreadingHTTPServer):
    # A port that another server holds is taken, even where a Python release lets servers share it.
    allow_reuse_port = False


def main():
    # Ctrl-C in the launcher's terminal ends the site with it, quietly, as the script's trap does,
    # from before the site says it is ready.
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    port = int(sys.argv[1])
    try:
        server = SampleSite(("127.0.0.1", port), Handler)
    except OSError as error:
        reason = "is taken" if error.errno == errno.EADDRINUSE else f"cannot be used ({error.strerror})"
        print(f"Port {port} on 127.0.0.1 {reason}: the sample site needs it; stop what listens there, "
              "or give the site settings (see README.md)", file=sys.stderr)
        return 1
    print("ready", flush=True)
    server.serve_forever()
    return 0


if __name__ == "__main__":
    sys.exit(main())
