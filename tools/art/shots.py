"""Shots: the hero's plain and charged shots with their charge glow and muzzle
flash, and every enemy and boss projectile. Horizontal shots point RIGHT
(the direction the hero faces); the game mirrors them for leftward flight."""
import math

from canvas import Canvas
from fx import glow, spark_star
from palette import INK, WHITE, ENERGY, rgb, alpha, ramp
from sheet import Sheet

G = "Shots and projectiles"


def _pellet(w, h, core, mid, rim, i, tail=True, round_=False):
    """Glowing bolt pointing right: bright core, coloured body, fading tail."""
    c = Canvas(w, h)
    cy = h / 2
    if tail:
        for k in range(w // 2):
            a = int(200 * (k / (w / 2)))
            c.rect(k, int(cy) - 1 + ((k + i) % 3 == 0), 1, 2, alpha(mid, a))
    rx = h / 2 if round_ else w * 0.3
    cx = w - rx - 1
    glow(c, cx, cy, rx + 2, alpha(rim, 200))
    c.ellipse(cx, cy, rx, h / 2 - 1, rim)
    c.ellipse(cx + 0.5, cy, rx * 0.75, h / 2 - 2, mid)
    c.ellipse(cx + 1, cy - 0.5, max(1, rx * 0.4), max(1, h / 2 - 3 + (i % 2)), core)
    return c


def hero_shots():
    out = []
    s = Sheet("shot_bullet", 16, 8, "Hero's plain shot, a cyan energy bolt.", G)
    s.add("fly", [_pellet(16, 8, WHITE, ENERGY[2], ENERGY[3], i) for i in range(2)], fps=12)
    out.append(s)

    frames = []
    for i in range(3):
        c = Canvas(32, 16)
        # Tail of sparks, wide glowing head, crackling rim.
        for k in range(12):
            x = k + (i * 3) % 4
            y = 8 + int(round(math.sin(k * 0.9 + i * 2.1) * 3))
            c.rect(x, y, 2, 1, alpha(ENERGY[1], 60 + k * 14))
        glow(c, 22, 8, 10, alpha(ENERGY[2], 230))
        c.ellipse(22, 8, 9, 7, ENERGY[3])
        c.ellipse(23, 8, 7, 5.5, ENERGY[2])
        c.ellipse(24, 8, 4.5, 3.5, ENERGY[1])
        c.ellipse(25, 7.5, 2.5, 2, WHITE)
        for k in range(4):
            a = k * math.pi / 2 + i * 0.7
            c.set(int(22 + math.cos(a) * 9), int(8 + math.sin(a) * 7), WHITE)
        frames.append(c)
    out.append(Sheet("shot_charged", 32, 16, "Hero's charged shot, a big crackling energy ball.", G)
               .add("fly", frames, fps=12))

    frames = []
    for i in range(4):
        c = Canvas(48, 48)
        r = 20 - i * 3
        glow(c, 24, 24, r + 4, alpha(ENERGY[2], 150))
        c.ring(24, 24, r, r - 2, alpha(ENERGY[1], 230))
        c.ring(24, 24, r - 2, r - 3, alpha(WHITE, 200))
        # Sparks being drawn in towards the hero.
        for k in range(6):
            a = k * math.pi / 3 + i * 0.5
            d = 22 - ((i * 5 + k * 3) % 12)
            spark_star(c, int(24 + math.cos(a) * d), int(24 + math.sin(a) * d), 2, ENERGY[1])
        frames.append(c)
    out.append(Sheet("charge_effect", 48, 48, "Glow ring that closes in while the shot charges.", G)
               .add("loop", frames, fps=12))

    frames = []
    for i in range(2):
        c = Canvas(16, 16)
        glow(c, 6, 8, 8 - i * 2, alpha(ENERGY[1], 255))
        spark_star(c, 6, 8, 5 - i * 2, WHITE)
        c.disc(6, 8, 3 - i, WHITE)
        frames.append(c)
    out.append(Sheet("muzzle_flash", 16, 16, "Flash at the arm cannon's muzzle.", G)
               .add("flash", frames, fps=20, loop=False))

    frames = []
    for i in range(4):
        c = Canvas(16, 16)
        r = 2 + i * 2
        c.ring(8, 8, r, r - 1.5, alpha(WHITE if i < 2 else ENERGY[1], 255 - i * 50))
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            c.set(int(8 + math.cos(a) * (r + 2)), int(8 + math.sin(a) * (r + 2)), ENERGY[1])
        frames.append(c)
    out.append(Sheet("impact", 16, 16, "Spark where a shot hits something.", G)
               .add("hit", frames, fps=20, loop=False))
    return out


def _orb(size, ramp_, i, spikes=0):
    c = Canvas(size, size)
    cx = cy = size / 2
    r = size / 2 - 2
    glow(c, cx, cy, r + 2, alpha(ramp_[1], 150))
    for k in range(spikes):
        a = k * 2 * math.pi / spikes + i * math.pi / spikes
        c.line(cx, cy, cx + math.cos(a) * (r + 1), cy + math.sin(a) * (r + 1), ramp_[0], 2)
    c.ball(cx, cy, r - 1 + (i % 2) * 0.5, r - 1 + (i % 2) * 0.5, ramp_)
    c.disc(cx - r * 0.3, cy - r * 0.3, max(1, r * 0.3), WHITE)
    c.outline(INK)
    return c


def _beam(w, h, core, mid, rim, i, vertical):
    """Long beam segment; vertical beams fall with their bright head at the bottom."""
    c = Canvas(w, h)
    if vertical:
        cx = w / 2
        for y in range(h):
            t = y / (h - 1)
            half = 1 + t * (w / 2 - 2)
            a = int(80 + 175 * t)
            c.rect(int(cx - half), y, int(half * 2), 1, alpha(rim, a))
            if t > 0.2:
                c.rect(int(cx - half * 0.6), y, max(1, int(half * 1.2)), 1, alpha(mid, a))
            if t > 0.45:
                c.rect(int(cx - 1), y, 2, 1, core)
        c.ellipse(cx, h - 4, w / 2 - 1, 3.5, mid)
        c.ellipse(cx, h - 4.5, w / 2 - 2.5, 2, core)
        for k in range(3):
            y = (i * 4 + k * 7) % (h - 6)
            c.set(int(cx + (-2 if k % 2 else 2)), y, WHITE)
    else:
        cy = h / 2
        for x in range(w):
            t = x / (w - 1)
            half = 1 + t * (h / 2 - 2)
            a = int(80 + 175 * t)
            c.rect(x, int(cy - half), 1, int(half * 2), alpha(rim, a))
            if t > 0.2:
                c.rect(x, int(cy - half * 0.6), 1, max(1, int(half * 1.2)), alpha(mid, a))
            if t > 0.45:
                c.rect(x, int(cy - 1), 1, 2, core)
        c.ellipse(w - 4, cy, 3.5, h / 2 - 1, mid)
        c.ellipse(w - 4.5, cy, 2, h / 2 - 2.5, core)
        for k in range(3):
            x = (i * 4 + k * 7) % (w - 6)
            c.set(x, int(cy + (-2 if k % 2 else 2)), WHITE)
    return c


def _rect_bullet(w, h, ramp_, i):
    c = Canvas(w, h)
    c.round_rect(2, 1, w - 3, h - 2, 2, ramp_[0])
    c.round_rect(3, 2, w - 6, h - 4, 1, ramp_[1])
    c.rect(4 + i, 2, w - 9, 1, ramp_[2])
    c.rect(w - 4, 2, 2, h - 4, WHITE)
    c.rect(0, h // 2 - 1, 2, 2, alpha(ramp_[1], 140))
    c.outline(INK)
    return c


def enemy_shots():
    red = ramp("#f03040")
    purple = ramp("#a44dff")
    blue = [rgb("#ffffff"), rgb("#8ff0ff"), rgb("#2f8cff")]
    pink_purple = [rgb("#ffffff"), rgb("#e59bff"), rgb("#8a2be8")]
    orange = ramp("#ff8a1e")
    slime = ramp("#7de04a")
    projectiles = [
        ("red_bullet", 12, 12, "Round red bullet.", lambda i: _orb(12, red, i)),
        ("red_rect_bullet", 16, 8, "Red slug with a hot tip (points right).", lambda i: _rect_bullet(16, 8, red, i)),
        ("bullet_red", 16, 8, "Red-orange tracer bolt (points right).",
         lambda i: _pellet(16, 8, WHITE, orange[2], rgb("#e8343a"), i)),
        ("blue_beam", 12, 24, "Falling blue beam, bright head at the bottom.",
         lambda i: _beam(12, 24, blue[0], blue[1], blue[2], i, True)),
        ("bullet_vertical", 8, 16, "Red bolt flying straight up (head at the top).",
         lambda i: _beam(8, 16, WHITE, orange[2], rgb("#e8343a"), i, True).flipped_v()),
        ("purple_bullet", 16, 16, "Aimed purple orb fired by the tower and tank bosses.",
         lambda i: _orb(16, purple, i, spikes=4)),
        ("ball_shot", 16, 16, "Lobbed green slime ball.", lambda i: _slime_ball(slime, i)),
        ("purple_beam", 24, 12, "Purple beam segment (points right).",
         lambda i: _beam(24, 12, pink_purple[0], pink_purple[1], pink_purple[2], i, False)),
        ("machine_beam_shot", 12, 24, "Cyan beam that the gunship drops (head at the bottom).",
         lambda i: _beam(12, 24, WHITE, rgb("#b8fff0"), rgb("#18c8a8"), i, True)),
    ]
    out = []
    for name, w, h, desc, fn in projectiles:
        out.append(Sheet(name, w, h, desc, G).add("fly", [fn(0), fn(1)], fps=10))
    return out


def _slime_ball(r_, i):
    c = Canvas(16, 16)
    c.ball(8, 8.5 + i * 0.5, 6 + i * 0.5, 5.5 - i * 0.5, r_)
    c.disc(5.5, 6, 1.2, WHITE)
    c.set(11, 12, r_[0])
    c.rect(7, 14 - i, 2, 1 + i, r_[1])  # drip
    c.outline(INK)
    return c


def sheets():
    return hero_shots() + enemy_shots()


def notes():
    return ["Horizontal shots (`shot_bullet`, `shot_charged`, `red_rect_bullet`, `bullet_red`, "
            "`purple_beam`) point right; mirror them for leftward flight.",
            "`blue_beam` and `machine_beam_shot` fall with their bright head at the bottom; "
            "`bullet_vertical` flies up with its head at the top.",
            "`machine_beam_shot` is the projectile art for the gunship; the gunship itself is the "
            "enemy sheet `machine_beam`."]
