"""Flying enemies. bird, zig and machine_beam face LEFT; the divers kamikaze
and kamikaze2 face RIGHT (their behaviours flip them with a negative scale
when they head left)."""

from critter import character
from fx import glow
from palette import WHITE, BLACK, rgb, alpha, ramp, lighter, RED, YELLOW, ORANGE, GUNMETAL, FIRE

G = "Enemies"


def draw_bird(c, state, i, n):
    body = ramp("#ff4fa8", 0.42, 0.45)
    flap = [-6, -2, 3, -2][i % 4]
    cy = 16 + (1 if flap > 0 else 0)
    # Far wing, body, tail, near wing.
    c.poly([(17, cy - 2), (23, cy - 3 + flap), (27, cy - 1 + flap), (21, cy + 1)], body[0])
    c.poly([(22, cy), (31, cy - 4), (31, cy + 1), (24, cy + 4)], body[0])   # tail feathers
    c.ellipse(16, cy + 1, 9, 6, body[1])
    c.ellipse(15, cy + 3, 6, 3, lighter(body[1], 0.5))                  # belly
    c.disc(9, cy - 2, 5, body[1])
    c.poly([(4, cy - 3), (-1, cy - 0.5), (4, cy + 1)], YELLOW[1])          # beak
    c.line(4, cy - 0.5, 0, cy - 0.5, ORANGE[0])
    c.disc(8, cy - 3, 1.8, WHITE)
    c.rect(7, cy - 4, 2, 2, BLACK)
    c.line(5, cy - 6, 10, cy - 5, BLACK)                                  # angry brow
    c.poly([(12, cy - 1), (20, cy - 6 + flap * 1.4), (25, cy - 4 + flap * 1.4), (19, cy + 2)], body[2])
    c.line(13, cy, 21, cy - 5 + flap * 1.4, body[1])


def draw_kamikaze(c, state, i, n):
    """Propeller bomb-drone; faces right."""
    shell = ramp("#3a3a5a", 0.45, 0.55)
    tilt = 3 if state == "side" else 0
    cx, cy = 16, 18
    # Propeller hub and blurred blades on top.
    c.rect(15, 6, 3, 5, GUNMETAL[1])
    blade = rgb("#d8e0f0")
    if i % 2:
        c.rect(6, 5, 21, 2, blade)
    else:
        c.rect(11, 5, 11, 2, blade)
        c.rect(6, 5, 4, 1, alpha(blade, 140))
        c.rect(23, 6, 4, 1, alpha(blade, 140))
    c.ball(cx, cy, 10, 9, shell)
    c.rect(6, cy + 2, 20, 2, RED[0])                       # warning band
    c.rect(6, cy + 2, 20, 1, RED[1])
    # Fins at the back (left), glowing red eye at the front (right).
    c.poly([(7, cy - 2), (1 + tilt, cy - 6), (3, cy + 1)], shell[0])
    c.poly([(7, cy + 5), (1 + tilt, cy + 9), (4, cy + 3)], shell[0])
    lit = RED[2] if i % 2 == 0 else RED[1]
    glow(c, 21, cy - 2, 5, alpha(RED[1], 170))
    c.disc(21, cy - 2, 4, BLACK)
    c.disc(21.5, cy - 2, 3, lit)
    c.rect(21, cy - 4, 2, 2, WHITE)
    # A lit fuse spark on top, flickering.
    c.set(20, 9, YELLOW[2] if i % 2 else ORANGE[1])


def draw_kamikaze2(c, state, i, n):
    """Shark-faced missile with a jet flame; faces right."""
    hull = ramp("#5aa05a", 0.45, 0.45)
    cy = 16
    flame_len = 6 + (i % 2) * 3
    c.poly([(6, cy - 3), (6 - flame_len, cy), (6, cy + 3)], FIRE[2])
    c.poly([(6, cy - 1.5), (6 - flame_len * 0.6, cy), (6, cy + 1.5)], FIRE[0])
    c.poly([(10, cy - 4), (4, cy - 10), (8, cy - 10), (15, cy - 4)], hull[0])  # tail fins
    c.poly([(10, cy + 4), (4, cy + 10), (8, cy + 10), (15, cy + 4)], hull[0])
    c.rect(6, cy - 4, 4, 9, GUNMETAL[1])
    c.ellipse(18, cy, 13, 5.5, hull[1])
    c.ellipse(17, cy - 2, 10, 2, hull[2])
    c.ellipse(25, cy + 2, 5, 2.5, rgb("#f4f0ff"))             # white jaw
    c.line(21, cy + 2, 30, cy + 1, BLACK)                    # mouth with teeth
    for x in range(22, 30, 2):
        c.set(x, cy + 3, WHITE)
        c.set(x + 1, cy + 1, WHITE)
    c.disc(25, cy - 2, 1.6, WHITE)
    c.set(26, cy - 2, BLACK)
    c.line(23, cy - 4, 27, cy - 3, BLACK)                    # brow
    c.poly([(15, cy - 5), (19, cy - 10), (21, cy - 5)], hull[0])  # dorsal fin


def draw_zig(c, state, i, n):
    """Wasp that zigzags; faces left, stinger trailing right."""
    yel = ramp("#ffd23a", 0.4, 0.45)
    wing = rgb("#d8f4ff", 170)
    flap = i % 2
    cy = 17
    c.ellipse(13 - flap, cy - 8 - flap * 2, 5, 3 + flap, wing)   # wings
    c.ellipse(19, cy - 8 + flap, 6, 3, wing)
    c.poly([(25, cy + 1), (31, cy + 4), (25, cy + 4)], BLACK)    # stinger
    c.ellipse(20, cy + 2, 7, 5, yel[1])
    for x in (18, 22):
        c.rect(x, cy - 3, 2, 10, BLACK)
    c.ellipse(18, cy + 0, 5, 1.5, yel[2])
    c.disc(12, cy, 3.5, yel[0])                                  # thorax
    c.disc(7, cy - 1, 4.5, yel[1])                               # head
    c.disc(5.5, cy - 2, 2.6, RED[1])                             # compound eye
    c.set(5, cy - 3, WHITE)
    c.line(7, cy - 5, 4, cy - 10, BLACK)                         # antennae
    c.line(9, cy - 5, 10, cy - 10, BLACK)
    c.line(4, cy + 3, 2, cy + 5, BLACK)                          # mandible
    for x in (10, 13, 16):                                       # dangling legs
        c.line(x, cy + 3, x - 1, cy + 7 + ((x + i) % 2), BLACK)


def draw_machine_beam(c, state, i, n):
    """Hovering gunship with twin jets and a belly beam cannon; nose to the left."""
    hull = ramp("#4f6a6a", 0.45, 0.45)
    trim = ramp("#18c8a8")
    bob = 1 if i % 2 else 0
    y = 8 + bob
    # Jet pods with flickering downward flames.
    for x in (8, 34):
        flame = 4 + ((i + x) % 3)
        c.poly([(x, y + 14), (x + 3, y + 14 + flame), (x + 6, y + 14)], FIRE[2])
        c.poly([(x + 1.5, y + 14), (x + 3, y + 12 + flame * 0.7), (x + 4.5, y + 14)], FIRE[0])
        c.slab(x - 1, y + 7, 8, 8, GUNMETAL, r=2)
    c.poly([(2, y + 6), (10, y), (38, y), (46, y + 5), (44, y + 10), (4, y + 10)], hull[1])
    c.rect(8, y + 8, 36, 2, hull[0])
    c.rect(10, y + 1, 28, 1, hull[2])
    c.poly([(4, y + 5), (10, y + 1), (16, y + 1), (16, y + 6)], rgb("#9ff0ff"))   # cockpit glass
    c.line(8, y + 3, 12, y + 2, WHITE)
    c.rect(22, y + 4, 14, 2, trim[1])                                           # hull stripe
    # Belly cannon pointing down, glowing when it fires.
    c.slab(21, y + 10, 7, 6, GUNMETAL, r=1)
    hot = state == "shot" and i == 0
    glow(c, 24.5, y + 17, 4 if hot else 2.5, alpha(trim[2] if hot else trim[1], 220))
    c.rect(23, y + 15, 3, 2, WHITE if hot else trim[2])
    c.rect(40, y - 3, 2, 3, GUNMETAL[1])                                        # antenna
    c.set(40, y - 4, RED[1] if i % 2 else RED[2])


def sheets():
    return [
        character("bird", 32, 32, "Angry pink bird that dives across the screen.", G, draw_bird,
                  [("idle", 4, 12, True, "idle")], death_seed=31),
        character("kamikaze", 32, 32, "Propeller bomb-drone (faces right) that homes in and explodes.",
                  G, draw_kamikaze, [("idle", 2, 12, True, "idle"), ("side", 2, 16, True, "side")],
                  death_seed=32),
        character("kamikaze2", 32, 32, "Shark-faced missile (faces right) that homes in and explodes.",
                  G, draw_kamikaze2, [("idle", 2, 12, True, "idle")], death_seed=33),
        character("zig", 32, 32, "Zigzagging wasp.", G, draw_zig, [("idle", 4, 16, True, "idle")],
                  death_seed=34),
        character("machine_beam", 48, 32, "Hovering gunship that drops beams from its belly cannon.", G,
                  draw_machine_beam, [("idle", 4, 10, True, "idle"), ("shot", 2, 10, False, "shot")],
                  death_seed=35),
    ]
