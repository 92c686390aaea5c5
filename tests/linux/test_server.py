"""What the two test page servers share: running in the background, started once it listens and
stopped by its pid file, and the download that both offer at /download.

page_server.py and hostile_server.py share this command line:
  SERVER PORT                  serve in the foreground
  SERVER PORT --start PIDFILE  serve in the background; return once it listens
  SERVER --stop PIDFILE        end a server started with --start
A server already listening on the port is left to serve the run.
"""
import os
import signal
import socket
import sys
import time


def listens(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1):
            return True
    except OSError:
        return False


def start(port, pidfile, serve):
    if listens(port):
        return 0
    child = os.fork()
    if child == 0:
        os.setsid()
        devnull = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(devnull, fd)
        serve(port)
        os._exit(0)
    with open(pidfile, "w") as out:
        out.write(str(child))
    for _ in range(200):
        if listens(port):
            return 0
        time.sleep(0.05)
    return 1


def stop(pidfile):
    try:
        with open(pidfile) as source:
            os.kill(int(source.read()), signal.SIGTERM)
        os.remove(pidfile)
    except (OSError, ValueError):
        pass
    return 0


def send_download(handler):
    """Answers with a small file that the browser would save: a page asked for a download."""
    body = b"\0" * 4096
    handler.send_response(200)
    handler.send_header("Content-Type", "application/octet-stream")
    handler.send_header("Content-Disposition", 'attachment; filename="download.bin"')
    handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    handler.wfile.write(body)


def main(serve):
    if sys.argv[1] == "--stop":
        return stop(sys.argv[2])
    port = int(sys.argv[1])
    if len(sys.argv) > 3 and sys.argv[2] == "--start":
        return start(port, sys.argv[3], serve)
    serve(port)
    return 0
