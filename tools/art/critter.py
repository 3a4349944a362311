"""Helpers shared by the enemy drawings: a walking leg, and the sheet builder
that turns a draw function into outlined strips plus a death strip."""
import math

from canvas import Canvas
from fx import destroy_frames
from palette import INK
from sheet import Sheet


def leg(c, hx, hy, phase, length, col, width=3, stride=28, foot=None, foot_len=3, facing=-1):
    """A two-segment walking leg; phase in turns, facing -1 = toes point left."""
    a = math.radians(stride * math.sin(phase * 2 * math.pi))
    bend = math.radians(10 + 45 * max(0.0, math.cos(phase * 2 * math.pi)))
    half = length / 2
    kx, ky = hx + facing * math.sin(a) * half, hy + math.cos(a) * half
    fx, fy = kx + facing * math.sin(a - bend) * half, ky + math.cos(a - bend) * half
    c.line(hx, hy, kx, ky, col, width)
    c.line(kx, ky, fx, fy, col, width)
    if foot:
        x0 = int(round(fx)) - foot_len if facing < 0 else int(round(fx)) - 1
        c.rect(x0, int(round(fy)), foot_len + 2, 2, foot)
    return fx, fy


def character(name, w, h, desc, group, draw, strips, death_seed=1, blast=0.5, death_frames=5):
    """Sheet of a character. strips: list of (strip, frame count, fps, loop, state);
    draw(c, state, i, n) paints one frame. A "destroy" strip is added from the
    first frame of the first strip."""
    s = Sheet(name, w, h, desc, group)
    first = None
    for strip, n, fps, loop, state in strips:
        frames = []
        for i in range(n):
            c = Canvas(w, h)
            draw(c, state, i, n)
            c.outline(INK)
            frames.append(c)
        first = first or frames[0]
        s.add(strip, frames, fps=fps, loop=loop)
    s.add("destroy", destroy_frames(first, death_frames, seed=death_seed, blast=blast), fps=10, loop=False)
    return s
