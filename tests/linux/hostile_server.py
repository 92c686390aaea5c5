#!/usr/bin/env python3
"""Serves pages that misbehave, on 127.0.0.1, for the tests of what a page window withstands.

The hostile test build points its page addresses here; the path and appid pick the behaviour:
  /linyi/54938.htm (weather)      a page that plays a tone from its load, and again on a click
  /app/enter?appid=240841 (TV)    a page that opens popups, starts downloads, asks alert, confirm,
                                  prompt and print, and objects to being left
  /app/enter?appid=129474 (QQ)    never answers: reads the request and holds the connection
  /app/enter?appid=253466 (funny) answers 500
  /app/enter?appid=116510 (recipes) resets the connection
  /app/enter?appid=102989 (offroad) redirects to itself, without end
  /app/enter?appid=210021 (zombie)  asks for a user name and password (401)
Anything else gets the popup page. The music base points at a port where nothing listens.

Given --page NAME, the server serves that one page at every address instead: one of PAGES, or
"password" (a 401 challenge), "endless-body" (a body that never ends) or "never-answers". A page
that asks for something starts cyan (#00ffff) and turns green (#00ff00) once its request has been
refused, red (#ff0000) where it was granted.
Usage: hostile_server.py PORT [--page NAME]
       hostile_server.py PORT --start PIDFILE  serve in the background; return once it listens
       hostile_server.py --stop PIDFILE
"""
import http.server
import signal
import socket
import struct
import sys
import threading

import test_server

TONE_PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>tone</title>
<style>html,body{margin:0;height:100%;background:#ff00ff}</style></head><body><script>
let audio = null;
function play() {
  if (audio) { audio.resume(); return; }
  audio = new AudioContext();
  const tone = audio.createOscillator(), level = audio.createGain();
  tone.frequency.value = 440; level.gain.value = 0.5;
  tone.connect(level); level.connect(audio.destination); tone.start();
}
play();
document.addEventListener('mousedown', play);
</script></body></html>
"""

POPUP_PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>popups</title>
<style>html,body{margin:0;height:100%;background:#00ffff}</style></head><body><script>
function everything() {
  for (let i = 0; i < 3; i++) window.open('/popup' + i, '_blank', 'width=300,height=200');
  const link = document.createElement('a');
  link.href = '/download'; link.download = 'download.bin'; document.body.appendChild(link); link.click();
  const frame = document.createElement('iframe'); frame.style.display = 'none'; frame.src = '/download';
  document.body.appendChild(frame);
  alert('alert'); confirm('confirm?'); prompt('prompt?', 'answer'); window.print();
}
window.addEventListener('beforeunload', (event) => { event.preventDefault(); event.returnValue = 'stay'; });
everything();
document.addEventListener('mousedown', everything);
</script></body></html>
"""


def asking_page(script, body=""):
    """A page that makes its request on load and again on each press, which lets a page do more."""
    return ("""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>asks</title>
<style>html,body{margin:0;height:100%%;background:#00ffff}a,input{display:block;width:100%%;height:100%%;
margin:0;padding:0;border:0;background:#00ffff}</style></head><body>%s<script>
function refused() { document.body.style.background = '#00ff00'; }
function granted() { document.body.style.background = '#ff0000'; }
function ask() { %s }
ask();
document.addEventListener('mousedown', ask);
</script></body></html>
""" % (body, script)).encode()


def link_page(address):
    """A link over the whole page, and a script that goes to the same address on a press."""
    return asking_page("if (event) location.href = '%s';" % address.replace("link", "script"),
                       '<a href="%s">&nbsp;</a>' % address).replace(b"function ask() {", b"function ask(event) {")


# The pages that --page picks, by name.
PAGES = {
    "custom-scheme-link": link_page("vesmira-test:link-from-the-page"),
    "mailto-link": link_page("mailto:link@example.com"),
    "print": asking_page("window.print(); refused();"),
    "colour-input": asking_page("", '<input type="color" value="#00ffff">'),
    "full-screen": asking_page("document.documentElement.requestFullscreen().then(granted, refused);"),
    "location": asking_page("navigator.geolocation.getCurrentPosition(granted, refused);"),
    "notifications": asking_page(
        "Notification.requestPermission().then((p) => p == 'granted' ? granted() : p == 'denied' && refused());"),
    "camera": asking_page("navigator.mediaDevices.getUserMedia({video: true}).then(granted, refused);"),
    "microphone": asking_page("navigator.mediaDevices.getUserMedia({audio: true}).then(granted, refused);"),
    "screen-capture": asking_page("navigator.mediaDevices.getDisplayMedia({video: true}).then(granted, refused);"),
    "endless-script": asking_page("while (true) {}"),
}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def send_page(self, status, body, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        page = self.server.page
        if page in PAGES:
            return self.send_page(200, PAGES[page])
        if page == "password":
            # A user name and password would be answered with a page of another colour.
            if self.headers.get("Authorization"):
                return self.send_page(200, b"<body style='margin:0;background:#ff0000'>")
            return self.send_page(401, b"<body style='margin:0;background:#00ff00'>",
                                  [("WWW-Authenticate", 'Basic realm="hostile"')])
        if page == "endless-body":
            return self.send_endless_body()
        if page == "never-answers":
            path = "appid=129474"
        if path.startswith("/linyi/"):
            return self.send_page(200, TONE_PAGE)
        if "appid=129474" in path:
            # Never answers; the connection stays open until the client gives up or the server ends.
            self.close_connection = True
            while not self.server.ending.wait(1):
                pass
            return None
        if "appid=253466" in path:
            return self.send_page(500, b"<h1>500</h1>")
        if "appid=116510" in path:
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
            return None
        if "appid=102989" in path:
            return self.send_page(302, b"", [("Location", path)])
        if "appid=210021" in path:
            return self.send_page(401, b"<h1>401</h1>", [("WWW-Authenticate", 'Basic realm="hostile"')])
        if path == "/download":
            test_server.send_download(self)
            return None
        return self.send_page(200, POPUP_PAGE)

    def send_endless_body(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        head = b"<!DOCTYPE html><html><body style='margin:0;background:#00ffff'>"
        line = b"<div>" + b"more " * 200 + b"</div>\n"
        try:
            self.wfile.write(b"%x\r\n%s\r\n" % (len(head), head))
            while not self.server.ending.wait(0.01):
                self.wfile.write(b"%x\r\n%s\r\n" % (len(line), line))
        except OSError:
            pass
        self.close_connection = True
        return None

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, page):
        super().__init__(("127.0.0.1", port), Handler)
        self.ending = threading.Event()
        self.page = page


def serve(port):
    server = Server(port, page_asked)

    def end(*_):
        server.ending.set()
        threading.Thread(target=server.shutdown).start()

    signal.signal(signal.SIGTERM, end)
    server.serve_forever()


page_asked = None
if __name__ == "__main__":
    if "--page" in sys.argv:
        at = sys.argv.index("--page")
        page_asked = sys.argv[at + 1]
        if page_asked not in PAGES and page_asked not in ("password", "endless-body", "never-answers"):
            sys.exit("no such page: " + page_asked)
        del sys.argv[at:at + 2]
    sys.exit(test_server.main(serve))
