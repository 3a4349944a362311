"""Shared effects: fireball explosions, smoke, sparks and the generic death
animation that enemies and bosses play on their "destroy" strip."""
import math
import random

from canvas import Canvas, CLEAR
from palette import FIRE, SMOKE, INK, WHITE, alpha


def _blobs(seed, count):
    rnd = random.Random(seed)
    out = [(0.0, 0.0, 0.62)]
    for i in range(count):
        ang = (i / count) * 2 * math.pi + rnd.uniform(-0.4, 0.4)
        out.append((ang, rnd.uniform(0.35, 0.62), rnd.uniform(0.3, 0.46)))
    return out


def fireball(dst, cx, cy, radius, t, seed=1, blobs=7):
    """Draws one explosion moment onto dst; t runs 0 (flash) to 1 (last wisps)."""
    c = Canvas(dst.w, dst.h)  # own layer, so fading the smoke leaves dst alone
    rnd = random.Random(seed * 31 + int(t * 100))
    grow = 0.35 + 0.65 * min(1.0, t * 2.2)
    R = radius * grow
    parts = _blobs(seed, blobs)
    if t < 0.55:
        # Hot phase: dark red rim, orange body, yellow and white core.
        bands = [(1.0, FIRE[4]), (0.86, FIRE[3]), (0.68, FIRE[2]), (0.46, FIRE[1]), (0.24, FIRE[0])]
        heat = t / 0.55
        for k, (scale, col) in enumerate(bands):
            # The core shrinks as the fire cools.
            s = scale * (1.0 - heat * 0.35 * k / 4)
            for ang, dist, rad in parts:
                bx = cx + math.cos(ang) * dist * R
                by = cy + math.sin(ang) * dist * R - t * radius * 0.15
                c.disc(bx, by, rad * R * s, col)
    else:
        # Smoke phase: grey puffs that rise, thin out and break up.
        k = (t - 0.55) / 0.45
        cols = [SMOKE[2], SMOKE[1], SMOKE[0]]
        for j, col in enumerate(cols):
            for ang, dist, rad in parts:
                bx = cx + math.cos(ang) * dist * R * (1 + k * 0.3)
                by = cy + math.sin(ang) * dist * R - k * radius * 0.35 - t * radius * 0.15
                c.disc(bx, by - j * 0.6, rad * R * (1.0 - 0.22 * j) * (1 - 0.25 * k), col)
        if k < 0.5:
            for ang, dist, rad in parts[:3]:
                c.disc(cx + math.cos(ang) * dist * R * 0.5, cy + math.sin(ang) * dist * R * 0.5,
                       rad * R * 0.3 * (1 - 2 * k), FIRE[2])
        # Dissolve: punch holes that grow with k.
        holes = int(k * 40)
        for _ in range(holes):
            hx, hy = rnd.uniform(cx - R * 1.3, cx + R * 1.3), rnd.uniform(cy - R * 1.4, cy + R)
            hole_r = rnd.uniform(1, 2 + 4 * k) * radius / 24
            for yy in range(int(hy - hole_r), int(hy + hole_r) + 1):
                for xx in range(int(hx - hole_r), int(hx + hole_r) + 1):
                    if (xx - hx) ** 2 + (yy - hy) ** 2 <= hole_r * hole_r and 0 <= xx < c.w and 0 <= yy < c.h:
                        c.px[yy * c.w + xx] = CLEAR
        c.fade(1.0 - k * 0.55)
    dst.blit(c, 0, 0)


def explosion_frames(size, n=7, seed=3, debris=None):
    """A full explosion strip on size x size frames."""
    frames = []
    rnd = random.Random(seed)
    bits = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.6, 1.0)) for _ in range(10)]
    for i in range(n):
        t = i / (n - 1)
        c = Canvas(size, size)
        if i == 0:
            c.disc(size / 2, size / 2, size * 0.2, FIRE[1])
            c.disc(size / 2, size / 2, size * 0.13, FIRE[0])
            for k in range(8):  # star-shaped flash
                a = k * math.pi / 4
                c.line(size / 2, size / 2, size / 2 + math.cos(a) * size * 0.3,
                       size / 2 + math.sin(a) * size * 0.3, FIRE[0], 2 if k % 2 == 0 else 1)
        else:
            fireball(c, size / 2, size / 2 + size * 0.04, size * 0.42, t, seed)
        if i < n - 2:
            if i <= 3:
                c.outline(alpha(INK, 200))
            for ang, sp in bits:
                d = size * (0.18 + 0.32 * t) * sp
                col = (debris or [FIRE[1], FIRE[2]])[int(ang * 10) % len(debris or [0, 0])]
                c.rect(int(size / 2 + math.cos(ang) * d), int(size / 2 + math.sin(ang) * d + t * t * size * 0.2),
                       2, 2, col)
        frames.append(c)
    return frames


def spark_star(c, cx, cy, r, col, core=WHITE):
    c.line(cx - r, cy, cx + r, cy, col)
    c.line(cx, cy - r, cx, cy + r, col)
    c.line(cx - r // 2, cy - r // 2, cx + r // 2, cy + r // 2, col)
    c.line(cx - r // 2, cy + r // 2, cx + r // 2, cy - r // 2, col)
    c.set(cx, cy, core)


def _palette_of(base):
    """The most common opaque colours of a sprite: used for flying debris."""
    counts = {}
    for p in base.px:
        if p[3] == 255:
            counts[p] = counts.get(p, 0) + 1
    ranked = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    return [p for p, _ in ranked[:4]] or [WHITE]


def destroy_frames(base, n=5, seed=7, blast=0.5):
    """Death strip made from a live frame: a white hit flash, a red-hot flash,
    then an explosion with debris in the sprite's own colours, fading out."""
    w, h = base.w, base.h
    size = min(w, h)
    cols = _palette_of(base)
    rnd = random.Random(seed)
    chunks = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.5, 1.0), cols[i % len(cols)]) for i in range(9)]
    out = []
    for i in range(n):
        c = Canvas(w, h)
        if i == 0:
            c.blit(base, 0, 0)
            c.map(lambda p: (255, 255, 255, p[3]) if p[:3] != INK[:3] else p)
        elif i == 1:
            c.blit(base, 0, 1)
            c.map(lambda p: (min(255, p[0] + 120), p[1] // 2, p[2] // 2, p[3]))
            fireball(c, w / 2, h / 2, size * blast * 0.5, 0.05, seed)
        else:
            t = (i - 1) / (n - 1)
            fireball(c, w / 2, h / 2, size * blast, 0.25 + 0.75 * t, seed)
            for ang, sp, col in chunks:
                d = size * (0.15 + 0.4 * t) * sp
                x = int(w / 2 + math.cos(ang) * d)
                y = int(h / 2 + math.sin(ang) * d * 0.8 + t * t * h * 0.25)
                if t < 0.9:
                    c.rect(x, y, 3, 2, INK)
                    c.rect(x, y, 2, 1, col)
        out.append(c)
    return out


def glow(c, cx, cy, r, col, strength=1.0):
    """Soft radial glow (alpha falls off with distance) for energy effects."""
    for yy in range(int(cy - r) - 1, int(cy + r) + 2):
        for xx in range(int(cx - r) - 1, int(cx + r) + 2):
            d = math.hypot(xx + 0.5 - cx, yy + 0.5 - cy) / r
            if d < 1.0:
                a = int(col[3] * strength * (1 - d) ** 1.5)
                if a > 0:
                    c.set(xx, yy, (col[0], col[1], col[2], min(255, a)))


def boss_destroy_frames(base, n=7, seed=9):
    """A boss goes down in a chain of blasts over its body, then one big one."""
    w, h = base.w, base.h
    rnd = random.Random(seed)
    opaque = [(i % w, i // w) for i, p in enumerate(base.px) if p[3] == 255]
    spots = [opaque[rnd.randrange(len(opaque))] for _ in range(8)] if opaque else [(w // 2, h // 2)] * 8
    size = min(w, h)
    out = []
    for i in range(n):
        c = Canvas(w, h)
        t = i / (n - 1)
        if i < n - 2:
            body = base.copy()
            if i == 0:
                body.map(lambda p: (255, 255, 255, p[3]) if p[:3] != INK[:3] else p)
            else:
                # Scorched: darker and redder each frame, and shaking.
                k = 0.15 * i
                body.map(lambda p: (int(p[0] * (1 - k) + 90 * k), int(p[1] * (1 - k * 1.3)),
                                    int(p[2] * (1 - k * 1.3)), p[3]))
                body = body.shifted(1 if i % 2 else -1, 0)
            if i >= 3:
                body.fade(1.0 - (i - 2) * 0.3)
            c.blit(body, 0, 0)
        # Blasts started at staggered times, each running its own short life.
        for k, (x, y) in enumerate(spots):
            start = k * 0.08
            local = (t - start) / 0.45
            if 0 <= local <= 1:
                fireball(c, x, y, size * 0.16, local, seed + k)
        if i >= n - 4:
            big = (i - (n - 4)) / 3
            fireball(c, w / 2, h / 2, size * 0.42, 0.1 + 0.9 * big, seed)
        out.append(c)
    return out
