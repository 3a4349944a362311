"""The six zone bosses (and the eye boss's minion and the yellow boss's shield).
Each boss sheet has "idle", "move", "shot" and "destroy". The tank faces RIGHT
(its behaviour mirrors it to drive left); the others are near-symmetric or face left."""
import math

from canvas import Canvas
from fx import glow, spark_star, boss_destroy_frames, destroy_frames
from palette import (INK, WHITE, BLACK, rgb, alpha, ramp, lighter, RED, YELLOW, GUNMETAL, STEEL,
                     CYAN, FIRE)
from sheet import Sheet

G = "Bosses"


def flash_at(c, x, y, r, col):
    glow(c, x, y, r + 4, alpha(col, 255))
    spark_star(c, int(x), int(y), r, col)
    c.disc(x, y, r * 0.45, WHITE)


def boss_sheet(name, w, h, desc, draw, counts=(4, 4, 3), seed=1, fps=(6, 8, 10)):
    s = Sheet(name, w, h, desc, G)
    first = None
    for (strip, n), f in zip((("idle", counts[0]), ("move", counts[1]), ("shot", counts[2])), fps):
        frames = []
        for i in range(n):
            c = Canvas(w, h)
            draw(c, strip, i, n)
            c.outline(INK)
            if strip == "shot":
                draw_fx = getattr(draw, "shot_fx", None)
                if draw_fx:
                    draw_fx(c, i, n)
            frames.append(c)
        first = first or frames[0]
        s.add(strip, frames, fps=f, loop=(strip != "shot"))
    s.add("destroy", boss_destroy_frames(first, 7, seed), fps=8, loop=False)
    return s


# --- tank (zone 1): olive battle tank, cannon to the right ----------------------------------------

def draw_tank(c, state, i, n):
    olive = ramp("#6f9a3a", 0.45, 0.45)
    dark = ramp("#3e5a2a")
    moving = state == "move"
    bob = (i % 2) if moving else 0
    recoil = [0, 4, 2][i] if state == "shot" else 0
    # Treads: dark belt with road wheels; the lugs scroll while moving.
    c.round_rect(8, 66, 112, 26, 12, rgb("#2a2a36"))
    c.round_rect(10, 68, 108, 22, 10, rgb("#44445a"))
    shift = (i * 4) % 8 if moving else 0
    for x in range(14 - 8 + shift, 116, 8):
        c.rect(x, 66, 4, 2, rgb("#5a5a70"))
        c.rect(x, 90, 4, 2, rgb("#5a5a70"))
    for k, x in enumerate(range(22, 110, 17)):
        c.disc(x, 79, 8, rgb("#2a2a36"))
        c.disc(x, 79, 6.5, STEEL[1])
        c.disc(x, 79, 3, GUNMETAL[0])
        a = (i * 0.8 if moving else 0) + k
        c.set(int(x + math.cos(a) * 4.5), int(79 + math.sin(a) * 4.5), STEEL[2])
    # Hull with sloped front (right), side skirt and rivets.
    y = 48 - bob
    c.poly([(6, y + 4), (16, y - 4), (104, y - 4), (124, y + 8), (118, y + 20), (10, y + 20)], olive[1])
    c.poly([(6, y + 12), (122, y + 12), (118, y + 20), (10, y + 20)], olive[0])
    c.rect(16, y - 4, 88, 2, olive[2])
    for x in range(18, 112, 12):
        c.rect(x, y + 15, 2, 2, dark[0])
    c.rect(20, y + 2, 22, 6, dark[1])                       # engine grille
    for x in range(22, 42, 3):
        c.rect(x, y + 3, 1, 4, dark[0])
    # Turret with a hatch and a yellow star emblem, cannon barrel to the right.
    ty = 28 - bob
    bx = 78 - recoil
    c.rect(bx, ty + 8, 40, 7, dark[0])
    c.rect(bx, ty + 8, 40, 2, olive[2])
    c.rect(bx + 2, ty + 10, 36, 3, olive[1])
    c.slab(bx + 38, ty + 5, 8, 13, dark, r=1)                # muzzle brake
    c.poly([(40, ty + 20), (46, ty + 2), (82, ty + 2), (90, ty + 20)], olive[1])
    c.poly([(46, ty + 2), (82, ty + 2), (84, ty + 6), (44, ty + 6)], olive[2])
    c.rect(40, ty + 18, 50, 3, olive[0])
    c.slab(54, ty - 4, 16, 7, dark, r=2)                     # hatch
    c.rect(58, ty - 8, 2, 5, GUNMETAL[1])                    # antenna
    star = [(66 + 6 * math.cos(a - math.pi / 2) * (1 if k % 2 == 0 else 0.45),
             ty + 11 + 6 * math.sin(a - math.pi / 2) * (1 if k % 2 == 0 else 0.45))
            for k, a in enumerate([j * math.pi / 5 for j in range(10)])]
    c.poly(star, YELLOW[1])
    # Red sensor eye on the turret side: boss personality.
    c.rect(48, ty + 8, 7, 4, BLACK)
    c.rect(49, ty + 9, 4 + (i % 2), 2, RED[2])
    if moving:  # exhaust puffs at the back
        c.disc(4 - (i % 2), y - 2 - i, 3, alpha(rgb("#b8b0c8"), 200))


def _tank_shot_fx(c, i, n):
    if i == 0:
        flash_at(c, 124, 39, 8, FIRE[1])
    elif i == 1:
        c.disc(122, 37, 5, alpha(rgb("#d8d0e0"), 200))


draw_tank.shot_fx = _tank_shot_fx


# --- eyeballs (zone 2): giant eye with tentacles, and its minion ---------------------------------------

def _big_eye(c, cx, cy, r, look, squint=0.0, dilate=0.0, t=0):
    sclera = ramp("#f8eef0", 0.32, 0.25)
    c.ball(cx, cy, r, r, sclera)
    red = rgb("#e25a6a")
    for k in range(9):  # veins that wiggle with t
        a = k * 2 * math.pi / 9 + 0.3
        x0, y0 = cx + math.cos(a) * r * 0.97, cy + math.sin(a) * r * 0.97
        mx = cx + math.cos(a + 0.15 * math.sin(t + k)) * r * 0.72
        my = cy + math.sin(a + 0.15 * math.sin(t + k)) * r * 0.72
        c.line(x0, y0, mx, my, red, 1)
        c.line(mx, my, mx + math.cos(a + 0.8) * 3, my + math.sin(a + 0.8) * 3, red, 1)
    ix, iy = cx + look[0] * r * 0.3, cy + look[1] * r * 0.3
    c.disc(ix, iy, r * 0.52, rgb("#8a1e2e"))
    c.disc(ix, iy, r * 0.46, rgb("#e8342f"))
    c.ring(ix, iy, r * 0.38, r * 0.3, rgb("#ff8a3a"))
    c.disc(ix, iy, r * (0.2 + dilate * 0.12), BLACK)
    c.disc(ix - r * 0.17, iy - r * 0.2, r * 0.1, WHITE)
    c.set(int(ix + r * 0.15), int(iy + r * 0.12), WHITE)
    if squint > 0:
        lid = ramp("#9a4ab8")
        for yy in range(int(cy - r) - 1, int(cy - r + squint * r * 2)):
            for xx in range(int(cx - r) - 1, int(cx + r) + 2):
                if (xx + 0.5 - cx) ** 2 + (yy + 0.5 - cy) ** 2 <= r * r:
                    c.set(xx, yy, lid[1])
        edge = int(cy - r + squint * r * 2)
        c.line(cx - r * 0.95, edge, cx + r * 0.95, edge, lid[0], 2)


def draw_eyeballs(c, state, i, n):
    flesh = ramp("#9a4ab8", 0.45, 0.4)
    t = i / n * 2 * math.pi
    wave = 2.5 if state == "move" else 1.5
    # Tentacles hanging below, swaying.
    for k in range(5):
        x0 = 28 + k * 10
        pts = []
        for j in range(6):
            s = j / 5
            pts.append((x0 + math.sin(t + k * 1.3 + s * 3) * wave * (1 + s * 2), 64 + s * 28))
        for j in range(5):
            wdt = 6 - j
            c.line(pts[j][0], pts[j][1], pts[j + 1][0], pts[j + 1][1], flesh[1] if k % 2 else flesh[0], wdt)
        c.set(int(pts[-1][0]), int(pts[-1][1]), flesh[2])
    c.disc(48, 46, 36, flesh[0])          # fleshy socket behind the eye
    look = (-0.7, 0.2) if state != "move" else (-0.7 + 0.5 * math.sin(t), 0.1)
    squint = 0.18 if state == "shot" else (0.12 if i == n - 1 and state == "idle" else 0.0)
    _big_eye(c, 48, 44, 31, look, squint=squint, dilate=(1.0 if state == "shot" else 0.0), t=t)


def _eyeballs_shot_fx(c, i, n):
    glow(c, 32, 48, 10 + i * 3, alpha(RED[2], 150))


draw_eyeballs.shot_fx = _eyeballs_shot_fx


def eye_son_sheet():
    s = Sheet("eye_son", 24, 24, "Small flying eye that the eye boss releases.", G)
    frames = []
    for i in range(4):
        c = Canvas(24, 24)
        flap = [0, -2, -3, -2][i]
        wing = ramp("#9a4ab8")
        for side in (-1, 1):
            c.poly([(12 + side * 5, 11), (12 + side * 11, 7 + flap), (12 + side * 9, 14 + flap // 2)],
                   wing[1] if side < 0 else wing[0])
        c.ball(12, 12, 6.5, 6.5, ramp("#f8eef0", 0.32, 0.25))
        c.disc(9.5, 12.5, 3.4, rgb("#e8342f"))
        c.disc(9, 12.5, 1.6, BLACK)
        c.set(8, 11, WHITE)
        c.outline(INK)
        frames.append(c)
    s.add("idle", frames, fps=12)
    s.add("destroy", destroy_frames(frames[0], 4, seed=41, blast=0.6), fps=10, loop=False)
    return s


# --- boss_tower (zone 3): armoured fortress tower with a core -----------------------------------------

def draw_boss_tower(c, state, i, n):
    steel = ramp("#5a6a9a", 0.45, 0.4)
    plate = ramp("#3a4470")
    core = ramp("#b04aff", 0.4, 0.5)
    bob = 0
    # Wide foundation, tapering armoured body, crown with antennae.
    c.slab(8, 108, 80, 19, plate, r=2)
    for x in range(12, 86, 10):
        c.rect(x, 112, 6, 3, YELLOW[1] if (x // 10) % 2 else BLACK)    # hazard stripes
    c.poly([(18, 108), (26, 36), (70, 36), (78, 108)], steel[1])
    c.poly([(60, 36), (70, 36), (78, 108), (66, 108)], steel[0])
    c.poly([(26, 36), (34, 36), (24, 108), (18, 108)], steel[2])
    for y in range(48, 106, 14):
        c.rect(22, y, 52, 2, plate[1])
        for x in (28, 48, 66):
            c.set(x, y - 3, steel[2])
    # Side gun pods (left and right), barrels out.
    recoil = 2 if state == "shot" and i == 1 else 0
    for side in (-1, 1):
        px = 48 + side * 30
        c.slab(int(px - 8), 56, 16, 16, plate, r=3)
        bx0 = px + side * 6
        c.rect(int(min(bx0, bx0 + side * (16 - recoil))), 61, int(16 - recoil), 6, GUNMETAL[1])
        c.rect(int(min(bx0, bx0 + side * (16 - recoil))), 61, int(16 - recoil), 1, GUNMETAL[2])
    # The core: a glowing crystal eye behind a grille, pulsing.
    pulse = [0, 1, 2, 1][i % 4] if state != "shot" else 3
    c.slab(32, 70, 32, 30, plate, r=4)
    glow(c, 48, 85, 14 + pulse, alpha(core[2], 190))
    c.poly([(48, 74 - pulse), (58, 85), (48, 96 + pulse), (38, 85)], core[1])
    c.poly([(48, 74 - pulse), (58, 85), (48, 85)], core[2])
    c.disc(48, 85, 3, WHITE)
    for x in range(36, 62, 5):
        c.rect(x, 72, 1, 26, alpha(plate[0], 200))
    # Crown: battlements, red eye visor, antennae.
    c.slab(20, 22, 56, 16, steel, r=2)
    for x in range(20, 76, 12):
        c.slab(x, 14, 8, 9, steel, r=1)
    c.rect(30, 27, 36, 6, BLACK)
    scan = (i * 7) % 30 if state == "move" else 14
    c.rect(32 + scan, 28, 6, 4, RED[2])
    c.rect(32 + scan, 28, 2, 1, WHITE)
    c.line(30, 14, 26, 2, GUNMETAL[1], 2)
    c.line(66, 14, 70, 2, GUNMETAL[1], 2)
    c.disc(26, 2, 2, RED[1] if i % 2 else RED[2])
    c.disc(70, 2, 2, RED[2] if i % 2 else RED[1])


def _tower_shot_fx(c, i, n):
    if i == 0:
        flash_at(c, 4, 64, 6, rgb("#d8a0ff"))
        flash_at(c, 92, 64, 6, rgb("#d8a0ff"))


draw_boss_tower.shot_fx = _tower_shot_fx


# --- slime_boss (zone 4): huge toxic slime with a crown ----------------------------------------------

def draw_slime_boss(c, state, i, n):
    goo = ramp("#7de04a", 0.45, 0.45)
    t = i / n * 2 * math.pi
    if state == "move":
        sq = math.sin(t) * 6
    elif state == "shot":
        sq = [-6, 4, 0][i]
    else:
        sq = math.sin(t) * 2.5
    rx, ry = 50 + sq, 33 - sq
    cx, base = 64, 93
    cy = base - ry
    c.ellipse(cx, cy + 4, rx, ry, goo[0])
    c.ellipse(cx - 3, cy + 1, rx - 4, ry - 3, goo[1])
    c.rect(int(cx - rx + 2), base - 6, int(2 * rx - 4), 5, goo[0])       # flat bottom
    c.ellipse(cx - rx * 0.45, cy - ry * 0.45, rx * 0.22, ry * 0.16, goo[2])
    c.disc(cx - rx * 0.62, cy - ry * 0.2, 3, goo[2])
    # Bubbles and swallowed junk inside the goo.
    for k, (bx, by, br) in enumerate(((0.3, 0.2, 4), (0.5, -0.1, 2.5), (-0.1, 0.4, 3), (0.15, -0.3, 2))):
        x = cx + bx * rx
        y = cy + by * ry + ((i + k) % 3) * -1
        c.ring(x, y, br, br - 1, lighter(goo[1], 0.5))
    c.rect(int(cx + rx * 0.35), int(cy + ry * 0.35), 6, 4, GUNMETAL[1])   # a swallowed crate
    # Drips along the bottom edge.
    for k in range(5):
        x = cx - rx * 0.8 + k * rx * 0.4
        c.ellipse(x, base - 1 + ((i + k) % 2), 3, 3, goo[1])
    # Face: angry eyes and a wide mouth (open when spitting).
    ey = cy - ry * 0.15
    for ex in (cx - 22, cx - 2):
        c.ellipse(ex, ey, 8, 9, WHITE)
        c.disc(ex - 3, ey + 1, 4.5, rgb("#8a1ec8"))
        c.disc(ex - 3, ey + 1, 2.2, BLACK)
        c.set(int(ex - 5), int(ey - 2), WHITE)
    c.poly([(cx - 32, ey - 11), (cx - 14, ey - 6), (cx - 14, ey - 9), (cx - 30, ey - 14)], goo[0])
    c.poly([(cx + 8, ey - 11), (cx - 10, ey - 6), (cx - 10, ey - 9), (cx + 6, ey - 14)], goo[0])
    mo = 10 if state == "shot" and i == 0 else (5 if state == "shot" and i == 1 else 2)
    c.ellipse(cx - 14, ey + 17, 14, mo + 1, rgb("#2a0a3a"))
    if mo > 4:
        c.ellipse(cx - 14, ey + 19 + mo * 0.3, 8, mo * 0.5, rgb("#e8342f"))
    for x in range(-24, -2, 6):
        c.poly([(cx + x, ey + 17 - mo), (cx + x + 4, ey + 17 - mo), (cx + x + 2, ey + 21 - mo)], WHITE)
    # Crown: it rules the swamp.
    crown_y = int(cy - ry + 2)
    c.poly([(cx - 14, crown_y + 2), (cx - 16, crown_y - 12), (cx - 8, crown_y - 5), (cx, crown_y - 15),
            (cx + 8, crown_y - 5), (cx + 16, crown_y - 12), (cx + 14, crown_y + 2)], YELLOW[1])
    c.rect(int(cx - 14), crown_y - 1, 28, 3, YELLOW[0])
    c.disc(cx, crown_y - 5, 2.2, rgb("#e23fb8"))
    c.set(int(cx - 12), crown_y - 8, YELLOW[2])


def _slime_shot_fx(c, i, n):
    if i == 0:
        c.disc(38, 66, 6, alpha(rgb("#7de04a"), 230))
        c.disc(37, 65, 2, WHITE)


draw_slime_boss.shot_fx = _slime_shot_fx


# --- nave_boss05 (zone 5): ice-white battleship --------------------------------------------------------

def draw_nave(c, state, i, n):
    hull = ramp("#cfe4ff", 0.45, 0.5)
    trim = ramp("#2f8cff")
    dark = ramp("#3a4470")
    bob = int(round(math.sin(i / n * 2 * math.pi) * (2 if state == "move" else 1)))
    y = 34 + bob
    # Engine flames out of the back (right), longer while moving.
    flame = (7 if state == "move" else 4) + (i % 2) * 3
    for ey in (y + 8, y + 22):
        c.poly([(150, ey - 4), (150 + flame, ey), (150, ey + 4)], FIRE[2])
        c.poly([(150, ey - 2), (150 + flame * 0.6, ey), (150, ey + 2)], FIRE[0])
    # Main hull: long wedge with the nose to the left.
    c.poly([(4, y + 16), (30, y + 2), (130, y - 2), (152, y + 4), (152, y + 28), (120, y + 34),
            (26, y + 30)], hull[1])
    c.poly([(4, y + 16), (152, y + 16), (152, y + 28), (120, y + 34), (26, y + 30)], hull[0])
    c.line(30, y + 3, 130, y - 1, hull[2], 2)
    c.rect(40, y + 14, 104, 3, trim[1])
    c.rect(40, y + 14, 104, 1, trim[2])
    for x in range(48, 144, 14):                      # hull plates and portholes
        c.rect(x, y + 4, 1, 10, hull[0])
        c.disc(x + 7, y + 9, 1.6, CYAN[2] if (x // 14 + i) % 3 else WHITE)
    # Bridge tower with a wide cockpit window.
    c.poly([(60, y + 2), (72, y - 16), (112, y - 16), (118, y - 1)], hull[1])
    c.poly([(68, y - 8), (76, y - 14), (100, y - 14), (100, y - 8)], rgb("#1a2a5a"))
    c.line(78, y - 13, 84, y - 13, WHITE)
    c.rect(88, y - 11, 10, 2, RED[2] if i % 2 else RED[1])     # pilot's glare
    c.poly([(96, y - 16), (104, y - 28), (108, y - 28), (106, y - 16)], trim[1])  # fin
    # Wings and the bomb bay under the belly.
    c.poly([(70, y + 28), (100, y + 28), (120, y + 46), (96, y + 46)], trim[0])
    c.poly([(70, y + 28), (100, y + 28), (104, y + 32), (76, y + 32)], trim[1])
    open_ = state == "shot"
    c.slab(36, y + 30, 26, 10, dark, r=2)
    c.rect(40, y + 36, 18, 4, BLACK if open_ else dark[0])
    if open_:
        c.rect(42, y + 37, 14, 3, CYAN[2] if i < 2 else CYAN[1])


def _nave_shot_fx(c, i, n):
    if i < 2:
        glow(c, 49, 74, 10 - i * 3, alpha(CYAN[2], 220))


draw_nave.shot_fx = _nave_shot_fx


# --- yellow_shooter_boss (zone 6): spinning four-barrel turret, plus its shield --------------------------

def draw_yellow_shooter(c, state, i, n):
    yel = ramp("#ffd23a", 0.42, 0.45)
    dark = ramp("#8a5a1e")
    cx = cy = 48
    spin = i / n * (math.pi / 2) if state != "shot" else 0.0
    recoil = [0, 4, 2][i] if state == "shot" else 0
    # Four barrels in a cross; the muzzle the game uses points left at rest.
    for k in range(4):
        a = math.pi + k * math.pi / 2 + spin
        L = 40 - (recoil if k == 0 else 0)
        ex, ey = cx + math.cos(a) * L, cy + math.sin(a) * L
        c.line(cx, cy, ex, ey, GUNMETAL[0], 11)
        c.line(cx, cy, ex, ey, GUNMETAL[1], 7)
        c.line(cx + math.cos(a) * 20, cy + math.sin(a) * 20 - 2, ex, ey - 2, GUNMETAL[2], 1)
        c.disc(ex, ey, 6, dark[0])
        c.disc(ex, ey, 3.5, BLACK)
    c.ball(cx, cy, 30, 30, yel)
    c.ring(cx, cy, 30, 26, dark[1])
    for k in range(8):  # rivets around the rim turn with it
        a = k * math.pi / 4 + spin
        c.disc(cx + math.cos(a) * 28, cy + math.sin(a) * 28, 1.5, yel[2])
    c.ball(cx, cy, 16, 16, ramp("#ff8a1e", 0.4, 0.4))
    # Central eye: a red lens with a scanning highlight.
    c.disc(cx, cy, 9, BLACK)
    c.disc(cx, cy, 7, RED[1])
    c.disc(cx - 2, cy - 2, 3, RED[2])
    c.disc(cx - 3, cy - 3, 1.5, WHITE)
    for k in range(3):  # warning chevrons
        a = spin + k * 2 * math.pi / 3 + math.pi / 3
        x, y = cx + math.cos(a) * 22, cy + math.sin(a) * 22
        c.disc(x, y, 2.5, BLACK)
        c.disc(x, y, 1.2, YELLOW[2])


def _yellow_shot_fx(c, i, n):
    if i == 0:
        flash_at(c, 9, 48, 6, CYAN[2])


draw_yellow_shooter.shot_fx = _yellow_shot_fx


def shield_sheet():
    frames = []
    for i in range(4):
        c = Canvas(128, 128)
        glow(c, 64, 64, 62, alpha(rgb("#5fe8ff"), 70))
        c.ring(64, 64, 61, 57, alpha(rgb("#9ff0ff"), 170))
        c.ring(64, 64, 57, 55, alpha(WHITE, 120))
        # Hexagon cells around the rim, with one travelling highlight.
        for k in range(12):
            a = k * math.pi / 6 + i * math.pi / 24
            x, y = 64 + math.cos(a) * 52, 64 + math.sin(a) * 52
            hexagon = [(x + math.cos(a + j * math.pi / 3) * 6, y + math.sin(a + j * math.pi / 3) * 6)
                       for j in range(6)]
            lit = (k - i * 3) % 12 == 0
            c.poly(hexagon, alpha(WHITE if lit else rgb("#5fe8ff"), 150 if lit else 60))
        frames.append(c)
    return Sheet("shield", 128, 128, "Energy shield bubble around the yellow shooter boss.", G) \
        .add("idle", frames, fps=8)


def sheets():
    return [
        boss_sheet("tank", 128, 96, "Zone 1 boss: olive battle tank, cannon to the RIGHT.", draw_tank,
                   counts=(2, 4, 3), seed=51),
        boss_sheet("eyeballs", 96, 96, "Zone 2 boss: a giant blood-shot eye on tentacles.", draw_eyeballs,
                   seed=52),
        eye_son_sheet(),
        boss_sheet("boss_tower", 96, 128, "Zone 3 boss: armoured fortress tower with a crystal core.",
                   draw_boss_tower, seed=53),
        boss_sheet("slime_boss", 128, 96, "Zone 4 boss: crowned toxic slime that spits goo.",
                   draw_slime_boss, seed=54),
        boss_sheet("nave_boss05", 160, 96, "Zone 5 boss: white battleship with a bomb bay, nose left.",
                   draw_nave, seed=55),
        boss_sheet("yellow_shooter_boss", 96, 96, "Zone 6 boss: spinning yellow four-barrel turret.",
                   draw_yellow_shooter, seed=56),
        shield_sheet(),
    ]


def notes():
    return ["Muzzles: `tank` cannon tip at the right edge, turret height (about (+1.9, +0.3) units "
            "from the centre); `boss_tower` side guns at both edges; `slime_boss` spits from its "
            "mouth, left of centre; `nave_boss05` drops from the bomb bay under its belly; "
            "`yellow_shooter_boss` fires from the barrel pointing left at rest (the game turns the "
            "whole object).",
            "`shield` is drawn to sit centred over `yellow_shooter_boss` at the same scale."]
