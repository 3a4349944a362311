#!/usr/bin/env python3
"""Makes the desktop icon, assets/icons/skyrunner.png (256x256), from the hero's
first idle frame: cropped to its pixels, scaled up by whole steps (crisp pixel
art) and centred on a rounded sky-blue tile. Standard library only.

    tools/make_icon.py [OUT.png [SIZE]]   # SIZE: the square's side in pixels (256)

The web build makes its home-screen icons (192 and 512) with it.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
import png  # noqa: E402  (tools/art/png.py)

ROOT = os.path.dirname(HERE)
SIZE = 256
FRAME = 48  # the hero sheet's frame size (assets/sprites/hero.json)


def hero_frame():
    with open(os.path.join(ROOT, "assets", "sprites", "hero.png"), "rb") as f:
        w, h, rows = png.decode(f.read())
    px = [[tuple(rows[y][x * 4:x * 4 + 4]) for x in range(FRAME)] for y in range(FRAME)]
    ys = [y for y in range(FRAME) if any(p[3] for p in px[y])]
    xs = [x for x in range(FRAME) if any(px[y][x][3] for y in range(FRAME))]
    return [row[min(xs):max(xs) + 1] for row in px[min(ys):max(ys) + 1]]


def tile(x, y):
    """The rounded background: a vertical sky gradient, corners cut round."""
    r, m = 40, 8  # corner radius and margin
    cx = min(max(x, m + r), SIZE - 1 - m - r)
    cy = min(max(y, m + r), SIZE - 1 - m - r)
    if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
        return (0, 0, 0, 0)
    t = y / SIZE
    return (int(70 + 60 * t), int(150 + 50 * t), int(235 - 10 * t), 255)


def main():
    global SIZE
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "icons", "skyrunner.png")
    if len(sys.argv) > 2:
        SIZE = int(sys.argv[2])
    hero = hero_frame()
    hh, hw = len(hero), len(hero[0])
    k = max(1, min((SIZE - 40) // hw, (SIZE - 40) // hh))
    ox, oy = (SIZE - hw * k) // 2, (SIZE - hh * k) // 2
    rows = []
    for y in range(SIZE):
        line = bytearray()
        for x in range(SIZE):
            p = tile(x, y)
            hx, hy = (x - ox) // k, (y - oy) // k
            if 0 <= hx < hw and 0 <= hy < hh and x >= ox and y >= oy and hero[hy][hx][3]:
                p = hero[hy][hx]
            line.extend(p)
        rows.append(bytes(line))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "wb") as f:
        f.write(png.encode(SIZE, SIZE, rows))
    print(f"wrote {out} ({SIZE}x{SIZE}, hero x{k})")


if __name__ == "__main__":
    main()
