#!/usr/bin/env python3
"""Finishes the web page in SITE once the game and its packages are built.

Usage: finish_site.py PAGE_DIR SITE

- BUILD: a short hash of the game's files; the page asks for them as
  name?v=BUILD, so a browser never mixes two builds and may keep each for good.
- index.html and sw.js from PAGE_DIR with BUILD (and the service worker's file
  list) filled in; the manifest copied; the home-screen icons (192 and 512
  pixels) drawn from the hero by tools/make_icon.py.
- The build's files and the page's text files also as .gz and, when the
  brotli tool is there, .br, for servers that send them to browsers that
  accept them (tools/web/serve.py does). The icons are PNG already.
"""
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD_FILES = ["game.js", "game.wasm", "game.data.js", "game.data", "zones.data.js", "zones.data",
               "audio.data.js", "audio.data"]
PAGE_FILES = ["index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png"]
ICONS = {"icon-192.png": 192, "icon-512.png": 512}
COMPRESSED = BUILD_FILES + ["index.html", "manifest.webmanifest", "sw.js"]


def build_hash(site):
    h = hashlib.sha256()
    for name in BUILD_FILES:
        h.update(name.encode() + b"\0" + (site / name).read_bytes())
    return h.hexdigest()[:12]


def newer(target, *sources):
    return not target.exists() or any(s.stat().st_mtime > target.stat().st_mtime for s in sources)


def make_icons(site):
    hero = ROOT / "assets" / "sprites" / "hero.png"
    maker = ROOT / "tools" / "make_icon.py"
    for name, size in ICONS.items():
        if newer(site / name, hero, maker):
            subprocess.run([sys.executable, str(maker), str(site / name), str(size)], check=True,
                           stdout=subprocess.DEVNULL)


def precompress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + ".gz")
    if newer(gz, path):
        gz.write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    br = path.with_name(path.name + ".br")
    if shutil.which("brotli") and newer(br, path):
        subprocess.run(["brotli", "--force", "--best", "--output=" + str(br), str(path)], check=True)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    page, site = Path(argv[0]), Path(argv[1])
    build = build_hash(site)
    make_icons(site)
    (site / "index.html").write_text((page / "index.html").read_text().replace("@BUILD@", build))
    files = PAGE_FILES + ["%s?v=%s" % (name, build) for name in BUILD_FILES]
    sw = (page / "sw.js").read_text().replace("@BUILD@", build).replace("@FILES@", json.dumps(files))
    (site / "sw.js").write_text(sw)
    shutil.copyfile(page / "manifest.webmanifest", site / "manifest.webmanifest")
    for name in COMPRESSED:
        precompress(site / name)
    (site / "build.txt").write_text(build + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
