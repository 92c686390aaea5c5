#!/usr/bin/env python3
"""Checks the sample site that tools/launch.sh serves, on a free port of its own: each address that a
page window opens answers with a page naming its service and the setting for the real site, a
taken port is told in one line, and the site ends on the script's trap and on Ctrl-C.
Usage: sample_site_test.py PATH_TO_SAMPLE_SITE
"""
import html
import re
import signal
import socket
import subprocess
import sys
import unittest
import urllib.error
import urllib.request

SITE = sys.argv.pop(1)
SETTINGS = ("weatherSiteBase", "musicSiteBase", "appPlatformBase")

# The addresses that the catalog's browsers open, with the setting and the words their page must show.
PAGES = [
    ("/linyi/54938.htm", "weatherSiteBase", ("Weather forecast",)),
    ("/#", "musicSiteBase", ("Music radio",)),
    ("/app/enter?appid=240841", "appPlatformBase", ("Web TV", "appid=240841")),
    ("/app/enter?appid=129474", "appPlatformBase", ("Application platform", "appid=129474")),
    ("/app/enter?appid=253466", "appPlatformBase", ("Application platform", "appid=253466")),
    ("/app/enter?appid=116510", "appPlatformBase", ("Application platform", "appid=116510")),
    ("/app/enter?appid=102989", "appPlatformBase", ("Application platform", "appid=102989")),
    ("/app/enter?appid=210021", "appPlatformBase", ("Application platform", "appid=210021")),
]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def shown_text(page):
    """The page's words as a reader sees them: no markup, style or script."""
    words = re.sub(r"<style>.*?</style>|<script>.*?</script>|<[^>]*>", " ", page, flags=re.S)
    return " ".join(html.unescape(words).split())


def start_site(port):
    return subprocess.Popen([sys.executable, SITE, str(port)], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


class SampleSiteTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.port = free_port()
        cls.site = start_site(cls.port)
        if cls.site.stdout.readline().strip() != "ready":
            cls.site.kill()
            raise RuntimeError(f"the site did not start: {cls.site.stderr.read()}")

    @classmethod
    def tearDownClass(cls):
        if cls.site.poll() is None:
            cls.site.kill()
        cls.site.wait()
        cls.site.stdout.close()
        cls.site.stderr.close()

    def fetch(self, path):
        return urllib.request.urlopen(f"http://127.0.0.1:{self.port}{path}", timeout=10)

    def test_each_address_names_its_service_and_setting(self):
        for path, setting, words in PAGES:
            with self.subTest(path=path):
                with self.fetch(path) as answer:
                    self.assertEqual(answer.status, 200)
                    self.assertTrue(answer.headers["Content-Type"].startswith("text/html"))
                    page = answer.read().decode()
                self.assertTrue(page.startswith("<!DOCTYPE html>"))
                text = shown_text(page)
                for word in words:
                    self.assertIn(word, text)
                self.assertIn(f"tools/launch.sh -D{setting}=https://", text)
                self.assertEqual([name for name in SETTINGS if name in page], [setting])

    def test_other_addresses_are_not_found(self):
        for path in ("/favicon.ico", "/linyi/", "/app/other?appid=129474"):
            with self.subTest(path=path):
                with self.assertRaises(urllib.error.HTTPError) as caught:
                    self.fetch(path)
                self.assertEqual(caught.exception.code, 404)

    def test_a_taken_port_is_told_in_one_line(self):
        second = start_site(self.port)
        self.addCleanup(second.kill)
        output, errors = second.communicate(timeout=20)
        self.assertEqual(second.returncode, 1)
        self.assertEqual(output, "")
        self.assertEqual(len(errors.splitlines()), 1, errors)
        self.assertIn(f"Port {self.port} on 127.0.0.1 is taken", errors)


class SiteEndsTest(unittest.TestCase):
    def test_the_site_ends_on_the_trap_and_on_ctrl_c(self):
        # The script's trap sends SIGTERM; Ctrl-C in its terminal reaches the site as SIGINT and
        # should leave no traceback behind.
        for stop in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=stop.name):
                port = free_port()
                site = start_site(port)
                self.addCleanup(site.kill)  # a site that outlives its test would hold the port
                self.assertEqual(site.stdout.readline().strip(), "ready")
                site.send_signal(stop)
                _, errors = site.communicate(timeout=10)
                self.assertEqual(errors, "")
                with self.assertRaises(OSError):
                    socket.create_connection(("127.0.0.1", port), timeout=2).close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
