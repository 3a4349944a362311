"""Interface art for a phone screen: round touch buttons, panels, wide buttons,
the life bar, icons, zone thumbnails, shop icons, the title logo and the
main-menu backdrop."""
import math

import zones
from canvas import Canvas
from objects import heart, GOLD
from palette import INK, WHITE, BLACK, rgb, alpha, ramp, mix, darker, lighter, RED, YELLOW
from sheet import single

G = "Interface"

# 5x7 pixel font: the letters and digits the art needs.
FONT = {
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
}


def text(c, s, x, y, scale, col):
    for k, ch in enumerate(s):
        for gy, row in enumerate(FONT[ch]):
            for gx, v in enumerate(row):
                if v == "1":
                    c.rect(x + (k * 6 + gx) * scale, y + gy * scale, scale, scale, col)


# --- round touch buttons ----------------------------------------------------------------------------

def round_button(size, glyph):
    c = Canvas(size, size)
    m = size / 2
    r = m - 3
    c.disc(m, m, r, rgb("#10142a", 150))
    c.ring(m, m, r, r - 4, alpha(WHITE, 210))
    c.ring(m, m, r - 4, r - 6, alpha(BLACK, 90))
    # Soft highlight on the upper half of the ring.
    c.ellipse(m, m - r * 0.55, r * 0.55, r * 0.18, alpha(WHITE, 40))
    g = Canvas(size, size)
    glyph(g, m, size / 128)
    shadow = g.copy().silhouette(alpha(BLACK, 140))
    c.blit(shadow, 0, int(3 * size / 128))
    c.blit(g, 0, 0)
    return c


def g_arrow(direction):
    def draw(c, m, s):
        w = 30 * s
        if direction == "left":
            c.poly([(m - w, m), (m + w * 0.3, m - w), (m + w * 0.3, m + w)], WHITE)
            c.rect(m + w * 0.3 - 1, m - w * 0.4, w * 0.8, w * 0.8, WHITE)
        elif direction == "right":
            c.poly([(m + w, m), (m - w * 0.3, m - w), (m - w * 0.3, m + w)], WHITE)
            c.rect(m - w * 1.1 + 1, m - w * 0.4, w * 0.8, w * 0.8, WHITE)
        else:  # up: jump
            c.poly([(m, m - w), (m - w, m + w * 0.3), (m + w, m + w * 0.3)], WHITE)
            c.rect(m - w * 0.4, m + w * 0.3 - 1, w * 0.8, w * 0.8, WHITE)
    return draw


def g_shot(c, m, s):
    c.ring(m, m, 28 * s, 22 * s, WHITE)
    c.disc(m, m, 10 * s, WHITE)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        c.rect(m + dx * 30 * s - 4 * s + (dx == 0) * 0, m + dy * 30 * s - 4 * s, 8 * s, 8 * s, WHITE)


def g_dash(c, m, s):
    for k in (-1, 1):
        x = m + k * 13 * s
        c.poly([(x - 14 * s, m - 24 * s), (x - 2 * s, m - 24 * s), (x + 14 * s, m), (x - 2 * s, m + 24 * s),
                (x - 14 * s, m + 24 * s), (x + 2 * s, m)], WHITE)


def g_sword(c, m, s):
    # Blade from bottom left to top right, with a guard and pommel.
    c.line(m - 10 * s, m + 10 * s, m + 26 * s, m - 26 * s, WHITE, int(9 * s))
    c.poly([(m + 22 * s, m - 30 * s), (m + 32 * s, m - 32 * s), (m + 30 * s, m - 22 * s)], WHITE)
    c.line(m - 24 * s, m - 2 * s, m + 2 * s, m + 24 * s, WHITE, int(8 * s))
    c.line(m - 14 * s, m + 14 * s, m - 26 * s, m + 26 * s, WHITE, int(7 * s))
    c.disc(m - 28 * s, m + 28 * s, 6 * s, WHITE)


def g_pause(c, m, s):
    c.rect(m - 26 * s, m - 28 * s, 18 * s, 56 * s, WHITE)
    c.rect(m + 8 * s, m - 28 * s, 18 * s, 56 * s, WHITE)


# --- panels, wide buttons, life bar -------------------------------------------------------------------

def panel():
    c = Canvas(64, 64)
    c.round_rect(0, 0, 64, 64, 14, rgb("#0c0f22", 235))
    c.round_rect(2, 2, 60, 60, 12, rgb("#26305e", 235))
    c.round_rect(5, 5, 54, 54, 10, rgb("#1a2048", 235))
    c.rect(14, 3, 36, 1, alpha(WHITE, 70))
    return c


def wide_button(pressed):
    """Green pill button with a dark lip below; pressed, it sinks onto the lip."""
    w, h, lip = 256, 72, 6
    c = Canvas(w, h)
    face = ramp("#3ac86a", 0.45, 0.4)
    top = lip if pressed else 0
    c.round_rect(0, top, w, h - top, 18, INK)
    if not pressed:
        c.round_rect(3, 3, w - 6, h - 6, 15, face[0])              # the lip's side
    body_h = h - 6 - lip
    col = darker(face[1], 0.15) if pressed else face[1]
    c.round_rect(3, top + 3, w - 6, body_h, 15, col)
    c.round_rect(10, top + 7, w - 20, int(body_h * 0.42), 10, alpha(lighter(col, 0.5), 200))
    c.rect(24, top + 5, w - 48, 2, alpha(WHITE, 150))
    return c


def lifebar_frame():
    c = Canvas(256, 32)
    c.round_rect(24, 4, 230, 24, 8, INK)
    c.round_rect(27, 7, 224, 18, 6, rgb("#2a1a30"))
    for x in range(60, 250, 32):  # tick marks every eighth
        c.rect(x, 8, 1, 16, alpha(WHITE, 40))
    c.disc(18, 16, 15, INK)
    c.disc(18, 16, 12.5, rgb("#3a2440"))
    heart(c, 18, 15, 9, RED)
    return c


def lifebar_fill():
    """Fill for the bar's inner slot (x 29..248, y 9..22); the game crops it from the left."""
    c = Canvas(256, 32)
    fill = ramp("#4ce04a", 0.4, 0.45)
    c.round_rect(29, 9, 220, 14, 5, fill[1])
    c.rect(31, 10, 216, 3, fill[2])
    c.rect(31, 19, 216, 3, fill[0])
    return c


# --- icons -------------------------------------------------------------------------------------------

def icon_coin():
    c = Canvas(64, 64)
    c.disc(32, 32, 28, GOLD[0])
    c.disc(30, 30, 25, GOLD[1])
    c.ring(31, 31, 19, 16, GOLD[0])
    c.rect(28, 18, 6, 26, GOLD[0])
    c.rect(28, 18, 3, 24, GOLD[2])
    c.ellipse(20, 18, 5, 3, GOLD[2])
    return c.outline(INK)


def icon_sound(off):
    c = Canvas(64, 64)
    col = WHITE
    c.rect(8, 24, 12, 16, col)
    c.poly([(18, 24), (34, 10), (34, 54), (18, 40)], col)
    if off:
        c.line(40, 22, 58, 42, rgb("#ff3a3a"), 6)
        c.line(58, 22, 40, 42, rgb("#ff3a3a"), 6)
    else:
        for r in (10, 19):
            for yy in range(64):
                for xx in range(36, 64):
                    d = math.hypot(xx + 0.5 - 32, yy + 0.5 - 32)
                    if r <= d <= r + 5 and abs(yy + 0.5 - 32) < (xx - 32) * 1.1:
                        c.set(xx, yy, col)
    return c.outline(INK).outline(INK)


def icon_lock():
    c = Canvas(64, 64)
    metal = ramp("#c8d2e8", 0.4, 0.4)
    for yy in range(24):  # shackle: the upper half of a thick ring
        for xx in range(64):
            d = math.hypot(xx + 0.5 - 32, yy + 0.5 - 24)
            if 9 <= d <= 15:
                c.set(xx, yy, metal[1])
    c.rect(17, 22, 6, 8, metal[1])
    c.rect(41, 22, 6, 8, metal[1])
    c.slab(10, 28, 44, 30, ramp("#ffc21e", 0.4, 0.4), r=5)
    c.disc(32, 40, 5, INK)
    c.rect(30, 42, 4, 9, INK)
    return c.outline(INK).outline(INK)


def star(c, cx, cy, r_out, r_in, col):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    c.poly(pts, col)


def icon_complete():
    c = Canvas(64, 64)
    star(c, 32, 34, 29, 13, GOLD[0])
    star(c, 31, 32, 25, 11, GOLD[1])
    star(c, 28, 28, 10, 5, GOLD[2])
    return c.outline(INK).outline(INK)


def shop_icon(kind, level):
    """Attack (red badge, a blaster shot flying right with its trail: the upgrades
    strengthen shots) or defence (blue badge, shield), with 1-3 pips."""
    c = Canvas(64, 64)
    base = ramp("#e8343a") if kind == "atk" else ramp("#2f8cff")
    c.disc(32, 32, 29, base[0])
    c.disc(31, 30, 26, base[1])
    c.ellipse(24, 16, 10, 5, alpha(base[2], 200))
    if kind == "atk":
        for k, (y, length) in enumerate(((22, 18), (30, 24), (38, 18))):  # the trail
            c.line(34 - length, y, 34, y, alpha(YELLOW[1], 150 + 35 * k if k < 2 else 150), 4)
        c.disc(40, 30, 11, YELLOW[1])
        c.disc(41, 29, 7, WHITE)
        c.ellipse(38, 26, 3, 2, alpha(WHITE, 230))
    else:
        c.poly([(18, 14), (46, 14), (46, 30), (32, 48), (18, 30)], WHITE)
        c.poly([(32, 14), (46, 14), (46, 30), (32, 48)], rgb("#d8e4f8"))
        c.rect(30, 18, 4, 22, base[1])
        c.rect(22, 24, 20, 4, base[1])
    for k in range(3):  # upgrade level pips
        x = 20 + k * 12
        c.disc(x, 56, 4.5, INK)
        c.disc(x, 56, 3, YELLOW[1] if k < level else rgb("#4a4a5a"))
    return c.outline(INK)


# --- zone thumbnails, logo, menu backdrop ---------------------------------------------------------------

def zone_button(n):
    w, h = 256, 160
    c = Canvas(w, h)
    sky = zones.far_sky(n, w, h)
    c.blit(sky, 0, 0)
    c.blit(zones.clouds(n, w, 48), 0, 6)
    c.blit(zones.backdrop(n, w, h), 0, -10)
    tiles = zones.tiles_sheet(n)
    strips = {s[0]: s[1] for s in tiles.strips}
    for x in range(0, w, 32):
        c.blit(strips["ground_top"][(x // 32) % 4], x, h - 40)
        c.blit(strips["ground"][(x // 32) % 4], x, h - 8)
    c.blit(strips["deco"][1], 180, h - 69)
    c.blit(strips["deco"][0], 40, h - 69)
    # Rounded frame cut-out: clear the corners, then a thick rim.
    frame = Canvas(w, h)
    frame.round_rect(0, 0, w, h, 18, WHITE)
    for i, p in enumerate(frame.px):
        if not p[3]:
            c.px[i] = (0, 0, 0, 0)
    rim = Canvas(w, h)
    rim.round_rect(0, 0, w, h, 18, INK)
    inner = Canvas(w, h)
    inner.round_rect(6, 6, w - 12, h - 12, 13, WHITE)
    for i, p in enumerate(inner.px):
        if p[3]:
            rim.px[i] = (0, 0, 0, 0)
    c.blit(rim, 0, 0)
    # Zone number badge.
    c.disc(30, 30, 20, INK)
    c.disc(30, 30, 17, zones.ZONES[n]["accent"][1])
    text(c, str(n), 30 - 7, 30 - 10, 3, WHITE)
    return c


def logo():
    w, h = 512, 128
    c = Canvas(w, h)
    word = "SKYRUNNER"
    scale = 8
    tw = (len(word) * 6 - 1) * scale
    x0, y0 = (w - tw) // 2, 26
    # Letters: gradient face (yellow to orange), thick ink outline, drop shadow.
    face = Canvas(w, h)
    text(face, word, x0, y0, scale, WHITE)
    top, bottom = rgb("#fff07a"), rgb("#ff7a1e")
    for y in range(h):
        t = min(1, max(0, (y - y0) / (7 * scale)))
        col = mix(top, bottom, t)
        for x in range(w):
            if face.px[y * w + x][3]:
                face.px[y * w + x] = col
    # Bevel: light top edge on each letter.
    for y in range(1, h):
        for x in range(w):
            if face.px[y * w + x][3] and not face.px[(y - 1) * w + x][3]:
                for k in range(2):
                    if y + k < h and face.px[(y + k) * w + x][3]:
                        face.px[(y + k) * w + x] = WHITE
    shadow = face.copy().silhouette(rgb("#3a1a5a"))
    c.blit(shadow.outline(rgb("#3a1a5a")).outline(rgb("#3a1a5a")), 0, 8)
    c.blit(face.copy().outline(INK).outline(INK).outline(INK), 0, 0)
    # A speed streak under the title, the game's running motif.
    c.poly([(x0 - 10, y0 + 7 * scale + 14), (x0 + tw + 6, y0 + 7 * scale + 10),
            (x0 + tw - 8, y0 + 7 * scale + 16), (x0 - 16, y0 + 7 * scale + 19)], rgb("#3fe3ff"))
    c.poly([(x0 + tw + 8, y0 + 2), (x0 + tw + 12, y0 - 8), (x0 + tw + 16, y0 + 2), (x0 + tw + 12, y0 + 12)],
           WHITE)  # sparkle on the last letter
    return c


def menu_bg():
    w, h = 256, 144
    c = zones.gradient(w, h, "#3a7cf0", "#bfe8ff")
    for x, y, s in ((20, 30, 10), (96, 18, 14), (170, 40, 9), (230, 24, 12)):
        for xx in zones.wrapped(w, [x]):
            zones.cloud(c, xx, y, s, alpha(WHITE, 240), alpha(rgb("#c8dcff"), 240))
    # Floating islands drifting in the sky, repeating every 256 px.
    tiles = zones.tiles_sheet(1)
    top = {s[0]: s[1] for s in tiles.strips}["ground_top"]
    for ix, iy, n in ((40, 80, 3), (160, 62, 2), (214, 100, 2)):
        for xx in zones.wrapped(w, [ix]):
            for k in range(n):
                c.blit(top[k % 4], xx + k * 32, iy)
            body = ramp("#9a5a2c")
            c.poly([(xx + 2, iy + 16), (xx + n * 32 - 2, iy + 16), (xx + n * 16, iy + 40)], body[1])
            c.poly([(xx + n * 16, iy + 16), (xx + n * 32 - 2, iy + 16), (xx + n * 16, iy + 40)], body[0])
    hills = zones.ridge(w, 126, [(2, 5), (5, 3)], 77)
    zones.fill_below(c, hills, rgb("#5aa860"), lighter(rgb("#5aa860"), 0.2))
    return c


def sheets():
    buttons = [
        ("btn_left", g_arrow("left"), "Run left."), ("btn_right", g_arrow("right"), "Run right."),
        ("btn_jump", g_arrow("up"), "Jump."), ("btn_shot", g_shot, "Shoot (hold to charge)."),
        ("btn_dash", g_dash, "Dash."), ("btn_sword", g_sword, "Sword strike."),
    ]
    out = [single(name, round_button(128, fn), "Touch button: " + desc, G) for name, fn, desc in buttons]
    out.append(single("btn_pause", round_button(64, g_pause), "Pause button.", G))
    out.append(single("panel", panel(), "Dark rounded panel; 9-slice with 16 px borders.", G))
    out.append(single("button_wide", wide_button(False), "Wide menu button (label drawn by the game).", G))
    out.append(single("button_wide_pressed", wide_button(True), "Wide menu button, pressed.", G))
    out.append(single("lifebar_frame", lifebar_frame(), "Life bar frame with a heart.", G))
    out.append(single("lifebar_fill", lifebar_fill(), "Life bar fill (inner slot x 29-248), cropped from the left.", G))
    out.append(single("icon_coin", icon_coin(), "Coin icon for the balance.", G))
    out.append(single("sound", icon_sound(False), "Sound on.", G))
    out.append(single("sound_off", icon_sound(True), "Sound off.", G))
    out.append(single("icon_lock", icon_lock(), "Padlock on closed zones and levels.", G))
    out.append(single("icon_complete", icon_complete(), "Gold star on completed zones.", G))
    for kind, name in (("atk", "attack"), ("def", "defence")):
        for lv in (1, 2, 3):
            out.append(single(f"icon_{kind}{lv}", shop_icon(kind, lv), f"Shop: {name} upgrade {lv}.", G))
    for n in range(1, 7):
        out.append(single(f"zone_button_0{n}", zone_button(n),
                          f"Zone {n} select thumbnail ({zones.ZONES[n]['title']}).", G))
    out.append(single("logo", logo(), "Title logo \"SKYRUNNER\".", G))
    out.append(single("menu_bg", menu_bg(), "Main-menu backdrop, repeats sideways.", G, ppu=zones.BG_PPU))
    return out


def notes():
    return ["Round buttons are 128x128 (pause 64x64), semi-transparent so the level shows through.",
            "`panel` is 9-slice friendly with 16 px borders; `button_wide` and "
            "`button_wide_pressed` share their outline so the label can move 6 px down when pressed.",
            "`lifebar_fill` covers exactly the inner slot of `lifebar_frame` (x 29 to 248, y 9 to 22): "
            "draw the fill over the frame and crop it from the left by the fill amount.",
            "`zone_button_0N` thumbnails are built from the zone's own tiles and backdrop, with the "
            "zone number in a badge; the title is left to the game's text label.",
            "`menu_bg` uses the backdrop scale (14.4 px per unit) and repeats sideways."]
