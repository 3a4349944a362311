#!/usr/bin/env python3
"""Serves the built web page (build/web/site) over HTTP.

Usage: serve.py DIR [--host ADDR] [--port N] [--quiet]
127.0.0.1 by default; --host 0.0.0.0 lets a phone on the same network open it.
Port 0 picks a free port; the first line printed is the page's address.

A file with a precompressed copy beside it (NAME.br, NAME.gz) is sent as that
copy when the browser accepts its encoding (brotli first). A request with a
version (name?v=...) may be kept by the browser for good: a new build has a new
version. Everything else is sent with Cache-Control: no-cache.
"""
import argparse
import functools
import http.server
import os
import socket
import sys
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile wasm while it downloads only when it comes as application/wasm.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }
    quiet = False
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def accepted(self):
        """The encodings the request accepts (q=0 refuses one)."""
        out = set()
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, params = part.strip().partition(";")
            if params.replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
                out.add(name.strip().lower())
        return out

    def send_head(self):
        path = self.translate_path(self.path)
        self.versioned = "v=" in urllib.parse.urlsplit(self.path).query
        self.encoding = None
        if os.path.isfile(path):
            accepted = self.accepted()
            for name, suffix in self.encodings:
                if name in accepted and os.path.isfile(path + suffix):
                    return self.send_encoded(path, path + suffix, name)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        try:
            f = open(encoded, "rb")
        except OSError:
            return super().send_head()
        self.encoding = encoding
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def end_headers(self):
        # A rebuilt game must never mix with a cached one: only a versioned name is kept.
        versioned = getattr(self, "versioned", False)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if versioned else "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)


def lan_addresses():
    """This machine's addresses a phone could reach (best effort, no traffic sent)."""
    found = set()
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
            s.connect(("192.0.2.1", 9))  # a documentation address: only picks the outgoing interface
            found.add(s.getsockname()[0])
    except OSError:
        pass
    return sorted(a for a in found if not a.startswith("127."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--host", default="127.0.0.1")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()
    Handler.quiet = a.quiet
    server = http.server.ThreadingHTTPServer((a.host, a.port), functools.partial(Handler, directory=a.dir))
    port = server.server_address[1]
    shown = a.host if a.host not in ("0.0.0.0", "") else "127.0.0.1"
    print(f"http://{shown}:{port}/index.html", flush=True)
    if a.host in ("0.0.0.0", ""):
        for addr in lan_addresses():
            print(f"  on a phone in the same network: http://{addr}:{port}/index.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
