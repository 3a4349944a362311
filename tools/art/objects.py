"""Level objects: pickups, crates, springs, hazards, platforms, water, the exit
portal and the explosion that crates, barrels and enemies spawn."""
import math
import random

from canvas import Canvas
from fx import explosion_frames, glow
from palette import (INK, WHITE, rgb, alpha, ramp, lighter, YELLOW, RED, BROWN, STEEL, GUNMETAL,
                     ORANGE, PURPLE, CYAN)
from sheet import Sheet

G = "Level objects"
GOLD = [rgb("#b8661e"), rgb("#ffc21e"), rgb("#fff07a")]


def coin_frames():
    out = []
    widths = [6.5, 5, 2.5, 1, 2.5, 5]
    for i, rx in enumerate(widths):
        c = Canvas(16, 16)
        c.ellipse(8, 8, rx, 6.5, GOLD[0])
        if rx > 1.5:
            c.ellipse(8 - (0.5 if i < 3 else -0.5), 8, rx - 1, 5.5, GOLD[1])
        if rx > 4:
            c.rect(7, 5, 2, 6, GOLD[0])   # stamped bar in the middle
            c.rect(7, 5, 1, 5, GOLD[2])
            c.set(5, 4, GOLD[2])
            c.set(4, 5, GOLD[2])
        elif rx > 1.5:
            c.rect(int(8 - rx / 2), 4, 1, 8, GOLD[2])
        else:
            c.rect(7, 2, 2, 12, GOLD[1])
        c.outline(INK)
        out.append(c)
    return out


def heart(c, cx, cy, s, r_):
    """Heart from two discs and a triangle, s = half width."""
    c.disc(cx - s * 0.5, cy - s * 0.2, s * 0.55, r_[1])
    c.disc(cx + s * 0.5, cy - s * 0.2, s * 0.55, r_[1])
    c.poly([(cx - s * 1.02, cy), (cx + s * 1.02, cy), (cx, cy + s * 1.0)], r_[1])
    c.disc(cx - s * 0.55, cy - s * 0.35, s * 0.22, r_[2])
    c.poly([(cx + s * 0.9, cy + 0.5), (cx + s * 0.2, cy + 0.5), (cx, cy + s)], r_[0])


def heart_frames():
    out = []
    for i in range(4):
        c = Canvas(16, 16)
        s = 6 if i in (0, 2, 3) else 6.7
        heart(c, 8, 7.5 + (1 if i == 2 else 0), s, RED)
        if i == 0:
            c.set(4, 4, WHITE)
        c.outline(INK)
        out.append(c)
    return out


def _crate(c, x, y, s, wood=None):
    wood = wood or ramp("#c07a3a")
    c.rect(x, y, s, s, wood[0])
    c.rect(x + 1, y + 1, s - 2, s - 2, wood[1])
    # Planks and the diagonal brace.
    for k in range(1, 4):
        c.rect(x + 2, y + k * s // 4, s - 4, 1, wood[0])
    c.line(x + 3, y + s - 4, x + s - 4, y + 3, wood[0], 3)
    c.line(x + 3, y + s - 5, x + s - 5, y + 3, wood[2], 1)
    frame = ramp("#8a4c22")
    c.box(x + 1, y + 1, s - 2, s - 2, frame[1])
    c.rect(x + 1, y + 1, s - 2, 1, wood[2])
    for (px, py) in ((x + 2, y + 2), (x + s - 4, y + 2), (x + 2, y + s - 4), (x + s - 4, y + s - 4)):
        c.rect(px, py, 2, 2, STEEL[1])
        c.set(px, py, STEEL[2])


def crate_sheet():
    idle = Canvas(32, 32)
    _crate(idle, 2, 2, 28)
    idle.outline(INK)
    wood = ramp("#c07a3a")
    rnd = random.Random(11)
    # Planks start where they sat in the crate and fly apart, spinning.
    pieces = [(8 + (k % 3) * 8, 10 + (k // 3) * 12, rnd.uniform(-0.6, 0.6), rnd.uniform(0, math.pi))
              for k in range(6)]
    brk = []
    for i in range(4):
        c = Canvas(32, 32)
        t = i / 3
        if i == 0:
            c.blit(idle, 0, 1)
            c.line(8, 6, 16, 16, INK, 1)
            c.line(16, 16, 24, 12, INK, 1)
            c.line(16, 16, 13, 28, INK, 1)
        else:
            for x0, y0, drift, spin in pieces:
                x = x0 + (x0 - 16) * 0.9 * t + drift * 6 * t
                y = y0 + (y0 - 18) * 0.5 * t + 14 * t * t
                a = spin + t * 2.5
                dx, dy = math.cos(a) * 4, math.sin(a) * 4
                c.line(x - dx, y - dy, x + dx, y + dy, wood[1], 3)
                c.line(x - dx, y - dy - 1, x + dx, y + dy - 1, wood[2], 1)
            c.outline(INK)
            if i == 1:
                c.disc(16, 18, 6, alpha(rgb("#e8d8c0"), 140))
            c.fade(1.0 - 0.25 * (i - 1))
        brk.append(c)
    return Sheet("crate", 32, 32, "Wooden crate (tag \"caixa\"): whole, then breaking apart.", G) \
        .add("idle", [idle], fps=1).add("break", brk, fps=12, loop=False)


def spring_frame(squash):
    """Spring pad ("mola"): red cap on a steel coil; squash 0 = relaxed."""
    c = Canvas(32, 32)
    base = GUNMETAL
    c.slab(4, 26, 24, 5, base, r=1)
    top = 10 + squash
    coil_h = 26 - top - 4
    turns = 3
    for k in range(turns * 2):
        y0 = top + 4 + k * coil_h / (turns * 2)
        y1 = top + 4 + (k + 1) * coil_h / (turns * 2)
        x0, x1 = (8, 24) if k % 2 == 0 else (24, 8)
        c.line(x0, y0, x1, y1, STEEL[1], 2)
        c.line(x0, y0, x1, y1, STEEL[2], 1)
    c.slab(3, top, 26, 5, RED, r=2)
    c.rect(6, top + 1, 14, 1, lighter(RED[1], 0.5))
    c.rect(13, top + 2, 6, 1, YELLOW[1])
    c.outline(INK)
    return c


def spring_sheet():
    return Sheet("spring", 32, 32, "Spring pad (tag \"mola\"): rest, squash and rebound.", G) \
        .add("idle", [spring_frame(0)], fps=1) \
        .add("bounce", [spring_frame(6), spring_frame(-4), spring_frame(0)], fps=14, loop=False)


def spike_image():
    c = Canvas(32, 16)
    c.slab(0, 12, 32, 4, GUNMETAL)
    metal = ramp("#c8d2e8", 0.45, 0.5)
    for k in range(4):
        x = k * 8
        c.poly([(x + 0.5, 12.5), (x + 4, 1), (x + 7.5, 12.5)], metal[1])
        c.poly([(x + 4, 1), (x + 7.5, 12.5), (x + 4.5, 12.5)], metal[0])
        c.line(x + 3, 4, x + 2, 10, metal[2])
        c.set(x + 4, 1, RED[1])
        c.set(x + 4, 2, RED[1])
    c.outline(INK)
    return c


def saw_frame(spin):
    """Saw blade turned by spin degrees; drawn per angle so the rim stays crisp."""
    c = Canvas(48, 48)
    teeth = 12
    metal = ramp("#d8e0f0", 0.5, 0.4)
    rot = math.radians(spin)
    pts = []
    for k in range(teeth * 2):
        a = k * math.pi / teeth + rot
        r = 22 if k % 2 == 0 else 16.5
        off = 0.3 if k % 2 == 0 else 0.0
        pts.append((24 + math.cos(a + off) * r, 24 + math.sin(a + off) * r))
    c.poly(pts, metal[1])
    c.ring(24, 24, 17, 13, metal[0])
    c.disc(24, 24, 13, metal[1])
    c.ring(24, 24, 10, 9, metal[0])
    for k in range(3):  # lightening holes turn with the blade
        a = k * 2 * math.pi / 3 + rot
        c.disc(24 + math.cos(a) * 7, 24 + math.sin(a) * 7, 2.2, GUNMETAL[0])
    c.disc(24, 24, 4, RED[1])
    c.disc(23, 23, 1.5, RED[2])
    c.line(14, 17, 17, 14, metal[2], 2)  # fixed glint: light does not spin
    c.outline(INK)
    return c


def saw_frames():
    return [saw_frame(i * (360 / 12) / 4) for i in range(4)]


def tnt_image():
    c = Canvas(32, 32)
    body = RED
    c.ball(16, 18, 11, 12, body, spot=False)
    c.rect(5, 8, 22, 21, body[1])
    c.rect(21, 8, 6, 21, body[0])
    c.rect(6, 8, 3, 21, body[2])
    for y in (9, 26):
        c.slab(4, y, 24, 3, STEEL)
    c.rect(8, 14, 16, 8, rgb("#fff2d0"))
    # "TNT" in 3x5 letters.
    glyphs = {"T": ["111", "010", "010", "010", "010"], "N": ["101", "111", "111", "111", "101"]}
    for n, ch in enumerate("TNT"):
        for gy, row in enumerate(glyphs[ch]):
            for gx, v in enumerate(row):
                if v == "1":
                    c.set(9 + n * 5 + gx, 15 + gy, INK)
    c.rect(15, 3, 2, 5, BROWN[1])   # fuse
    c.set(16, 2, YELLOW[1])
    c.set(17, 1, ORANGE[1])
    c.outline(INK)
    return c


def portal_frames():
    out = []
    for i in range(6):
        c = Canvas(48, 64)
        glow(c, 24, 32, 26, alpha(PURPLE[1], 160))
        for k in range(5):
            rx, ry = 18 - k * 3.2, 27 - k * 4.8
            col = [PURPLE[0], PURPLE[1], rgb("#c07aff"), rgb("#e8c0ff"), WHITE][k]
            c.ellipse(24, 32, rx, ry, col)
        # Swirling sparks moving around the rim.
        for k in range(8):
            a = k * math.pi / 4 + i * math.pi / 12
            r = 0.55 + 0.35 * ((k * 3 + i) % 4) / 3
            x, y = 24 + math.cos(a) * 17 * r, 32 + math.sin(a) * 26 * r
            c.rect(int(x), int(y), 2, 2, WHITE if k % 2 else rgb("#e8c0ff"))
        # Stone frame pillars keep the portal grounded.
        stone = ramp("#6c6a88")
        c.slab(2, 8, 6, 56, stone, r=1)
        c.slab(40, 8, 6, 56, stone, r=1)
        c.slab(0, 2, 48, 7, stone, r=2)
        c.disc(24, 5, 3, CYAN[1] if i % 2 else CYAN[2])
        c.outline(INK)
        out.append(c)
    return out


def platform_image(cracked=False, phase=None):
    c = Canvas(96, 16)
    metal = ramp("#8c9cc0", 0.45, 0.45)
    if cracked:
        metal = ramp("#b08a6a", 0.45, 0.4)
    c.slab(0, 1, 96, 14, metal, r=2)
    c.rect(2, 2, 92, 2, metal[2])
    c.rect(1, 11, 94, 3, metal[0])
    # Hazard stripes on a moving belt, rivets on the plain plates.
    if phase is not None:
        belt = Canvas(96, 16)
        for x in range(-16, 112, 8):
            xx = x + phase * 2
            belt.poly([(xx, 5), (xx + 4, 5), (xx + 1, 11), (xx - 3, 11)], YELLOW[1])
        for yy in range(5, 11):
            for xx in range(3, 93):
                p = belt.get(xx, yy)
                c.set(xx, yy, p if p[3] else GUNMETAL[0])
        for x in (3, 92):
            c.disc(x, 8, 3, STEEL[1])
            c.set(x, 7, STEEL[2])
    else:
        for x in range(6, 96, 16):
            c.rect(x, 7, 2, 2, metal[0])
            c.set(x, 7, metal[2])
        for x in range(16, 96, 16):
            c.rect(x, 4, 1, 7, metal[0])
    if cracked:
        rnd = random.Random(5)
        for k in range(4):
            x = 12 + k * 22 + rnd.randint(-3, 3)
            c.line(x, 1, x + 3, 6, INK)
            c.line(x + 3, 6, x - 1, 10, INK)
            c.line(x - 1, 10, x + 2, 14, INK)
        c.rect(0, 14, 96, 1, alpha(INK, 255))
    c.outline(INK)
    return c


def water_frames():
    out = []
    deep = rgb("#1e6ad8", 150)
    mid = rgb("#3a9cf0", 140)
    foam = rgb("#d8f4ff", 220)
    for i in range(4):
        c = Canvas(32, 32)
        for x in range(32):
            top = 3 + math.sin((x / 32) * 2 * math.pi * 2 + i * math.pi / 2) * 1.5
            for y in range(int(top), 32):
                c.set(x, y, mid if y < 12 else deep)
            c.set(x, int(top), foam)
            if int(top) + 1 < 32:
                c.set(x, int(top) + 1, rgb("#8ad8ff", 200))
        # Drifting light glints; positions wrap so the tile repeats.
        for k in range(3):
            x = (k * 11 + i * 3) % 32
            y = 14 + k * 6
            c.rect(x, y, 3, 1, rgb("#bfe8ff", 120))
            c.rect((x + 16) % 32, y + 3, 2, 1, rgb("#bfe8ff", 90))
        out.append(c)
    return out


def sheets():
    return [
        Sheet("coin", 16, 16, "Spinning gold coin.", G).add("spin", coin_frames(), fps=10),
        Sheet("heart", 16, 16, "Heart pickup, gently pulsing.", G).add("idle", heart_frames(), fps=6),
        crate_sheet(),
        spring_sheet(),
        Sheet("spike", 32, 16, "Row of steel spikes (\"espinho\"), one tile wide.", G)
        .add("idle", [spike_image()], fps=1),
        Sheet("saw", 48, 48, "Spinning saw blade (\"serra\").", G).add("spin", saw_frames(), fps=20),
        Sheet("tnt", 32, 32, "Explosive TNT barrel.", G).add("idle", [tnt_image()], fps=1),
        Sheet("explosion", 64, 64, "Fireball explosion spawned by deaths and barrels.", G)
        .add("boom", explosion_frames(64, 7, seed=3), fps=16, loop=False),
        Sheet("portal", 48, 64, "Exit portal of a level, a swirling purple gate.", G)
        .add("idle", portal_frames(), fps=10),
        Sheet("platform", 96, 16, "Moving metal platform, three units wide.", G)
        .add("idle", [platform_image()], fps=1),
        Sheet("platform_fall", 96, 16, "Cracked platform that falls when stood on.", G)
        .add("idle", [platform_image(cracked=True)], fps=1),
        Sheet("conveyor", 96, 16, "Conveyor belt with moving hazard stripes.", G)
        .add("move", [platform_image(phase=i) for i in range(4)], fps=12),
        Sheet("water", 32, 32, "Semi-transparent water tile with a rolling surface (repeats sideways).", G)
        .add("wave", water_frames(), fps=6),
    ]


def notes():
    return ["`spring` is the \"mola\" pad, `spike` the \"espinho\" row, `saw` the \"serra\" blade, "
            "`crate` the \"caixa\".",
            "`water` repeats sideways; its top 3 px roll as the surface, the rest is semi-transparent."]
