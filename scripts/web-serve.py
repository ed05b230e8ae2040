#!/usr/bin/env python3
"""Serves the browser build's site (build/web/site) over HTTP.

usage: web-serve.py [--host HOST] [--port PORT] [SITE_FOLDER]
The host is 127.0.0.1 unless given: 0.0.0.0 lets a phone on the same network open the game.
Port 0 takes a free port; the first line printed names the one taken.
Every answer says "no-cache", so a reload asks again and a new version's worker is found.
"""
import argparse
import functools
import http.server
import pathlib


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("site", nargs="?", default=str(pathlib.Path(__file__).resolve().parent.parent / "build/web/site"))
    options = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=options.site)
    with http.server.ThreadingHTTPServer((options.host, options.port), handler) as server:
        host, port = server.server_address[:2]
        print(f"serving {options.site} on http://{host}:{port}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
