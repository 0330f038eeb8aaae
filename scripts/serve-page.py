#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the browser edition's folder as docs/deploy.md tells a school's server to: the
right types (dumo.wasm as application/wasm, so that the browser compiles it while it
arrives), gzip for a browser that accepts it, and Cache-Control: no-cache (the browser
keeps the files and revalidates them: an unchanged file costs a 304 and no body).

Usage: serve-page.py FOLDER PORT [--no-compression]
Port 0 takes a free one; the first line on standard output is the address served."""

import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".json": "application/json",
}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".webmanifest", ".svg", ".json"}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    compression = True
    packed = {}  # path -> (modification time, size, gzip bytes)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # the tests and the benchmark serve many requests; nothing to say about each

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        extension = os.path.splitext(path)[1]
        if (not self.compression or extension not in COMPRESSED or not os.path.isfile(path)
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since and since == self.date_time_string(int(stat.st_mtime)):
            self.send_response(304)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        packed = self.packed.get(path)
        if not packed or packed[:2] != (stat.st_mtime, stat.st_size):
            with open(path, "rb") as f:
                packed = (stat.st_mtime, stat.st_size, gzip.compress(f.read(), 9, mtime=0))
            self.packed[path] = packed
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(packed[2])))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.end_headers()
        return _Body(packed[2])


class _Body:
    """What send_head returns for copyfile: the compressed bytes."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    PageHandler.compression = "--no-compression" not in sys.argv[3:]
    handler = lambda *a, **k: PageHandler(*a, directory=folder, **k)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://localhost:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
