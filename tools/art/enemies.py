"""Ordinary enemies. All face LEFT at positive scale except the two divers
(kamikaze, kamikaze2), whose behaviours mirror them the other way round.

This file holds the ground enemies; shooters.py and flyers.py hold the rest.
"""
import math

from critter import character, leg
from palette import WHITE, BLACK, rgb, alpha, ramp, darker, lighter, RED, YELLOW, PINK

G = "Enemies"


# --- alien: big-headed green walker ------------------------------------------------

def draw_alien(c, state, i, n):
    skin = ramp("#7ee04a", 0.4, 0.45)
    suit = ramp("#8a3fd6")
    moving = state in ("walk", "run")
    ph = i / n
    bob = (1 if (i % 2) else 0) if moving else (1 if i in (1, 2) else 0)
    stride = 34 if state == "run" else 24
    # Legs behind the body, then the suit, arms and the head on top.
    leg(c, 17, 23 + bob, ph + 0.5 if moving else 0.0, 7, darker(skin[1], 0.3), 2,
        stride if moving else 0, foot=suit[0], foot_len=2)
    leg(c, 14, 23 + bob, ph if moving else 0.0, 7, skin[1], 2, stride if moving else 0,
        foot=suit[1], foot_len=2)
    c.slab(11, 16 + bob, 9, 8, suit, r=2)
    c.rect(13, 18 + bob, 4, 1, suit[2])
    swing = math.sin(ph * 2 * math.pi) * 3 if moving else 0
    c.line(12, 18 + bob, 8 - swing * 0.5, 22 + bob, skin[1], 2)
    c.line(19, 18 + bob, 21 + swing * 0.5, 22 + bob, darker(skin[1], 0.3), 2)
    hb = bob - (1 if state == "run" else 0)
    c.ball(15, 10 + hb, 8.5, 7, skin)
    # Antennae with glowing pink tips that wobble.
    wob = (i % 2) * 1
    c.line(12, 4 + hb, 10 - wob, 0 + hb + 1, skin[0], 1)
    c.line(18, 4 + hb, 20 + wob, 1 + hb, skin[0], 1)
    c.disc(9.5 - wob, 1.5 + hb, 1.6, PINK[1])
    c.disc(20.5 + wob, 1.5 + hb, 1.6, PINK[1])
    # Big glossy black eyes, set towards the left (its front).
    for ex in (9.5, 15.5):
        c.ellipse(ex, 10 + hb, 2.4, 3.2, BLACK)
        c.set(int(ex - 1), int(8 + hb), WHITE)
    c.rect(10, 15 + hb, 3, 1, darker(skin[1], 0.5))


# --- wolf: grey-blue galloping quadruped ----------------------------------------------

def draw_wolf(c, state, i, n):
    fur = ramp("#7f8fb8", 0.42, 0.4)
    dark = ramp("#4a5588")
    moving = state in ("walk", "run")
    ph = i / n
    gallop = state == "run"
    lift = int(round(math.sin(ph * 2 * math.pi) * (2 if gallop else 1))) if moving else 0
    by = 17 - max(0, lift)
    stride = (38 if gallop else 24) if moving else 0
    # Far legs (darker), body, near legs.
    for hx, off, near in ((16, 0.5, False), (32, 0.0, False), (18, 0.0, True), (34, 0.5, True)):
        col = fur[1] if near else dark[1]
        if near:
            continue
        leg(c, hx, by + 3, (ph + off) if moving else 0, 10, col, 3, stride, foot=dark[0], foot_len=2)
    # Tail sweeping up behind.
    tail = math.sin(ph * 2 * math.pi) * 2 if moving else (i % 2)
    c.line(37, by - 1, 43, by - 5 - tail, fur[1], 3)
    c.line(42, by - 5 - tail, 45, by - 8 - tail, fur[2], 2)
    c.ellipse(26, by, 12, 6, fur[1])
    c.ellipse(27, by - 2, 10, 3, dark[1])           # darker back
    c.ellipse(24, by + 3, 8, 2.5, lighter(fur[1], 0.4))  # pale belly
    for hx, off, near in ((16, 0.5, False), (32, 0.0, False), (18, 0.0, True), (34, 0.5, True)):
        if near:
            leg(c, hx, by + 3, (ph + off) if moving else 0, 10, fur[1], 3, stride,
                foot=fur[0], foot_len=2)
    # Head with a long snout to the left, pointed ears, yellow eye, fangs.
    hy = by - 5 + (1 if state == "idle" and i % 2 else 0)
    c.ellipse(12, hy, 6, 5, fur[1])
    c.poly([(9, hy - 2), (1, hy + 1), (2, hy + 4), (10, hy + 4)], fur[1])
    c.poly([(2, hy + 3), (10, hy + 3), (9, hy + 6), (4, hy + 5)], lighter(fur[1], 0.4))
    c.rect(1, hy, 2, 2, BLACK)  # nose
    c.poly([(11, hy - 3), (13, hy - 10), (16, hy - 3)], dark[1])
    c.poly([(12.5, hy - 4), (13.2, hy - 8), (15, hy - 4)], PINK[1])
    c.rect(8, hy - 2, 3, 2, YELLOW[1])
    c.set(8, hy - 2, BLACK)
    c.rect(7, hy - 3, 5, 1, dark[0])  # angry brow
    c.set(5, hy + 4, WHITE)
    c.set(8, hy + 4, WHITE)


# --- rabbit: white hopper with red eyes ------------------------------------------------

def draw_rabbit(c, state, i, n):
    fur = ramp("#f4f0ff", 0.32, 0.3)
    moving = state in ("walk", "run")
    ph = i / n
    hop = abs(math.sin(ph * math.pi)) * 5 if moving else 0
    y = 20 - int(round(hop))
    stretch = 1 if moving and 0.2 < ph < 0.8 else 0
    # Hind leg: tucked when landing, stretched back mid-hop.
    if stretch:
        c.poly([(20, y + 2), (28, y + 6), (27, y + 8), (19, y + 6)], fur[0])
    else:
        c.ellipse(21, y + 5, 5, 3, fur[0])
        c.rect(14, y + 7, 6, 2, fur[0])
    c.ellipse(18, y, 8, 6.5, fur[1])
    c.ellipse(19, y + 2, 5, 3.5, fur[0])
    c.disc(26, y - 3, 2.5, WHITE)  # tail
    # Front paws reach forward mid-hop.
    c.rect(10 - stretch * 2, y + 5, 4, 2 + (1 - stretch), fur[1])
    # Head and long ears laid back when hopping, up when idle.
    hx, hy = 11, y - 4
    ear = 1 if state == "idle" and i % 2 else 0
    tilt = 4 if moving else 0
    c.poly([(11, hy - 3), (11 + tilt, hy - 14 + ear), (14 + tilt, hy - 14), (15, hy - 3)], fur[1])
    c.poly([(12, hy - 4), (12 + tilt, hy - 12 + ear), (13.5 + tilt, hy - 12), (14, hy - 4)], PINK[1])
    c.poly([(14, hy - 3), (17 + tilt, hy - 12), (19 + tilt, hy - 11), (17, hy - 2)], fur[0])
    c.ball(hx, hy, 5.5, 5, fur)
    c.rect(8, hy - 2, 2, 3, RED[1])
    c.set(8, hy - 2, WHITE)
    c.rect(7, hy - 3, 4, 1, fur[0])  # mean brow
    c.set(5, hy + 1, PINK[0])
    c.rect(6, hy + 3, 2, 2, WHITE)  # buck teeth


# --- fish_bot: mechanical fish with a propeller tail -------------------------------------

def draw_fish_bot(c, state, i, n):
    hull = ramp("#5f86c8", 0.45, 0.45)
    fin = ramp("#ffc21e")
    moving = state in ("walk", "run")
    bob = int(round(math.sin(i / n * 2 * math.pi) * 1.5)) if moving or state == "idle" else 0
    cy = 16 + bob
    # Fins first so the hull overlaps their roots.
    flap = (i % 2) * 2
    c.poly([(16, cy - 7), (22, cy - 14 + flap), (27, cy - 13 + flap), (26, cy - 6)], fin[1])
    c.poly([(18, cy + 7), (22, cy + 13 - flap), (26, cy + 12 - flap), (25, cy + 6)], fin[0])
    c.ellipse(19, cy, 15, 9, hull[0])
    c.ellipse(18, cy - 1, 14, 8, hull[1])
    c.ellipse(16, cy - 4, 9, 2.5, hull[2])
    for x in (20, 26):  # panel seams and rivets
        c.rect(x, cy - 6, 1, 12, hull[0])
        c.set(x + 2, cy - 4, hull[2])
        c.set(x + 2, cy + 4, hull[2])
    # Porthole eye with a red lens, grille mouth at the front.
    c.disc(10, cy - 2, 4.5, rgb("#c8d2e8"))
    c.disc(10, cy - 2, 3.2, rgb("#b81e2e"))
    c.disc(9, cy - 2, 1.8, rgb("#ff4a4a"))
    c.set(8, cy - 4, WHITE)
    for k in range(3):
        c.rect(4, cy + 2 + k * 2, 6, 1, hull[0])
    # Propeller on the tail, spinning (alternating blades).
    c.rect(33, cy - 1, 3, 3, rgb("#3a4060"))
    if i % 2:
        c.rect(36, cy - 8, 2, 17, rgb("#d8e0f0"))
    else:
        c.ellipse(37, cy - 5, 1.5, 4, rgb("#d8e0f0"))
        c.ellipse(37, cy + 5, 1.5, 4, rgb("#d8e0f0"))
    if moving:
        c.set(2, cy - 7 + (i % 3), alpha(WHITE, 200))  # bubbles
        c.set(1, cy - 10 + (i % 2), alpha(WHITE, 160))


# --- eyeball: floating eye on little bat wings ---------------------------------------------

def draw_eyeball(c, state, i, n):
    wing = ramp("#8a3fd6")
    flap = [0, -3, -5, -3][i % 4] if state != "destroy" else 0
    cy = 15 + (1 if i % 4 in (1, 2) else 0)
    for side in (-1, 1):
        x0 = 16 + side * 7
        tip = (16 + side * 15, cy - 4 + flap)
        c.poly([(x0, cy - 3), tip, (16 + side * 13, cy + 3 + flap // 2), (16 + side * 10, cy + 1),
                (x0, cy + 3)], wing[1] if side < 0 else wing[0])
        c.line(x0, cy - 2, tip[0], tip[1], wing[2] if side < 0 else wing[1])
    c.ball(16, cy, 9.5, 9.5, ramp("#f8f2f4", 0.32, 0.2))
    # Blood-shot veins.
    red = rgb("#e85a6a")
    for a in (0.4, 1.4, 2.3, 3.8, 5.0):
        x0, y0 = 16 + math.cos(a) * 9, cy + math.sin(a) * 9
        c.line(x0, y0, 16 + math.cos(a) * 5, cy + math.sin(a) * 5, red)
    c.disc(11.5, cy + 0.5, 5, rgb("#e8342f"))
    c.disc(11.5, cy + 0.5, 3.6, rgb("#ff7a2a"))
    c.disc(11, cy + 0.5, 2.2, BLACK)
    c.rect(9, cy - 3, 2, 2, WHITE)
    lid = ramp("#c28ae8")
    c.poly([(7, cy - 7), (26, cy - 7), (22, cy - 9), (11, cy - 9)], lid[1])  # angry lid


# --- frog: blue poison frog that hops ---------------------------------------------------------

def draw_frog(c, state, i, n):
    skin = ramp("#2e8bff", 0.45, 0.45)
    belly = ramp("#ffb23a")
    spots = rgb("#141a5a")
    if state == "jump":
        # Stretched mid-air pose: body tilted up-left, hind legs trailing.
        up = 2 - i
        c.poly([(18, 18 + up), (29, 24 + up), (28, 27 + up), (17, 22 + up)], skin[0])
        c.rect(26, 25 + up, 5, 2, belly[0])
        c.ellipse(15, 16 + up, 10, 6.5, skin[1])
        c.ellipse(14, 19 + up, 7, 3, belly[1])
        c.poly([(7, 18 + up), (2, 22 + up), (4, 23 + up), (10, 20 + up)], skin[1])
        ey = 10 + up
    else:
        puff = [0, 1, 2, 1][i % 4]
        c.ellipse(24, 24, 6, 5, skin[0])   # folded hind leg
        c.rect(22, 27, 9, 2, belly[0])
        c.ellipse(15, 21, 11, 7, skin[1])
        c.ellipse(13, 24, 7 + puff * 0.5, 3 + puff * 0.7, belly[1])  # throat pouch pulses
        c.rect(6, 26, 6, 2, skin[0])       # front foot
        c.set(5, 27, belly[1])
        ey = 14
    for k, (sx, sy) in enumerate(((18, 18), (22, 22), (14, 17), (20, 15))):
        dy = (ey - 14)
        c.disc(sx, sy + dy, 1.3 if k % 2 else 1.0, spots)
    for ex in (10, 17):
        c.disc(ex, ey, 3.6, skin[1])
        c.disc(ex, ey - 0.5, 2.5, YELLOW[1])
        c.rect(ex - 1, ey - 2, 2, 3, BLACK)
        c.set(ex - 1, ey - 2, WHITE)
    c.line(4, ey + 6, 11, ey + 7, spots)  # wide mouth


def ground_sheets():
    walk = lambda fps: [("idle", 4, 5, True, "idle"), ("run", 6, fps, True, "run"), ("walk", 4, fps // 2 + 2, True, "walk")]
    return [
        character("alien", 32, 32, "Big-headed green alien that walks towards the hero.", G,
                  draw_alien, walk(12), death_seed=11),
        character("wolf", 48, 32, "Grey-blue wolf that gallops at the hero.", G, draw_wolf,
                  walk(12), death_seed=12),
        character("rabbit", 32, 32, "White hopping rabbit with red eyes.", G, draw_rabbit,
                  walk(10), death_seed=13),
        character("fish_bot", 40, 32, "Robot fish with a propeller tail, hunts in water.", G,
                  draw_fish_bot, walk(10), death_seed=14),
        character("eyeball", 32, 32, "Floating blood-shot eye on purple bat wings.", G, draw_eyeball,
                  [("idle", 4, 10, True, "idle"), ("run", 4, 12, True, "run"), ("walk", 4, 8, True, "walk")],
                  death_seed=15),
        character("frog", 32, 32, "Blue poison frog that leaps at the hero.", G, draw_frog,
                  [("idle", 4, 6, True, "idle"), ("jump", 2, 6, False, "jump")], death_seed=16),
    ]


def sheets():
    import flyers
    import shooters
    return ground_sheets() + shooters.sheets() + flyers.sheets()


def notes():
    return ["Every enemy has an `idle` and a `destroy` strip; walkers add `run` and `walk`, the frog "
            "`jump`, the diver `kamikaze` `side`, shooters `shot`. Strips an enemy's behaviour never "
            "sets are harmless extras.",
            "Enemy frames are drawn at the size they should appear at scale 1 (32 px per unit)."]
