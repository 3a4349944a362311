#!/usr/bin/env python3
"""Reads the run lines tools/peer-compare wrote (key=value ..., one per run,
run=<dir>/<new|peer>_<round>) and prints, per figure, each round's NEW/PEER
ratio, their median and both sides' medians, and whether the median meets the
goal. A reload's stall is also given past one frame: at 60 presents a second two
frames are 16.7 ms apart anyway, so only the time beyond that is the stall's own.
usage: ratios.py RUNS_FILE"""
import re
import statistics
import sys

FRAME_MS = 1000 / 60  # the present cap: two frames are never closer than this

runs = {}
for line in open(sys.argv[1]):
    kv = dict(re.findall(r"(\w+)=(\S+)", line))
    try:  # how much longer than an ordinary frame the reload held the screen
        kv["reload_excess_ms"] = str(max(0.0, float(kv["reload_stall_ms"]) - FRAME_MS))
    except (KeyError, ValueError):
        pass
    m = re.search(r"(new|peer)_(\d+)$", kv.get("run", ""))
    if m:
        runs.setdefault(int(m.group(2)), {})[m.group(1)] = kv

figures = [
    ("cpu_per_s", "CPU s per s of play", 0.35),
    ("cpu_ms_per_frame", "CPU ms per frame", None),
    ("rss_kb", "peak memory (KB)", 0.5),
    ("first_frame_ms", "launch to first frame (ms)", 0.25),
    ("gameplay_ms", "launch to gameplay (ms)", None),
    ("reload_stall_ms", "level reload stall (ms)", 0.25),
    ("reload_excess_ms", "  past one frame (ms)", 0.25),
    ("fps", "frames per second", None),
    ("xvfb_cpu_per_s", "X server CPU s per s", None),
]
print(f"{'figure':28s} {'NEW/PEER per round':24s} {'median':>7s} {'peer':>10s} {'new':>10s}  goal")
for key, label, goal in figures:
    ratios, peer, new = [], [], []
    for _, r in sorted(runs.items()):
        try:
            p, n = float(r["peer"][key]), float(r["new"][key])
        except (KeyError, ValueError):
            continue
        peer.append(p)
        new.append(n)
        if p > 0:
            ratios.append(n / p)
        elif n == 0:
            ratios.append(0.0)  # neither went past one frame
    if not ratios:
        print(f"{label:28s} (no figures)")
        continue
    med = statistics.median(ratios)
    verdict = "" if goal is None else (f"<= {goal:g}x " + ("met" if med <= goal else "NOT met"))
    print(f"{label:28s} {' '.join(f'{x:.3f}' for x in ratios):24s} {med:7.3f} "
          f"{statistics.median(peer):10.1f} {statistics.median(new):10.1f}  {verdict}")
