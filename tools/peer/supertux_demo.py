#!/usr/bin/env python3
"""Writes a SuperTux 0.6 input demo: the header "random_seed=<10 digits>" and a
NUL, then one record of six bytes per 1/64 s logic step (left, right, up, down,
jump, action). The player runs right the whole time and jumps for half of every
0.75 s, like the game's own scripted input does.
usage: supertux_demo.py OUT [SECONDS]"""
import sys

out = sys.argv[1]
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 40
with open(out, "wb") as f:
    f.write(b"random_seed=%10d\0" % 12345)
    for step in range(int(seconds * 64)):
        jumping = step % 48 < 24
        f.write(bytes([0, 1, 0, 0, 1 if jumping else 0, 1]))
