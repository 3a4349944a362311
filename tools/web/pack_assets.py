#!/usr/bin/env python3
"""Packs the game's assets for the web page in three packages.

Usage: pack_assets.py FILE_PACKAGER ASSETS SITE

SITE/game.data (+ game.data.js): what the game needs to start, show its menus
and play the first zone, plus the sounds the main menu plays.
SITE/zones.data (+ zones.data.js): the later zones' scenes (their level select
and levels) and the sprites that only they use.
SITE/audio.data (+ audio.data.js): the music and the other sounds.
The page loads the last two in the background once the game runs, in that
order (index.html). All mount under /assets. LICENSE files stay out.

A sprite is the later zones' own when a later zone's scene reaches it and no
other scene of the list (scenes/scenes.json) does. A scene reaches what its
string values name (names and relative paths) and, in turn, what the
templates, Tiled templates and tilesets it reaches name. Sprites no listed
scene reaches (the code draws them) stay in the first package; development
scenes outside the list wait for the zones package in the page, so they do
not count.
"""
import json
import re
import subprocess
import sys
from pathlib import Path

# Sounds the main menu plays, in the first package.
MENU_SOUNDS = {"music/menu.ogg", "sounds/menu_click.wav"}
SOUND = ("music/", "sounds/")
# The zones after the first: their level select (zoneNN.json) and levels.
LATER_SCENE = re.compile(r"scenes/zone0*([2-9]|[1-9][0-9])(_level[^/]*)?\.(json|tmj)$")
LIST = "scenes/scenes.json"


def read_json(path):
    try:
        return json.loads(path.read_text())
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        sys.exit("pack_assets.py: %s: %s" % (path, e))


def strings(value):
    """Every string value in a parsed JSON document (short ones: names and paths)."""
    if isinstance(value, str):
        if len(value) < 200:
            yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def reached(assets, start):
    """Every asset file (relative posix path) that scene `start` reaches."""
    seen, todo = set(), [start]
    while todo:
        rel = todo.pop()
        if rel in seen:
            continue
        seen.add(rel)
        if not rel.endswith((".json", ".tmj", ".tj", ".tsj")):
            continue
        folder = (assets / rel).parent
        for word in strings(read_json(assets / rel)):
            for candidate in ((folder / word), assets / "templates" / (word + ".json"),
                              assets / "sprites" / (word + ".png"), assets / "sprites" / (word + ".json")):
                try:
                    path = candidate.resolve().relative_to(assets.resolve())
                except ValueError:
                    continue
                if candidate.is_file():
                    todo.append(path.as_posix())
    return seen


def later_sprites(assets, scenes):
    later_use, other_use = set(), set()
    for rel in scenes:
        (later_use if LATER_SCENE.search(rel) else other_use).update(
            r for r in reached(assets, rel) if r.startswith("sprites/"))
    return later_use - other_use


def split(assets):
    files = sorted(p for p in assets.rglob("*") if p.is_file() and p.name != "LICENSE")
    rels = [f.relative_to(assets).as_posix() for f in files]
    listed = read_json(assets / LIST).get("scenes", [])
    scenes = ["scenes/" + (n if n.endswith(".tmj") else n + ".json") for n in listed]
    zone_sprites = later_sprites(assets, scenes)
    first, zones, audio = [], [], []
    for f, rel in zip(files, rels):
        if rel.startswith(SOUND) and rel not in MENU_SOUNDS:
            audio.append((f, rel))
        elif LATER_SCENE.search(rel) or rel in zone_sprites:
            zones.append((f, rel))
        else:
            first.append((f, rel))
    return first, zones, audio


def pack(packager, site, name, files):
    args = [sys.executable, packager, str(site / name), "--js-output=" + str(site / (name + ".js"))]
    args += ["--preload"] + ["%s@/assets/%s" % (f, rel) for f, rel in files]
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    packager, assets, site = argv[0], Path(argv[1]), Path(argv[2])
    site.mkdir(parents=True, exist_ok=True)
    first, zones, audio = split(assets)
    if not zones:
        sys.exit("pack_assets.py: %s: no later zone's scene found (scenes/zone02*.json, ...)" % assets)
    pack(packager, site, "game.data", first)
    pack(packager, site, "zones.data", zones)
    pack(packager, site, "audio.data", audio)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
