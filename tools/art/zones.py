"""The six zones' looks: tile sets, far sky gradients, backdrop layers and
cloud strips. Tiles repeat seamlessly (nothing crosses a tile edge unless it
is periodic over 32 px); backdrops and clouds repeat sideways over 256 px."""
import math
import random

from canvas import Canvas
from fx import glow
from palette import INK, WHITE, BLACK, rgb, alpha, ramp, mix, darker, lighter
from sheet import Sheet

G = "Zones: tiles and backdrops"
T = 32          # tile size
BW, BH = 256, 144
BG_PPU = 14.4   # 144 px fill the 10 units the camera shows

ZONES = {
    1: dict(title="green meadow", top=ramp("#5ad23a", 0.4, 0.45), soil=ramp("#9a5a2c", 0.4, 0.3),
            stone=ramp("#b88a5a"), sky=("#5ab4ff", "#d8f4ff"), far=rgb("#9ad0f0"), mid=rgb("#5aa860"),
            near=rgb("#3a8a4a"), cloud=rgb("#ffffff"), accent=ramp("#ff5a8a"), kind="meadow"),
    2: dict(title="rocky canyon", top=ramp("#f2bc5a", 0.4, 0.4), soil=ramp("#d0703a", 0.4, 0.3),
            stone=ramp("#a04a2a"), sky=("#ff8a5a", "#ffe4a0"), far=rgb("#f0a878"), mid=rgb("#c86a42"),
            near=rgb("#96452e"), cloud=rgb("#fff0d8"), accent=ramp("#5ab84a"), kind="canyon"),
    3: dict(title="industrial steel", top=ramp("#8a9ab8", 0.45, 0.45), soil=ramp("#3a4a7a", 0.4, 0.3),
            stone=ramp("#5a6a9a"), sky=("#0e1634", "#2e4278"), far=rgb("#253560"), mid=rgb("#1c2a50"),
            near=rgb("#141e3c"), cloud=rgb("#5a6a98"), accent=ramp("#ffd23a"), kind="industrial"),
    4: dict(title="toxic swamp", top=ramp("#7ad04a", 0.45, 0.45), soil=ramp("#5a2a6a", 0.4, 0.3),
            stone=ramp("#7a4a8a"), sky=("#2a1046", "#7a3a8a"), far=rgb("#5a2a70"), mid=rgb("#3e1e52"),
            near=rgb("#2a1238"), cloud=rgb("#9ae05a"), accent=ramp("#d04aff"), kind="swamp"),
    5: dict(title="frozen night", top=ramp("#f0f8ff", 0.35, 0.3), soil=ramp("#5a9ae0", 0.4, 0.4),
            stone=ramp("#8ad8ff"), sky=("#080c30", "#2a4a8a"), far=rgb("#3a5a9a"), mid=rgb("#6a9ad0"),
            near=rgb("#aacff0"), cloud=rgb("#c8dcff"), accent=ramp("#3fe3ff"), kind="ice"),
    6: dict(title="volcanic fortress", top=ramp("#5a3a4a", 0.45, 0.4), soil=ramp("#3a1820", 0.4, 0.35),
            stone=ramp("#5a2a30"), sky=("#2a060e", "#b0321a"), far=rgb("#6a1a1e"), mid=rgb("#4a1016"),
            near=rgb("#2a0a0e"), cloud=rgb("#5a3a40"), accent=ramp("#ff5a1e"), kind="volcano"),
}


# --- tiles ----------------------------------------------------------------------------

def _speckle(c, z, seed, y0=0):
    """Soil texture: pebbles and specks kept inside the tile so it repeats."""
    rnd = random.Random(seed)
    soil, stone = z["soil"], z["stone"]
    c.rect(0, y0, T, T - y0, soil[1])
    for _ in range(18):
        x, y = rnd.randint(1, T - 2), rnd.randint(y0 + 1, T - 2)
        c.set(x, y, soil[0] if rnd.random() < 0.6 else soil[2])
    for _ in range(3):
        w, h = rnd.randint(3, 6), rnd.randint(2, 4)
        x, y = rnd.randint(2, T - w - 2), rnd.randint(y0 + 2, T - h - 2)
        c.round_rect(x, y, w, h, 1, stone[0])
        c.rect(x + 1, y, w - 2, 1, stone[2])
        c.rect(x, y + 1, w - 1, h - 2, stone[1])


def _metal_body(c, z, seed, y0=0):
    soil = z["soil"]
    c.rect(0, y0, T, T - y0, soil[1])
    c.rect(0, y0, T, 1, soil[2])
    c.rect(0, T - 1, T, 1, soil[0])
    c.rect(0, y0, 1, T - y0, soil[2])
    c.rect(T - 1, y0, 1, T - y0, soil[0])
    for x, y in ((3, y0 + 3), (T - 5, y0 + 3), (3, T - 5), (T - 5, T - 5)):
        c.rect(x, y, 2, 2, soil[0])
        c.set(x, y, soil[2])
    if seed % 2:
        c.rect(8, 14, 16, 6, soil[0])
        for x in range(9, 24, 3):
            c.rect(x, 15, 1, 4, darker(soil[0], 0.3))


def _volcanic_body(c, z, seed, y0=0):
    _speckle(c, z, seed, y0)
    rnd = random.Random(seed * 7)
    lava = z["accent"]
    x, y = rnd.randint(6, 12), max(y0 + 4, 8)
    for _ in range(5):  # glowing cracks
        nx, ny = x + rnd.randint(-4, 6), y + rnd.randint(3, 6)
        nx, ny = min(max(nx, 2), T - 3), min(ny, T - 3)
        c.line(x, y, nx, ny, lava[1])
        c.set(nx, ny, lava[2])
        x, y = nx, ny


def body(c, z, seed, y0=0):
    if z["kind"] == "industrial":
        _metal_body(c, z, seed, y0)
    elif z["kind"] == "volcano":
        _volcanic_body(c, z, seed, y0)
    else:
        _speckle(c, z, seed, y0)


def surface(c, z, seed, y0=3, depth=8):
    """Walkable top layer from y0 down; periodic edges so tiles join."""
    top = z["top"]
    kind = z["kind"]
    rnd = random.Random(seed)
    for x in range(T):
        # The lower edge waves with a period of 16 px, so neighbours line up.
        edge = y0 + depth + int(round(1.5 * math.sin(2 * math.pi * x / 16)))
        for y in range(y0, edge):
            c.set(x, y, top[1])
        c.set(x, edge, top[0])
        c.set(x, y0, top[2])
    if kind == "meadow" or kind == "swamp":
        for k in range(6):  # grass blades poking up
            x = rnd.randint(1, T - 2)
            h = rnd.randint(1, 3)
            c.rect(x, y0 - h, 1, h, top[1])
            c.set(x, y0 - h, top[2])
        if kind == "meadow" and seed % 2 == 0:
            c.set(rnd.randint(3, 28), y0 - 1, z["accent"][1])
    elif kind == "canyon":
        for k in range(4):
            c.rect(rnd.randint(1, T - 4), y0 + rnd.randint(2, depth - 2), 3, 1, top[0])
    elif kind == "ice":
        for k in range(3):  # icicles hanging from the snow into the ice below
            x = rnd.randint(2, T - 3)
            c.poly([(x - 1.5, y0 + depth), (x + 1.5, y0 + depth), (x, y0 + depth + 5)], rgb("#e8f8ff"))
        c.rect(0, y0 + 1, T, 1, WHITE)
    elif kind == "industrial":
        for x in range(0, T, 8):  # hazard stripes, period 8
            c.poly([(x, y0 + 6), (x + 4, y0 + 2), (x + 6, y0 + 2), (x + 2, y0 + 6)], z["accent"][1])
        c.rect(0, y0 + 2, T, 1, top[0])
        c.rect(0, y0 + 6, T, 1, top[0])
    elif kind == "volcano":
        c.rect(0, y0 + 3, T, 1, z["accent"][1])  # glowing seam in the armour plate
        c.rect(0, y0 + 4, T, 1, z["accent"][0])
        for x in range(2, T, 8):
            c.set(x, y0 + 1, top[2])


def tile_ground_top(z, v):
    c = Canvas(T, T)
    body(c, z, 100 + v, 3)
    surface(c, z, v, 3)
    return c


def tile_ground(z, v):
    c = Canvas(T, T)
    body(c, z, 200 + v)
    return c


def tile_wall(z, v):
    """Wall face: offset blocks, so the hero has something to cling to."""
    c = Canvas(T, T)
    s = z["stone"] if z["kind"] not in ("industrial", "volcano") else z["soil"]
    c.rect(0, 0, T, T, darker(s[1], 0.2))
    rows = [(0, 0), (16, 8)]
    for (y, off) in rows:
        for x in range(-off, T, 16):
            bx = x + (4 * v if y else 0)
            c.rect(bx + 1, y + 1, 14, 14, s[1])
            c.rect(bx + 1, y + 1, 14, 1, s[2])
            c.rect(bx + 1, y + 14, 14, 1, s[0])
            c.rect(bx + 14, y + 1, 1, 14, s[0])
    return c


def tile_ledge(z, part):
    """Floating ledge: part 0 left end, 1 middle, 2 right end, in the top 16 px."""
    c = Canvas(T, T)
    body(c, z, 300 + part, 3)
    surface(c, z, part, 3, depth=6)
    for y in range(14, T):
        for x in range(T):
            c.px[y * T + x] = (0, 0, 0, 0)
    soil = z["soil"]
    c.rect(0, 13, T, 1, soil[0])
    for x in range(2, T, 9):  # roots or rivets dangling under the ledge
        c.rect(x, 14, 2, 2 + (x % 3), soil[0])
    if part in (0, 2):
        # Round off the lower corner of the outer end.
        for y in range(0, 16):
            for x in range(6):
                xx = x if part == 0 else T - 1 - x
                if (6 - x - 0.5) ** 2 + max(0, y - 8) ** 2 > 36:
                    c.px[y * T + xx] = (0, 0, 0, 0)
        c.outline(INK)
        for y in range(T):  # no rim on the joining side
            xx = T - 1 if part == 0 else 0
            if c.px[y * T + xx] == INK:
                c.px[y * T + xx] = (0, 0, 0, 0)
    else:
        c.outline(INK)
        for y in range(T):
            for xx in (0, T - 1):
                if c.px[y * T + xx] == INK:
                    c.px[y * T + xx] = (0, 0, 0, 0)
    return c


def tile_deco(z, v):
    c = Canvas(T, T)
    kind, acc = z["kind"], z["accent"]
    rnd = random.Random(v + 40)
    g = ramp(z["top"][1])
    if kind == "meadow":
        if v == 0:   # flowers
            for x, h, col in ((9, 10, acc[1]), (16, 14, rgb("#ffd23a")), (23, 9, rgb("#ffffff"))):
                c.line(x, 31, x, 31 - h, g[0])
                c.disc(x, 31 - h, 2.5, col)
                c.set(x, 31 - h, rgb("#ffd23a") if col != rgb("#ffd23a") else WHITE)
        elif v == 1:  # bush
            c.ball(16, 24, 12, 8, g)
            c.disc(10, 22, 1.5, acc[1])
            c.disc(20, 20, 1.5, acc[1])
        elif v == 2:  # mushroom
            c.rect(14, 22, 5, 10, rgb("#f4ecd8"))
            c.ball(16, 20, 9, 5, ramp("#e8343a"))
            for x, y in ((12, 18), (18, 17), (21, 20)):
                c.disc(x, y, 1.2, WHITE)
        else:         # wooden arrow sign
            wood = ramp("#b07a3a")
            c.rect(15, 16, 3, 16, wood[0])
            c.poly([(5, 8), (24, 8), (29, 12.5), (24, 17), (5, 17)], wood[1])
            c.rect(6, 9, 17, 1, wood[2])
    elif kind == "canyon":
        if v == 0:   # cactus
            cg = ramp("#4aa04a")
            c.slab(13, 8, 7, 24, cg, r=3)
            c.slab(6, 14, 5, 10, cg, r=2)
            c.slab(22, 12, 5, 9, cg, r=2)
            c.rect(9, 21, 5, 3, cg[1])
            c.rect(19, 18, 4, 3, cg[1])
            c.disc(16, 8, 2, rgb("#ff5a8a"))
        elif v == 1:  # skull
            c.ball(16, 24, 7, 6, ramp("#f4ecd8"))
            c.rect(13, 29, 7, 3, rgb("#e0d4b8"))
            c.disc(13.5, 24, 1.8, BLACK)
            c.disc(18.5, 24, 1.8, BLACK)
        elif v == 2:  # boulder
            c.ball(16, 24, 13, 8, z["stone"])
        else:         # dry bush
            for k in range(7):
                a = math.pi + k * math.pi / 6
                c.line(16, 31, 16 + math.cos(a) * 12, 31 + math.sin(a) * 10, rgb("#a06a3a"))
    elif kind == "industrial":
        if v == 0:   # barrel
            c.slab(8, 12, 16, 20, ramp("#2f6fe6"), r=2)
            c.rect(8, 16, 16, 2, ramp("#2f6fe6")[0])
            c.rect(8, 26, 16, 2, ramp("#2f6fe6")[0])
            c.rect(12, 19, 8, 5, acc[1])
        elif v == 1:  # pipe with valve
            pipe = ramp("#6a7a9a")
            c.slab(0, 20, 32, 7, pipe)
            c.slab(13, 8, 6, 13, pipe)
            c.disc(16, 8, 4, ramp("#e8343a")[1])
        elif v == 2:  # warning sign
            c.rect(15, 18, 2, 14, rgb("#6a7a9a"))
            c.poly([(16, 3), (27, 21), (5, 21)], acc[1])
            c.rect(15, 9, 2, 7, BLACK)
            c.rect(15, 17, 2, 2, BLACK)
        else:         # vent crate
            c.slab(4, 16, 24, 16, ramp("#5a6a9a"), r=1)
            for y in range(19, 30, 3):
                c.rect(7, y, 18, 1, BLACK)
    elif kind == "swamp":
        if v == 0:   # glowing mushrooms
            for x, h in ((10, 8), (19, 12), (25, 6)):
                c.rect(x - 1, 31 - h, 2, h, rgb("#d8c8e0"))
                glow(c, x, 31 - h, 6, alpha(acc[1], 120))
                c.ball(x, 31 - h, 4, 2.5, acc)
        elif v == 1:  # reeds
            for x in (8, 12, 17, 22, 25):
                h = 12 + (x * 7) % 10
                c.line(x, 31, x + 1, 31 - h, g[0])
                c.rect(x, 31 - h, 2, 4, rgb("#7a4a2a"))
        elif v == 2:  # dead stump
            c.slab(10, 16, 12, 16, ramp("#5a3a4a"), r=1)
            c.line(12, 16, 7, 8, ramp("#5a3a4a")[1], 2)
            c.line(20, 16, 25, 10, ramp("#5a3a4a")[1], 2)
        else:         # bubbling toxic puddle
            c.ellipse(16, 29, 13, 3, alpha(rgb("#9ae05a"), 230))
            c.ring(11, 25, 3, 2, rgb("#c8ff8a"))
            c.ring(20, 23, 2, 1, rgb("#c8ff8a"))
    elif kind == "ice":
        if v == 0:   # ice crystal
            c.poly([(16, 4), (22, 18), (16, 31), (10, 18)], alpha(rgb("#8ad8ff"), 230))
            c.poly([(16, 4), (22, 18), (16, 18)], alpha(WHITE, 220))
            c.poly([(7, 18), (11, 24), (7, 31), (3, 24)], alpha(rgb("#5ab0ff"), 220))
        elif v == 1:  # snowy pine
            pine = ramp("#2a6a5a")
            for k, y in enumerate((6, 13, 20)):
                c.poly([(16, y), (24 + k * 2, y + 9), (8 - k * 2, y + 9)], pine[1])
                c.rect(10 - k * 2, y + 8, 12 + k * 4, 1, WHITE)
            c.rect(14, 29, 4, 3, rgb("#6a4a3a"))
        elif v == 2:  # snowman
            c.ball(16, 25, 7, 6, ramp("#f0f8ff", 0.3, 0.2))
            c.ball(16, 14, 5, 5, ramp("#f0f8ff", 0.3, 0.2))
            c.set(14, 13, BLACK)
            c.set(17, 13, BLACK)
            c.rect(12, 16 - 6, 1, 1, BLACK)
            c.poly([(16, 15), (12, 16), (16, 16)], rgb("#ff8a1e"))
        else:         # snow mound
            c.ball(16, 28, 14, 5, ramp("#f0f8ff", 0.3, 0.2))
    else:  # volcano
        if v == 0:   # lava vent with a flame
            c.ball(16, 27, 11, 5, z["stone"])
            glow(c, 16, 20, 9, alpha(acc[1], 200))
            c.poly([(12, 26), (16, 10), (20, 26)], acc[1])
            c.poly([(14, 26), (16, 16), (18, 26)], rgb("#ffe95a"))
        elif v == 1:  # red warning light post
            c.rect(14, 12, 4, 20, rgb("#3a2a30"))
            glow(c, 16, 10, 7, alpha(rgb("#ff3030"), 200))
            c.disc(16, 10, 3, rgb("#ff3030"))
        elif v == 2:  # spiky rock
            c.poly([(4, 31), (10, 12), (16, 22), (21, 6), (28, 31)], z["stone"][1])
            c.poly([(21, 6), (28, 31), (22, 31)], z["stone"][0])
        else:         # hanging chain
            for y in range(0, 32, 4):
                c.ring(16, y + 2, 2.5, 1.2, rgb("#7a6a70"))
    c.outline(INK)
    return c


def tiles_sheet(n):
    z = ZONES[n]
    s = Sheet(f"tiles_zone0{n}", T, T, f"Zone {n} tiles ({z['title']}): top, body, wall, ledge ends, props.", G)
    s.add("ground_top", [tile_ground_top(z, v) for v in range(4)], fps=1)
    s.add("ground", [tile_ground(z, v) for v in range(4)], fps=1)
    s.add("wall", [tile_wall(z, v) for v in range(2)], fps=1)
    s.add("ledge", [tile_ledge(z, p) for p in range(3)], fps=1)
    s.add("deco", [tile_deco(z, v) for v in range(4)], fps=1)
    return s


# --- backdrops ------------------------------------------------------------------------------

def gradient(w, h, top, bottom, bands=12):
    """Vertical sky gradient in a few flat bands with dithered borders (pixel-art style)."""
    a, b = rgb(top), rgb(bottom)
    c = Canvas(w, h)
    for y in range(h):
        t = y / (h - 1) * (bands - 1)
        k = int(t)
        frac = t - k
        for x in range(w):
            # 2x2 ordered dither between band k and k + 1.
            thr = (0.25, 0.75, 1.0, 0.5)[(x % 2) + 2 * (y % 2)]
            band = k + (1 if frac > thr * 0.999 else 0)
            c.px[y * w + x] = mix(a, b, min(band, bands - 1) / (bands - 1))
    return c


def ridge(w, base, amps, seed):
    """Height per column of a silhouette that repeats every w pixels."""
    rnd = random.Random(seed)
    terms = [(k, a, rnd.uniform(0, 2 * math.pi)) for k, a in amps]
    return [base + sum(a * math.sin(2 * math.pi * k * x / w + p) for k, a, p in terms) for x in range(w)]


def fill_below(c, heights, col, rim=None):
    for x, hy in enumerate(heights):
        top = int(round(hy))
        for y in range(max(0, top), c.h):
            c.px[y * c.w + x] = col
        if rim and 0 <= top < c.h:
            c.px[top * c.w + x] = rim


def wrapped(w, xs):
    """Positions of a feature and its copies one period left and right."""
    return [x - w for x in xs] + list(xs) + [x + w for x in xs]


def backdrop(n, w=BW, h=BH):
    """The zone's scenery layer: sky is left clear for the far gradient behind it."""
    z = ZONES[n]
    c = Canvas(w, h)
    kind = z["kind"]
    k = h / BH
    far, mid, near = z["far"], z["mid"], z["near"]
    if kind == "ice":
        c.disc(200 * w / BW, 30 * k, 12 * k, rgb("#f4f8ff"))
        c.disc(196 * w / BW, 26 * k, 3 * k, rgb("#d8e4f8"))
        rnd = random.Random(5)
        for _ in range(40):
            c.set(rnd.randrange(w), rnd.randrange(int(70 * k)), alpha(WHITE, rnd.choice((140, 200, 255))))
    if kind == "meadow" or kind == "canyon":
        sx = 60 * w / BW
        glow(c, sx, 34 * k, 22 * k, alpha(rgb("#fff4c0"), 160))
        c.disc(sx, 34 * k, 10 * k, rgb("#fff4c0"))
    # Far range.
    if kind == "ice":
        far_h = ridge(w, 84 * k, [(3, 10 * k), (7, 6 * k), (13, 3 * k)], n)
        # Sharper peaks: fold the ridge.
        far_h = [84 * k - abs(hh - 84 * k) * 2.2 for hh in far_h]
    elif kind == "canyon":
        # Flat-topped mesas with steep sides over low rolling ground.
        far_h = ridge(w, 92 * k, [(2, 3 * k), (5, 2 * k)], n)
        for mx, half, top in ((30, 22, 58), (104, 14, 70), (160, 30, 52), (222, 12, 66)):
            mx, half = mx * w / BW, half * w / BW
            for x in range(w):
                d = min(abs(x - mx), abs(x - mx - w), abs(x - mx + w))
                slope = 7 * k
                if d < half:
                    far_h[x] = min(far_h[x], top * k)
                elif d < half + slope:
                    far_h[x] = min(far_h[x], top * k + (d - half) / slope * (far_h[x] - top * k))
    else:
        far_h = ridge(w, 82 * k, [(2, 9 * k), (5, 6 * k), (11, 2 * k)], n)
    fill_below(c, far_h, far, lighter(far, 0.25))
    # Middle layer with the zone's landmarks.
    mid_h = ridge(w, 104 * k, [(3, 7 * k), (4, 5 * k), (9, 2 * k)], n + 10)
    if kind == "industrial":
        rnd = random.Random(3)
        for x in wrapped(w, range(0, w, 32)):
            bw_, bh = 22 + (x * 7) % 9, (30 + (x * 13) % 40) * k
            c.rect(x, int(100 * k - bh), bw_, int(bh + 60 * k), mid)
            for yy in range(int(100 * k - bh) + 4, int(100 * k), 6):     # lit windows
                for xx in range(x + 3, x + bw_ - 3, 5):
                    if (xx * 31 + yy * 17) % 5 < 2:
                        c.rect(xx, yy, 2, 2, rgb("#ffd86a"))
            if (x // 32) % 2 == 0:
                c.rect(x + 4, int(100 * k - bh - 16 * k), 5, int(16 * k), mid)   # chimney
                c.disc(x + 6, 100 * k - bh - 20 * k, 3 * k, alpha(rgb("#8a9ac8"), 70))
        mid_h = [110 * k] * w
    elif kind == "volcano":
        for cx in wrapped(w, (70, 190)):
            c.poly([(cx - 50, 110 * k), (cx - 8, 52 * k), (cx + 8, 52 * k), (cx + 50, 110 * k)], mid)
            lava = z["accent"]
            c.rect(cx - 8, 52 * k, 17, max(1, 2 * k), lava[2])          # glowing crater lip
            for dx, length in ((-4, 22), (2, 34), (6, 16)):             # lava runs down the flanks
                c.line(cx + dx, 53 * k, cx + dx * 2.5, (53 + length) * k, lava[1], 2)
            glow(c, cx, 50 * k, 16 * k, alpha(z["accent"][1], 120))
        for x in wrapped(w, (20, 130, 230)):  # fortress towers
            c.rect(x, int(70 * k), 14, int(60 * k), near)
            for bx in range(x, x + 14, 4):
                c.rect(bx, int(66 * k), 2, 4, near)
            c.rect(x + 5, int(80 * k), 3, 3, z["accent"][1])
    fill_below(c, mid_h, mid, lighter(mid, 0.2) if kind != "industrial" else None)
    if kind in ("meadow", "swamp", "ice"):
        for x in wrapped(w, range(8, w, 23)):
            base = mid_h[int(x) % w]
            hh = (10 + (x * 5) % 9) * k
            tree = darker(mid, 0.25) if kind != "ice" else rgb("#2a5a6a")
            if kind == "swamp":  # dead crooked trees
                c.line(x, base, x + 2, base - hh * 1.4, tree, 2)
                c.line(x + 2, base - hh, x + 6, base - hh * 1.5, tree, 1)
                c.line(x + 1, base - hh * 0.8, x - 4, base - hh * 1.2, tree, 1)
            else:
                c.poly([(x - 5 * k, base + 2), (x, base - hh), (x + 5 * k, base + 2)], tree)
                if kind == "ice":
                    c.poly([(x - 2 * k, base - hh * 0.6), (x, base - hh), (x + 2 * k, base - hh * 0.6)], WHITE)
    # Near layer.
    near_h = ridge(w, 124 * k, [(2, 5 * k), (6, 3 * k), (12, 1.5 * k)], n + 20)
    fill_below(c, near_h, near, lighter(near, 0.15))
    if kind == "swamp":
        for y in range(int(96 * k), int(120 * k)):   # toxic fog band
            a = int(70 * (1 - abs(y - 108 * k) / (12 * k)))
            if a > 0:
                for x in range(w):
                    c.set(x, y, alpha(rgb("#9ae05a"), a))
    if kind == "volcano":
        for y in range(int(136 * k), h):
            for x in range(w):
                c.set(x, y, alpha(z["accent"][1], 90))
    return c


def far_sky(n, w=16, h=BH):
    z = ZONES[n]
    return gradient(w, h, z["sky"][0], z["sky"][1])


def cloud(c, x, y, s, col, shade):
    for dx, dy, r in ((-1.0, 0.2, 0.55), (-0.4, -0.25, 0.7), (0.3, -0.1, 0.65), (0.95, 0.25, 0.5), (0.0, 0.35, 0.6)):
        c.disc(x + dx * s, y + dy * s + 0.15 * s, r * s, shade)
    for dx, dy, r in ((-1.0, 0.2, 0.55), (-0.4, -0.25, 0.7), (0.3, -0.1, 0.65), (0.95, 0.25, 0.5), (0.0, 0.35, 0.6)):
        c.disc(x + dx * s, y + dy * s, r * s, col)
    c.ellipse(x - 0.5 * s, y - 0.45 * s, 0.35 * s, 0.15 * s, lighter(col, 0.6))


def clouds(n, w=BW, h=64):
    z = ZONES[n]
    c = Canvas(w, h)
    col = alpha(z["cloud"], 235)
    shade = alpha(darker(z["cloud"], 0.25), 235)
    for x, y, s in ((30, 26, 13), (110, 40, 9), (170, 22, 15), (235, 44, 8)):
        for xx in wrapped(w, [x]):
            cloud(c, xx, y, s, col, shade)
    return c


def sheets():
    out = []
    for n in range(1, 7):
        out.append(tiles_sheet(n))
    for n in range(1, 7):
        t = ZONES[n]["title"]
        out.append(Sheet(f"bg_zone0{n}", BW, BH, f"Zone {n} scenery layer ({t}), repeats sideways.", G,
                         ppu=BG_PPU).add("idle", [backdrop(n)], fps=1))
        out.append(Sheet(f"bg_zone0{n}_far", 16, BH, f"Zone {n} sky gradient, stretched behind the scenery.",
                         G, ppu=BG_PPU).add("idle", [far_sky(n)], fps=1))
        out.append(Sheet(f"clouds_zone0{n}", BW, 64, f"Zone {n} cloud strip, repeats sideways.", G,
                         ppu=BG_PPU).add("idle", [clouds(n)], fps=1))
    return out


def notes():
    return ["Tiles are 32x32 (one world unit). `ground_top` has its walkable surface 3 px below the "
            "tile's top, with grass or props poking into those 3 px; `ground` and `wall` repeat in "
            "both directions.",
            "`ledge` frames are left end, middle, right end of a floating platform using the top "
            "16 px of the tile; `deco` props stand on the bottom row, placed on top of a ground tile.",
            "Backdrops (`bg_zone0N`) leave the sky clear: put `bg_zone0N_far` (stretched to the view) "
            "behind them and `clouds_zone0N` in front; all three repeat every 256 px for the "
            "scrolling texture offset."]
