"""Colours and colour ramps shared by all sprite families.

A ramp is (dark, base, light): shadows lean towards blue-purple and
highlights towards warm yellow, which keeps flat shapes lively at 1x.
"""


def rgb(hexstr, a=255):
    h = hexstr.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def alpha(c, a):
    return (c[0], c[1], c[2], a)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


SHADOW_TINT = (40, 20, 90, 255)
LIGHT_TINT = (255, 250, 210, 255)


def darker(c, k=0.35):
    return mix(c, SHADOW_TINT, k)


def lighter(c, k=0.35):
    return mix(c, LIGHT_TINT, k)


def ramp(hexstr_or_colour, dk=0.38, lk=0.4):
    c = rgb(hexstr_or_colour) if isinstance(hexstr_or_colour, str) else hexstr_or_colour
    return (darker(c, dk), c, lighter(c, lk))


# Outline: a deep ink that reads as black on bright art but is softer.
INK = rgb("#1a1028")
WHITE = rgb("#ffffff")
OFFWHITE = rgb("#f4f0ff")
BLACK = rgb("#0b0712")

# Shared accents.
RED = ramp("#e8343a")
ORANGE = ramp("#ff8a1e")
YELLOW = ramp("#ffd23a")
GREEN = ramp("#4ccf3f")
LIME = ramp("#a6ee3a")
TEAL = ramp("#21b8a6")
CYAN = ramp("#3fe3ff")
BLUE = ramp("#2f6fe6")
NAVY = ramp("#233a8c")
PURPLE = ramp("#8a3fd6")
MAGENTA = ramp("#e23fb8")
PINK = ramp("#ff8ac8")
BROWN = ramp("#9a5a2c")
STEEL = ramp("#8a9ab8")
GUNMETAL = ramp("#4a5470")
GREY = ramp("#a8a8b8")
SKIN = ramp("#ffc99a")

# Effect colours (explosions, energy).
FIRE = [rgb("#fffbe0"), rgb("#ffe95a"), rgb("#ffae2a"), rgb("#f2552a"), rgb("#a8283a")]
SMOKE = [rgb("#d8d0e0"), rgb("#9a90a8"), rgb("#5c5470")]
ENERGY = [rgb("#ffffff"), rgb("#bff8ff"), rgb("#5fe8ff"), rgb("#2a9cff")]
