#!/usr/bin/env python3
"""Packs the game's assets for the web page in two packages.

Usage: pack_assets.py FILE_PACKAGER ASSETS SITE

SITE/game.data (+ game.data.js): what the game needs to start and show its
menus and levels: everything but the sound, plus the sounds the main menu
plays. SITE/audio.data (+ audio.data.js): the music and the other sounds,
which the page loads in the background once the game runs (index.html).
Both mount under /assets. LICENSE files stay out.
"""
import subprocess
import sys
from pathlib import Path

# Sounds the main menu plays, in the first package.
MENU_SOUNDS = {"music/menu.ogg", "sounds/menu_click.wav"}
LATER = ("music/", "sounds/")


def split(assets):
    first, later = [], []
    for f in sorted(p for p in assets.rglob("*") if p.is_file() and p.name != "LICENSE"):
        rel = f.relative_to(assets).as_posix()
        (later if rel.startswith(LATER) and rel not in MENU_SOUNDS else first).append((f, rel))
    return first, later


def pack(packager, site, name, files):
    args = [sys.executable, packager, str(site / name), "--js-output=" + str(site / (name + ".js"))]
    args += ["--preload"] + ["%s@/assets/%s" % (f, rel) for f, rel in files]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    packager, assets, site = argv[0], Path(argv[1]), Path(argv[2])
    site.mkdir(parents=True, exist_ok=True)
    first, later = split(assets)
    pack(packager, site, "game.data", first)
    pack(packager, site, "audio.data", later)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
