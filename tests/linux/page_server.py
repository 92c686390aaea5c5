#!/usr/bin/env python3
"""Serves, for every path on 127.0.0.1, one page whose pixels tell their own coordinates.

A page pixel at (x, y) from the browser's top-left corner has red x % 256, green y % 256 and
blue (x // 256) * 16 + y // 256, so a pixel read from the screen says which page point it shows.
A click on the page starts a tone, asks for a new window and starts a download (of /download).
Usage: page_server.py PORT                  serve in the foreground
       page_server.py PORT --start PIDFILE  serve in the background; return once it listens
       page_server.py --stop PIDFILE        end a server started with --start
"""
import http.server
import sys

import test_server

PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>coordinates</title>
<style>html,body{margin:0;padding:0;overflow:hidden;background:#000}canvas{display:block}</style>
</head><body><canvas id="c"></canvas><script>
function draw() {
  const w = window.innerWidth, h = window.innerHeight, c = document.getElementById('c');
  c.width = w; c.height = h; c.style.width = w + 'px'; c.style.height = h + 'px';
  const ctx = c.getContext('2d'), img = ctx.createImageData(w, h), d = img.data;
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = (y * w + x) * 4;
    d[i] = x & 255; d[i + 1] = y & 255; d[i + 2] = ((x >> 8) << 4) | (y >> 8); d[i + 3] = 255;
  }
  ctx.putImageData(img, 0, 0);
}
draw(); window.addEventListener('resize', draw);
// A click asks for everything that a page may want beyond its own window: a sound that goes on
// until the page ends, a new window and a download.
document.addEventListener('click', () => {
  const audio = new AudioContext(), tone = audio.createOscillator(), level = audio.createGain();
  tone.frequency.value = 440; level.gain.value = 0.5;
  tone.connect(level); level.connect(audio.destination); tone.start();
  window.open('/popup', '_blank');
  const link = document.createElement('a');
  link.href = '/download'; link.download = 'download.bin'; document.body.appendChild(link); link.click();
});
</script></body></html>
"""


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/download":
            test_server.send_download(self)
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(PAGE)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, *args):
        pass


def serve(port):
    http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler).serve_forever()


if __name__ == "__main__":
    sys.exit(test_server.main(serve))
