#!/usr/bin/env python3
"""Draws the coin curve that `game --check-levels` prints as a PNG.

    build/release/game --check-levels | python3 tools/levels/coin_curve_png.py docs/coin-curve.png

One column per zone: the bar is the coins the levels hold by the end of that
zone (green where it reaches the line, red where it falls short); the dark
step across each column is the line, the cumulative price of the cheapest
upgrades the coins must buy by then; the thin grey rules are the cumulative
prices of the cheapest 1 to 4 upgrades (1,800, 4,300, 8,300, 12,800).
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from canvas import Canvas  # noqa: E402
import png  # noqa: E402

ROW = re.compile(r"^coin curve: zone0(\d)\s+(\d+)\s+(\d+)\s+(\d+) \((\d)\) (\d)$")
PRICES = [1800, 2500, 4000, 4500, 7000, 10000]  # the shop's, cheapest first


def read_curve(lines):
    rows = []
    for line in lines:
        m = ROW.match(line.strip())
        if m:
            zone, _, total, line_value, _, _ = (int(g) for g in m.groups())
            rows.append((zone, total, line_value))
    return rows


def draw(rows, w=640, h=360):
    c = Canvas(w, h, (250, 250, 246, 255))
    left, bottom, top = 40, h - 30, 20
    cumulative = [sum(PRICES[:n]) for n in range(1, 5)]
    top_value = max([t for _, t, _ in rows] + cumulative) * 1.05

    def y_of(v):
        return int(bottom - (bottom - top) * v / top_value)

    for v in cumulative:
        c.rect(left, y_of(v), w - left - 10, 1, (170, 170, 170, 255))
    col_w = (w - left - 10) // max(1, len(rows))
    for i, (_, total, line_value) in enumerate(rows):
        x = left + i * col_w
        ok = total >= line_value
        c.rect(x + 10, y_of(total), col_w - 20, bottom - y_of(total), (70, 160, 90, 255) if ok else (200, 70, 60, 255))
        c.rect(x + 4, y_of(line_value) - 2, col_w - 8, 4, (30, 30, 50, 255))
    c.rect(left, bottom, w - left - 10, 2, (30, 30, 50, 255))
    c.rect(left, top, 2, bottom - top, (30, 30, 50, 255))
    return c


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: game --check-levels | coin_curve_png.py OUT.png")
    rows = read_curve(sys.stdin)
    if len(rows) != 6:
        sys.exit(f"coin_curve_png: expected six 'coin curve: zone0N' lines, got {len(rows)}")
    c = draw(rows)
    with open(sys.argv[1], "wb") as f:
        f.write(png.encode(c.w, c.h, c.rows()))


if __name__ == "__main__":
    main()
