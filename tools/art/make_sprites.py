#!/usr/bin/env python3
"""Draws every sprite sheet of the game into assets/sprites/ and lists them in docs/art.md.

    python3 tools/art/make_sprites.py                 # everything
    python3 tools/art/make_sprites.py --only hero wolf --preview /tmp/p.png --scale 3

The output is deterministic: the same code writes byte-identical files.
Only the standard library is used (PNG via zlib + struct).
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, HERE)

import bosses  # noqa: E402
import enemies  # noqa: E402
import hero  # noqa: E402
import objects  # noqa: E402
import shots  # noqa: E402
import ui  # noqa: E402
import zones  # noqa: E402
from canvas import Canvas  # noqa: E402
import png  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "sprites")
DOC = os.path.join(ROOT, "docs", "art.md")

# Each family module exposes sheets(); the order here is the order of the docs.
FAMILIES = [
    ("Hero", hero),
    ("Shots and projectiles", shots),
    ("Level objects", objects),
    ("Zones: tiles and backdrops", zones),
    ("Enemies", enemies),
    ("Bosses", bosses),
    ("Interface", ui),
]


def collect(only=None):
    sheets = []
    for _, mod in FAMILIES:
        for s in mod.sheets():
            if only is None or s.name in only:
                sheets.append(s)
    names = [s.name for s in sheets]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        raise SystemExit("duplicate sheet names: " + ", ".join(sorted(dupes)))
    return sheets


def write_doc(sheets):
    lines = [
        "# Sprite art",
        "",
        "All sprite art is drawn by code in `tools/art/` (Python 3 standard library only) and",
        "written to `assets/sprites/`. Regenerate everything with",
        "",
        "    python3 tools/art/make_sprites.py",
        "",
        "The output is deterministic, so a regenerated tree shows no diff unless the drawing",
        "code changed. This page is written by the same run from the same sheet list.",
        "",
        "## Sheet format",
        "",
        "`<name>.png` holds the frames, `<name>.json` describes them:",
        "`{\"frame_w\", \"frame_h\", \"ppu\", \"pivot\", \"strips\": {name: {\"row\", \"frames\", \"fps\", \"loop\"}}}`.",
        "Strips are rows from the top, frames run left to right, the background is transparent.",
        "Sprites use 32 pixels per world unit; the backdrops use 14.4 so that 144 pixels fill",
        "the 10 units the camera shows.",
        "",
        "Facing: characters face left at positive x scale (the game mirrors them with a negative",
        "scale) except the hero, the tank boss and the two divers (`kamikaze`, `kamikaze2`), which",
        "face right, as their behaviours expect.",
        "",
    ]
    for title, mod in FAMILIES:
        group = [s for s in sheets if s.group == title]
        if not group:
            continue
        lines += ["## " + title, "", "| Sheet | Frame | ppu | Strips (frames, fps, loop) | What it shows |",
                  "|---|---|---|---|---|"]
        for s in group:
            strips = ", ".join(
                f"`{n}` ({len(f)}, {fps}{'' if loop else ', once'})" for n, f, fps, loop in s.strips)
            lines.append(f"| `{s.name}` | {s.fw}x{s.fh} | {s.ppu:g} | {strips} | {s.desc} |")
        lines.append("")
        notes = mod.notes() if hasattr(mod, "notes") else []
        lines += ["- " + n for n in notes] + ([""] if notes else [])
    os.makedirs(os.path.dirname(DOC), exist_ok=True)
    with open(DOC, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def preview(sheets, path, scale, bg):
    """Contact sheet of the chosen sheets on a checkerboard, for eyeballing."""
    imgs = [s.image() for s in sheets]
    pad = 4
    width = max(i.w for i in imgs) * scale + pad * 2
    height = sum(i.h * scale + pad for i in imgs) + pad
    c = Canvas(width, height)
    a, b = bg
    for y in range(height):
        for x in range(width):
            c.px[y * width + x] = a if ((x // 8 + y // 8) % 2) else b
    y0 = pad
    for img in imgs:
        for y in range(img.h):
            for x in range(img.w):
                p = img.px[y * img.w + x]
                if p[3]:
                    for yy in range(scale):
                        for xx in range(scale):
                            c.set(pad + x * scale + xx, y0 + y * scale + yy, p)
        y0 += img.h * scale + pad
    with open(path, "wb") as f:
        f.write(png.encode(c.w, c.h, c.rows()))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", nargs="*", help="sheet names to draw (no files written unless --write)")
    ap.add_argument("--preview", help="write a contact sheet PNG of the drawn sheets here")
    ap.add_argument("--scale", type=int, default=2)
    ap.add_argument("--dark", action="store_true", help="dark checkerboard behind the preview")
    args = ap.parse_args()

    t0 = time.time()
    sheets = collect(set(args.only) if args.only else None)
    if args.preview:
        bg = ((40, 40, 52, 255), (52, 52, 66, 255)) if args.dark else ((200, 214, 230, 255), (222, 232, 242, 255))
        preview(sheets, args.preview, args.scale, bg)
    if not args.only:
        os.makedirs(OUT_DIR, exist_ok=True)
        total = sum(s.write(OUT_DIR) for s in sheets)
        write_doc(sheets)
        print(f"{len(sheets)} sheets, {total / 1024:.1f} KiB of PNG in {time.time() - t0:.1f} s")


if __name__ == "__main__":
    main()
