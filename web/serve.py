#!/usr/bin/env python3
"""Serves the browser build's site on 127.0.0.1: the right content types (application/wasm for the
program, so browsers compile it while it downloads) and gzip for whatever compresses, as a phone
would get it from a real host. Compressed copies are kept in memory, made once per file version.

    web/serve.py [--root build/web/site] [--port 8080]
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".data": "application/octet-stream",
    ".json": "application/json",
}
# Scene bundles are zips of PNGs and gain nothing from gzip.
COMPRESSED = {".wasm", ".js", ".html", ".webmanifest", ".svg", ".data", ".json"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES, "": "application/octet-stream"}
    cache = {}

    def end_headers(self):
        # Every request asks again, so a rebuilt page is seen at once (the service worker caches).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        if (os.path.isfile(path) and ext in COMPRESSED
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            stat = os.stat(path)
            key = (path, stat.st_mtime_ns, stat.st_size)
            body = self.cache.get(key)
            if body is None:
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), 6)
                self.cache[key] = body
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return _Body(body)
        return super().send_head()

    def log_message(self, format, *args):
        if os.environ.get("VELLMOOR_SERVE_QUIET") != "1":
            super().log_message(format, *args)


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A page reloaded or closed mid-download drops its connections: nothing went wrong here.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.join(here, "..", "build", "web", "site"))
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.root, "vellmoor.wasm")):
        sys.exit(f"no site in {args.root}: build it with ./run.sh --web --build-only")
    handler = functools.partial(Handler, directory=os.path.abspath(args.root))
    server = Server(("127.0.0.1", args.port), handler)
    print(f"Vellmoor is served on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
