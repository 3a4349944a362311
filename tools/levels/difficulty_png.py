#!/usr/bin/env python3
"""Draws the difficulty curve that `game --check-levels --difficulty` prints.

    tools/levels/difficulty_png.py ROWS.txt docs/difficulty-curve.png

One bar per level, the six of a zone side by side and the zones apart: its
height is the attempts up to the first win (the grey rules mark 1, 5 and 10),
its dark lower part the deaths among them; a red bar is a level not won in ten.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from canvas import Canvas  # noqa: E402
import png  # noqa: E402

MAX_ATTEMPTS = 10


def read_rows(path):
    levels = {}
    for line in open(path):
        parts = line.split()
        if len(parts) == 7 and parts[0] == "difficulty:":
            _, scene, _, attempts, deaths, _, won = parts
            levels[scene] = (int(attempts), int(deaths), won == "yes")
    return levels


def picture(levels, width=720, height=300):
    c = Canvas(width, height, (250, 250, 246, 255))
    left, base, ceiling = 30, height - 24, 16
    per_attempt = (base - ceiling) / MAX_ATTEMPTS
    for mark in (1, 5, 10):
        c.rect(left, int(base - mark * per_attempt), width - left - 10, 1, (180, 180, 180, 255))
    zone_w = (width - left - 10) // 6
    bar_w = (zone_w - 16) // 6
    for zone in range(1, 7):
        for level in range(1, 7):
            attempts, deaths, won = levels[f"zone0{zone}_level{level}"]
            x = left + (zone - 1) * zone_w + 8 + (level - 1) * bar_w
            top = int(base - attempts * per_attempt)
            c.rect(x + 1, top, bar_w - 2, base - top, (90, 150, 210, 255) if won else (205, 70, 60, 255))
            dead = int(deaths * per_attempt)
            c.rect(x + 1, base - dead, bar_w - 2, dead, (40, 60, 110, 255) if won else (120, 30, 25, 255))
    c.rect(left, base, width - left - 10, 2, (30, 30, 50, 255))
    return c


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: difficulty_png.py ROWS.txt OUT.png")
    levels = read_rows(sys.argv[1])
    if len(levels) != 36:
        sys.exit(f"difficulty_png: expected 36 levels in {sys.argv[1]}, got {len(levels)}")
    img = picture(levels)
    with open(sys.argv[2], "wb") as f:
        f.write(png.encode(img.w, img.h, img.rows()))
