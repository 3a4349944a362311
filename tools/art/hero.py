"""The hero: a small sky-runner in a white suit, blue helmet with a dark visor,
a red scarf and an arm cannon. Faces RIGHT (the only character that does).

Every pose is built from one figure drawn with simple forward kinematics:
hips, thighs and shins, shoulders and arms, so that the run cycle, jumps and
attacks stay consistent from frame to frame.
"""
import math

from canvas import Canvas
from fx import glow, spark_star
from palette import (INK, WHITE, ENERGY, ramp, rgb, alpha, darker)
from sheet import Sheet

W = H = 48
GROUND = 41  # lowest row a standing foot occupies

HELMET = ramp("#2f6fe6", 0.4, 0.45)
VISOR = rgb("#172050")
EYE = rgb("#5ff4ff")
SUIT = ramp("#e9eefc", 0.3, 0.5)
SUIT_BACK = ramp(darker(rgb("#e9eefc"), 0.25), 0.3, 0.2)
ACCENT = ramp("#2f6fe6")
BOOT = ramp("#2a3c9a")
SCARF = ramp("#ec3440")
GOLD = ramp("#ffcc33")
CANNON = ramp("#3a7cf0", 0.4, 0.5)
ARM_RIM = rgb("#5a5f9a")
BLADE = [rgb("#ffffff"), rgb("#bff8ff"), rgb("#4fdfff")]

THIGH, SHIN = 5, 5
UPPER, FORE = 4, 4


def _limb(x, y, a_deg, length):
    a = math.radians(a_deg)
    return x + math.sin(a) * length, y + math.cos(a) * length


class Pose:
    """Angles in degrees from straight down; positive swings forward (right)."""

    def __init__(self, legs=((0, 0), (0, 0)), arms=((10, 30), (-10, 30)), gun=False,
                 lean=0, crouch=0, grounded=True, blink=False, scarf=0.0, scarf_len=1.0,
                 sword=None, dy=0):
        self.legs, self.arms, self.gun = legs, arms, gun
        self.lean, self.crouch, self.grounded = lean, crouch, grounded
        self.blink, self.scarf, self.scarf_len = blink, scarf, scarf_len
        self.sword, self.dy = sword, dy


def _leg_points(hx, hy, thigh, knee):
    kx, ky = _limb(hx, hy, thigh, THIGH)
    fx, fy = _limb(kx, ky, thigh - knee, SHIN)
    return (hx, hy), (kx, ky), (fx, fy)


def _draw_leg(c, pts, back):
    (hx, hy), (kx, ky), (fx, fy) = pts
    suit = SUIT_BACK if back else SUIT
    boot = ramp(darker(BOOT[1], 0.3)) if back else BOOT
    c.line(hx, hy, kx, ky, suit[1], 4)
    c.line(kx, ky, fx, fy, suit[0] if back else suit[1], 4)
    # Boot: toe points forward, white cuff on top.
    bx, by = int(round(fx)) - 2, int(round(fy)) - 1
    c.rect(bx, by, 6, 3, boot[1])
    c.rect(bx, by + 2, 6, 1, boot[0])
    c.rect(bx + 4, by, 2, 1, boot[2])
    c.rect(bx, by - 1, 4, 1, suit[2] if not back else suit[1])


def _draw_scarf(c, nx, ny, phase, length):
    """Red scarf trailing behind (to the left), waving with phase."""
    pts = []
    for k in range(6):
        t = k / 5
        x = nx - t * 13 * length
        y = ny + t * 3 + math.sin(phase * 2 * math.pi + t * 4.0) * 2.0 * t
        pts.append((x, y))
    for k in range(5):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        wdt = 4 if k < 2 else (3 if k < 4 else 2)
        c.line(x0, y0, x1, y1, SCARF[1], wdt)
    for k in range(3):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        c.line(x0, y0 + 1, x1, y1 + 1, SCARF[0], 1)
    tx, ty = pts[-1]
    c.line(tx, ty, tx - 3, ty + 2 + math.sin(phase * 6.28) * 1.5, SCARF[1], 2)


def _draw_head(c, hx, hy, blink):
    c.ball(hx, hy, 8, 7.5, HELMET)
    # Ear pods (gold) and a small fin on top give the helmet its shape.
    c.disc(hx - 3.5, hy + 1.5, 2.6, GOLD[0])
    c.disc(hx - 3.8, hy + 1.1, 1.8, GOLD[1])
    c.poly([(hx - 2, hy - 7), (hx + 1, hy - 10), (hx + 2, hy - 6.5)], GOLD[1])
    c.set(int(hx), int(hy - 8), GOLD[2])
    # Visor band across the front, with glowing eyes.
    vx, vy = int(hx), int(hy - 3)
    c.round_rect(vx - 1, vy, 10, 6, 2, VISOR)
    c.rect(vx, vy, 7, 1, rgb("#3a4c9a"))
    if blink:
        c.rect(vx + 3, vy + 3, 2, 1, EYE)
        c.rect(vx + 6, vy + 3, 2, 1, EYE)
    else:
        c.rect(vx + 3, vy + 1, 2, 4, EYE)
        c.rect(vx + 6, vy + 1, 2, 4, EYE)
        c.set(vx + 3, vy + 1, WHITE)
        c.set(vx + 6, vy + 1, WHITE)
    c.set(int(hx - 4), int(hy - 5), HELMET[2])
    c.set(int(hx - 3), int(hy - 6), HELMET[2])


def _draw_arm(c, sx, sy, arm, back):
    upper_a, bend = arm
    ex, ey = _limb(sx, sy, upper_a, UPPER)
    hx, hy = _limb(ex, ey, upper_a + bend, FORE)
    suit = SUIT_BACK if back else SUIT
    c.line(sx, sy, ex, ey, suit[1] if not back else suit[0], 3)
    c.line(ex, ey, hx, hy, suit[1] if not back else suit[0], 3)
    glove = ramp(darker(ACCENT[1], 0.3)) if back else ACCENT
    c.rect(int(round(hx)) - 1, int(round(hy)) - 1, 3, 3, glove[1])
    return hx, hy


def _draw_cannon(c, sx, sy, recoil=0):
    """Arm held straight forward, ending in the blue arm cannon."""
    x0 = int(sx) - recoil
    c.line(x0, sy, x0 + 4, sy, SUIT[1], 3)
    c.slab(x0 + 4, int(sy) - 2, 8, 5, CANNON, r=1)
    c.rect(x0 + 5, int(sy) - 2, 5, 1, CANNON[2])
    c.rect(x0 + 11, int(sy) - 1, 2, 3, rgb("#5ff4ff"))
    c.set(x0 + 12, int(sy), WHITE)
    return x0 + 13, int(sy)


def _draw_sword(c, hx, hy, angle, length=14):
    a = math.radians(angle)
    tx, ty = hx + math.cos(a) * length, hy - math.sin(a) * length
    c.line(hx, hy, tx, ty, BLADE[2], 3)
    c.line(hx, hy, tx, ty, BLADE[0], 1)
    # Guard across the blade near the hand.
    gx, gy = hx + math.cos(a) * 2, hy - math.sin(a) * 2
    px, py = -math.sin(a) * 3, -math.cos(a) * 3
    c.line(gx - px, gy - py, gx + px, gy + py, GOLD[1], 2)


def _slash_arc(c, cx, cy, a0, a1, r0, r1):
    """Crescent of the sword swing from angle a0 to a1 (degrees, ccw, y up)."""
    lo, hi = min(a0, a1), max(a0, a1)
    for yy in range(c.h):
        for xx in range(c.w):
            dx, dy = xx + 0.5 - cx, cy - (yy + 0.5)
            d = math.hypot(dx, dy)
            if d < r0 or d > r1:
                continue
            ang = math.degrees(math.atan2(dy, dx))
            if lo <= ang <= hi:
                # Thickest and brightest at the leading edge (a1).
                t = (ang - a0) / (a1 - a0)
                inner = r1 - (r1 - r0) * (0.25 + 0.75 * t)
                if d < inner:
                    continue
                col = BLADE[0] if d > r1 - 2 else (BLADE[1] if t > 0.5 else alpha(BLADE[2], 170))
                c.set(xx, yy, col)


def figure(p: Pose, recoil=0, flash=False):
    c = Canvas(W, H)
    hip_y = 33 + p.crouch
    hips = [(24.5 + 1, hip_y), (22.5, hip_y)]  # front, back
    legs = [_leg_points(hips[i][0], hips[i][1], p.legs[i][0], p.legs[i][1]) for i in range(2)]
    # Grounded poses stand their lowest foot on the ground line.
    dy = p.dy
    if p.grounded:
        dy += GROUND - 1 - int(round(max(legs[0][2][1], legs[1][2][1])))
    layer = Canvas(W, H)
    sx_f, sy = 27 + p.lean, 26 + p.crouch
    sx_b = 20 + p.lean
    head = (24 + p.lean * 1.3, 17 + p.crouch)

    _draw_scarf(layer, 21 + p.lean, 24 + p.crouch, p.scarf, p.scarf_len)
    _draw_arm(layer, sx_b, sy, p.arms[1], back=True)
    _draw_leg(layer, legs[1], back=True)
    # Torso: white chest plate over a blue core, dark belt.
    tx = 19 + p.lean
    top = 23 + p.crouch
    layer.poly([(tx, top), (tx + 10, top), (hips[0][0] + 3, hip_y), (hips[1][0] - 3, hip_y)], SUIT[1])
    layer.rect(int(tx) + 7, top + 1, 3, hip_y - top - 1, SUIT[0])
    layer.rect(int(tx) + 3, top + 2, 4, 4, ACCENT[1])
    layer.rect(int(tx) + 4, top + 3, 2, 2, rgb("#5ff4ff"))
    layer.rect(int(hips[1][0]) - 2, hip_y - 2, 9, 2, BOOT[0])
    _draw_leg(layer, legs[0], back=False)
    _draw_head(layer, head[0], head[1], p.blink)
    # The front arm gets its own soft rim so it reads over the white chest.
    arm = Canvas(W, H)
    muzzle = None
    if p.gun:
        muzzle = _draw_cannon(arm, sx_f, sy + 1, recoil)
    elif p.sword is not None:
        hand = _draw_arm(arm, sx_f, sy, p.sword[0], back=False)
        _draw_sword(arm, hand[0], hand[1], p.sword[1])
    else:
        _draw_arm(arm, sx_f, sy, p.arms[0], back=False)
    arm.outline(ARM_RIM)
    layer.blit(arm, 0, 0)
    c.blit(layer, 0, dy)
    c.outline(INK)
    if flash:
        c.map(lambda q: (255, 255, 255, q[3]) if q[:3] != INK[:3] else q)
    c.muzzle = (muzzle[0], muzzle[1] + dy) if muzzle is not None else None
    if muzzle is not None and recoil == 0 and p.gun == "flash":
        mx, my = muzzle[0], muzzle[1] + dy
        glow(c, mx + 2, my, 5, alpha(ENERGY[2], 255))
        spark_star(c, mx + 2, my, 3, ENERGY[1])
    return c


# --- poses -------------------------------------------------------------------

def _run_legs(i, n=6):
    p = i / n * 2 * math.pi
    out = []
    for ph in (p, p + math.pi):
        thigh = 40 * math.sin(ph)
        knee = 15 + 75 * max(0.0, math.cos(ph))
        out.append((thigh, knee))
    return out


def _run_arms(i, n=6):
    p = i / n * 2 * math.pi
    return ((-45 * math.sin(p) + 10, 70), (45 * math.sin(p) + 10, 70))


STAND = ((8, 4), (-8, 4))


def idle_frames():
    out = []
    for i in range(4):
        breath = 1 if i in (1, 2) else 0
        out.append(figure(Pose(legs=STAND, arms=((15, 25), (-10, 25)), crouch=breath,
                               blink=(i == 3), scarf=i / 4, scarf_len=0.75)))
    return out


def run_frames(gun=False):
    return [figure(Pose(legs=_run_legs(i), arms=_run_arms(i), gun=gun, lean=1,
                        scarf=i / 6, scarf_len=1.0)) for i in range(6)]


def shot_frames():
    return [figure(Pose(legs=STAND, arms=((0, 0), (-15, 30)), gun="flash", scarf=0.1, scarf_len=0.8)),
            figure(Pose(legs=STAND, arms=((0, 0), (-15, 30)), gun=True, scarf=0.4, scarf_len=0.8), recoil=1)]


JUMP_LEGS = [((55, 95), (-5, 70)), ((25, 25), (-20, 35))]
JUMP_ARMS = [((150, -30), (-150, 30)), ((120, -20), (-120, 20))]


def jump_frames(gun=False):
    out = []
    for i in range(2):
        out.append(figure(Pose(legs=JUMP_LEGS[i], arms=JUMP_ARMS[i], gun="flash" if gun and i == 0 else gun,
                               grounded=False, dy=-1 + i, scarf=0.25 + i * 0.5, scarf_len=0.9)))
    return out


def dash_frames():
    out = []
    for i in range(3):
        body = figure(Pose(legs=((75, 70), (-65, 10)), arms=((70, 20), (-80, 10)), lean=3, crouch=2,
                           scarf=i / 3, scarf_len=1.25))
        c = Canvas(W, H)
        # Two fading after-images and speed streaks behind the hero.
        for k, a in ((2, 0.22), (1, 0.45)):
            ghost = body.copy().silhouette(alpha(ENERGY[2], 255)).fade(a)
            c.blit(ghost, -6 * k - i, 0)
        c.blit(body, 0, 0)
        for k, y in enumerate((27, 32, 37)):
            x0 = 2 + ((i * 5 + k * 7) % 9)
            c.rect(x0, y, 7 + k * 2, 1, alpha(WHITE, 220))
        out.append(c)
    return out


def wall_frames():
    out = []
    for i in range(2):
        c = figure(Pose(legs=((60, 110), (20, 80)), arms=((150, -40), (60, 60)), lean=2, crouch=1,
                        grounded=False, dy=i, scarf=0.3 + i * 0.4, scarf_len=0.6))
        # Friction dust at the hand and foot that touch the wall.
        for k, (x, y) in enumerate(((38, 16 + i * 2), (37, 36 - i), (40, 23 + i * 3))):
            c.rect(x, y, 2, 2, alpha(WHITE, 230 - k * 50))
        out.append(c)
    return out


def sword_frames():
    # (upper arm, fore arm bend), sword angle, arc
    keys = [
        ((160, 10), 120, None),
        ((90, 0), 40, (40, 135)),
        ((40, 0), -35, (-45, 120)),
        ((20, 20), -60, None),
    ]
    out = []
    for i, (arm, ang, arc) in enumerate(keys):
        c = Canvas(W, H)
        if arc:
            _slash_arc(c, 27, 26, arc[0], arc[1], 10, 20)
        c.blit(figure(Pose(legs=((30, 10), (-30, 20)), arms=((0, 0), (-40, 20)), lean=1 if i else -1,
                           sword=(arm, ang), scarf=i / 4, scarf_len=1.0)), 0, 0)
        out.append(c)
    return out


def destroy_frames():
    hurt = Pose(legs=((20, 40), (-25, 30)), arms=((140, 30), (-140, -30)), lean=-2, crouch=1,
                grounded=True, scarf=0.6, scarf_len=0.9)
    out = [figure(hurt, flash=True), figure(hurt), figure(hurt, flash=True)]
    # The suit bursts into energy orbs flying outwards in a ring.
    for k in range(3):
        c = Canvas(W, H)
        r = 7 + k * 7
        for j in range(8):
            a = j * math.pi / 4 + k * 0.2
            x, y = 24 + math.cos(a) * r, 26 + math.sin(a) * r
            size = 4 - k * 0.5
            glow(c, x, y, size + 3, alpha(ENERGY[2], 220 - k * 50))
            c.disc(x, y, size, ENERGY[1] if k < 2 else ENERGY[2])
            c.disc(x - 0.5, y - 0.5, max(1, size - 2), WHITE)
        if k == 0:
            glow(c, 24, 26, 10, alpha(ENERGY[0], 255))
        out.append(c)
    return out


def muzzle_offset():
    """Cannon tip of the standing shot pose, in world units from the sprite's centre."""
    mx, my = shot_frames()[1].muzzle
    return (mx + 1 - W / 2) / 32, (H / 2 - my) / 32


def notes():
    dx, dy = muzzle_offset()
    f = idle_frames()[0]
    bottom = max(y for y in range(H) if any(f.px[y * W + x][3] for x in range(W))) + 1
    return [f"Standing frames end at row {bottom} of {H} (soles and outline), "
            f"{(bottom - H / 2) / 32:.3f} units below the centre pivot: size the foot collider to match.",
            f"The arm cannon's tip in the shot poses is at ({dx:+.2f}, {dy:+.2f}) units from the "
            "centre while facing right: a good place for the weapon's muzzle."]


def sheets():
    s = Sheet("hero", W, H, "The hero (faces right): run, jump, dash, wall cling, shots, sword, death.",
              "Hero")
    s.add("idle", idle_frames(), fps=6)
    s.add("run", run_frames(), fps=12)
    s.add("run_shot", run_frames(gun=True), fps=12)
    s.add("shot", shot_frames(), fps=10)
    s.add("jump", jump_frames(), fps=6)
    s.add("jump_shot", jump_frames(gun=True), fps=6)
    s.add("dash", dash_frames(), fps=15)
    s.add("wall", wall_frames(), fps=6)
    s.add("run_sword", sword_frames(), fps=16, loop=False)
    s.add("destroy", destroy_frames(), fps=10, loop=False)
    return [s]
