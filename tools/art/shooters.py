"""Walking shooters and turrets; all face LEFT, muzzles on the left side."""
import math

from critter import character, leg
from fx import glow, spark_star
from palette import (WHITE, BLACK, rgb, alpha, ramp, darker, lighter, RED, YELLOW, CYAN, GUNMETAL,
                     ORANGE)

G = "Enemies"


def muzzle(c, x, y, col=YELLOW[2], r=4):
    glow(c, x, y, r + 2, alpha(col, 230))
    spark_star(c, int(x), int(y), r - 1, col)
    c.disc(x, y, max(1, r - 2.5), WHITE)


# --- bot_enemy: bipedal robot with an arm gun --------------------------------------------------

def draw_bot_enemy(c, state, i, n):
    armor = ramp("#9aa6c2", 0.45, 0.45)
    dark = ramp("#4a5470")
    moving = state in ("walk", "run")
    ph = i / n
    bob = (i % 2) if moving else 0
    stride = (32 if state == "run" else 22) if moving else 0
    leg(c, 23, 27 + bob, ph + 0.5, 10, dark[1], 4, stride, foot=dark[0], foot_len=4)
    c.slab(12, 12 + bob, 17, 16, armor, r=3)           # torso
    c.rect(14, 24 + bob, 13, 2, dark[0])
    c.slab(15, 4 + bob, 12, 9, armor, r=2)             # head
    c.round_rect(14, 7 + bob, 8, 4, 1, BLACK)         # visor
    c.rect(15, 8 + bob, 4 + (i % 2), 2, RED[1])
    c.set(15, 8 + bob, WHITE)
    c.line(24, 4 + bob, 26, 0 + bob, dark[1])          # antenna
    c.set(26, 0 + bob, RED[1])
    c.rect(20, 16 + bob, 6, 5, dark[1])                # chest vent
    for k in range(3):
        c.rect(21, 17 + bob + k * 1, 4, 1, dark[0] if k % 2 else armor[0])
    leg(c, 17, 27 + bob, ph, 10, armor[1], 4, stride, foot=armor[0], foot_len=4)
    # Gun arm held forward.
    recoil = 1 if state == "shot" and i == 1 else 0
    c.slab(5 + recoil, 15 + bob, 12, 5, dark, r=1)
    c.rect(2 + recoil, 16 + bob, 4, 3, armor[0])
    c.rect(5 + recoil, 15 + bob, 10, 1, armor[2])
    c.disc(18, 17 + bob, 2.5, armor[1])
    if state == "shot" and i == 0:
        muzzle(c, 2, 17 + bob, RED[2])


# --- red_shoter: red armoured trooper ----------------------------------------------------------

def draw_red_shoter(c, state, i, n):
    red = ramp("#e8343a", 0.4, 0.4)
    dark = ramp("#6a1a2a")
    moving = state in ("walk", "run")
    ph = i / n
    bob = (i % 2) if moving else (1 if state == "idle" and i == 1 else 0)
    stride = 26 if moving else 0
    leg(c, 18, 22 + bob, ph + 0.5, 8, dark[1], 3, stride, foot=BLACK, foot_len=3)
    c.slab(11, 14 + bob, 11, 10, red, r=2)
    c.rect(11, 21 + bob, 11, 2, dark[1])
    c.rect(14, 21 + bob, 3, 2, YELLOW[1])              # belt buckle
    leg(c, 14, 22 + bob, ph, 8, red[0], 3, stride, foot=BLACK, foot_len=3)
    # Dome helmet with a yellow eye slit.
    c.ball(16, 9 + bob, 7, 6.5, red)
    c.rect(9, 8 + bob, 9, 3, BLACK)
    c.rect(10, 9 + bob, 4, 1, YELLOW[1])
    c.set(10, 9 + bob, WHITE)
    c.rect(20, 3 + bob, 3, 2, dark[1])                # crest
    # Blaster.
    recoil = 1 if state == "shot" and i == 1 else 0
    c.rect(3 + recoil, 16 + bob, 11, 3, GUNMETAL[1])
    c.rect(3 + recoil, 16 + bob, 9, 1, GUNMETAL[2])
    c.rect(10, 18 + bob, 3, 3, GUNMETAL[0])
    c.disc(13, 17.5 + bob, 2, red[1])
    if state == "shot" and i == 0:
        muzzle(c, 2, 17 + bob, ORANGE[2])


# --- enemy_ball_shot: rolling ball robot with a mouth cannon --------------------------------

def draw_enemy_ball_shot(c, state, i, n):
    shell = ramp("#9a46e0", 0.45, 0.45)
    moving = state in ("walk", "run")
    ph = i / n
    bob = (i % 2) if moving else 0
    # Two stubby feet that shuffle.
    off = int(round(math.sin(ph * 2 * math.pi) * 2)) if moving else 0
    c.slab(9 + off, 26, 7, 4, GUNMETAL, r=1)
    c.slab(17 - off, 26, 7, 4, GUNMETAL, r=1)
    c.ball(16, 16 + bob, 11, 10.5, shell)
    c.ellipse(17, 21 + bob, 7, 3, darker(shell[1], 0.2))
    # A single big yellow eye above the cannon mouth.
    c.disc(14, 12 + bob, 4, WHITE)
    c.disc(12.5, 12 + bob, 2.6, YELLOW[1])
    c.disc(12, 12 + bob, 1.3, BLACK)
    c.rect(10, 8 + bob, 7, 1, shell[0])
    open_ = 1 if state == "shot" and i == 0 else 0
    c.ellipse(7, 19 + bob, 4, 3 + open_, BLACK)
    c.ring(7, 19 + bob, 4, 3, GUNMETAL[1])
    c.disc(23, 9 + bob, 1.6, shell[2])
    if state == "shot" and i == 0:
        muzzle(c, 3, 19 + bob, YELLOW[2], 4)


# --- blue_shoter: dome turret on a base ---------------------------------------------------------

def draw_blue_shoter(c, state, i, n):
    blue = ramp("#2f8cff", 0.45, 0.45)
    recoil = 2 if state == "shot" and i == 1 else 0
    c.slab(4, 24, 24, 7, GUNMETAL, r=1)
    c.rect(6, 22, 20, 3, GUNMETAL[0])
    c.rect(1 + recoil, 14, 12, 5, GUNMETAL[1])        # barrel
    c.rect(1 + recoil, 14, 12, 1, GUNMETAL[2])
    c.rect(0 + recoil, 13, 3, 7, GUNMETAL[0])
    c.ball(17, 18, 10, 8, blue)
    c.rect(7, 22, 20, 2, blue[0])
    lamp = CYAN[2] if (i % 2 == 0) else CYAN[1]
    c.disc(16, 14, 2.6, BLACK)
    c.disc(16, 14, 1.8, lamp)
    c.set(15, 13, WHITE)
    for x in (10, 15, 20, 25):
        c.set(x, 27, GUNMETAL[2])
    if state == "shot" and i == 0:
        muzzle(c, 0, 16, CYAN[2])


# --- helmet_deitado: a low helmet hiding a cannon -------------------------------------------------

def draw_helmet_deitado(c, state, i, n):
    shell = ramp("#ffc21e", 0.42, 0.45)
    raise_ = 3 if state == "shot" else 0
    brim = 21 - raise_
    # Dome: only the part above the brim shows, it lies flat on the ground.
    c.ellipse(17, brim + 1, 13, 10, shell[0])
    c.ellipse(16, brim, 12, 9, shell[1])
    c.rect(15, brim - 9, 3, 9, shell[2])              # ridge
    c.ellipse(10, brim - 5, 3, 2, lighter(shell[1], 0.6))
    c.erase(0, brim + 1, 32, 32 - brim)
    # Under the shell: dark gap with glaring eyes and, when firing, a cannon.
    c.rect(6, brim + 1, 22, 27 - brim - 1, rgb("#241830"))
    blink = state == "idle" and i == 1
    for ex in (11, 16):
        glare = rgb("#ff3030")
        if blink:
            c.rect(ex, brim + 4, 4, 1, glare)
        else:
            c.rect(ex, brim + 3, 4, 3, glare)
            c.rect(ex + 1, brim + 4, 2, 1, YELLOW[2])
    if raise_:
        c.rect(1, brim + 2, 8, 4, GUNMETAL[1])
        c.rect(1, brim + 2, 7, 1, GUNMETAL[2])
    c.rect(3, brim, 28, 3, shell[0])                  # brim
    c.rect(3, brim, 27, 1, shell[2])
    c.slab(4, 27, 26, 4, GUNMETAL, r=1)
    if state == "shot" and i == 0:
        muzzle(c, 1, brim + 4, YELLOW[2])


# --- orange_shoter: cannon turret on a swivel ---------------------------------------------------

def draw_orange_shoter(c, state, i, n):
    o = ramp("#ff8a1e", 0.42, 0.45)
    recoil = 2 if state == "shot" and i == 1 else 0
    # Barrel angled up and to the left.
    c.line(18 + recoil, 16 + recoil // 2, 6 + recoil, 8 + recoil // 2, GUNMETAL[0], 7)
    c.line(18 + recoil, 15 + recoil // 2, 6 + recoil, 7 + recoil // 2, GUNMETAL[1], 5)
    c.line(17 + recoil, 13 + recoil // 2, 7 + recoil, 6 + recoil // 2, GUNMETAL[2], 1)
    c.disc(5 + recoil, 7 + recoil // 2, 3.5, BLACK)
    c.ring(5 + recoil, 7 + recoil // 2, 4, 3, GUNMETAL[1])
    c.ball(18, 20, 9, 7, o)
    c.rect(11, 19, 15, 2, o[0])
    c.slab(6, 25, 22, 6, GUNMETAL, r=1)
    c.disc(12, 28, 2.5, GUNMETAL[0])
    c.disc(22, 28, 2.5, GUNMETAL[0])
    c.disc(12, 28, 1, GUNMETAL[2])
    c.disc(22, 28, 1, GUNMETAL[2])
    c.rect(20, 16, 3, 2, YELLOW[2] if i % 2 == 0 else YELLOW[1])
    if state == "shot" and i == 0:
        muzzle(c, 3, 5, ORANGE[2], 4)


# --- tower: tall armoured turret --------------------------------------------------------------

def draw_tower(c, state, i, n):
    stone = ramp("#8a8aa8", 0.45, 0.4)
    trim = ramp("#c8342f")
    # Stacked blocks, wider at the bottom.
    for k, (x, y, w, h) in enumerate(((6, 50, 28, 13), (8, 37, 24, 14), (9, 25, 22, 13))):
        c.slab(x, y, w, h, stone, r=1)
        for bx in range(x + 3, x + w - 2, 7):
            c.rect(bx + (k % 2) * 3, y + h // 2, 1, h // 2, stone[0])
        c.rect(x, y + h // 2, w - 1, 1, stone[0])
    c.slab(5, 21, 30, 5, trim, r=1)
    # Turret head with a pulsing red eye and a cannon to the left.
    c.ball(20, 14, 10, 9, ramp("#5a6480", 0.45, 0.4))
    pulse = 1 if i % 2 else 0
    glow(c, 17, 13, 6 + pulse, alpha(RED[2], 150))
    c.disc(17, 13, 3.5 + pulse * 0.5, RED[1])
    c.disc(16, 12, 1.5, WHITE)
    recoil = 2 if state == "shot" and i == 1 else 0
    c.rect(1 + recoil, 15, 10, 4, GUNMETAL[1])
    c.rect(1 + recoil, 15, 10, 1, GUNMETAL[2])
    c.rect(18, 2, 4, 4, trim[1])
    c.rect(19, 0, 2, 2, YELLOW[1])
    for y in (32, 44):  # arrow slits glow
        c.rect(19, y, 2, 4, BLACK)
        c.set(19, y + 1, RED[1])
    if state == "shot" and i == 0:
        muzzle(c, 1, 17, RED[2], 4)


def sheets():
    shooter = lambda fps: [("idle", 2, 3, True, "idle"), ("run", 6, fps, True, "run"),
                           ("walk", 4, fps // 2 + 2, True, "walk"), ("shot", 2, 10, False, "shot")]
    turret = [("idle", 2, 3, True, "idle"), ("shot", 2, 10, False, "shot")]
    return [
        character("bot_enemy", 40, 40, "Grey biped robot with an arm gun.", G, draw_bot_enemy,
                  shooter(10), death_seed=21),
        character("red_shoter", 32, 32, "Red armoured trooper with a blaster.", G, draw_red_shoter,
                  shooter(10), death_seed=22),
        character("enemy_ball_shot", 32, 32, "Purple ball robot that spits balls from its mouth.", G,
                  draw_enemy_ball_shot, shooter(8), death_seed=23),
        character("blue_shoter", 32, 32, "Blue dome turret.", G, draw_blue_shoter, turret, death_seed=24),
        character("helmet_deitado", 32, 32, "Yellow helmet lying low; lifts to fire.", G,
                  draw_helmet_deitado, turret, death_seed=25),
        character("orange_shoter", 32, 32, "Orange mortar cannon on a swivel base.", G,
                  draw_orange_shoter, turret, death_seed=26),
        character("tower", 40, 64, "Tall stone turret tower with a red eye.", G, draw_tower, turret,
                  death_seed=27, blast=0.7),
    ]
