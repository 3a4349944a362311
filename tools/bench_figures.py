#!/usr/bin/env python3
"""Prints the figures of a game_bench run (Google Benchmark JSON) next to their
goals, as docs/performance.md lists them.
usage: bench_figures.py results.json"""
import json
import sys

runs = {b["name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("run_type") != "aggregate"}


def find(prefix):
    for name, b in runs.items():
        if name.startswith(prefix):
            return b
    return None


def ms(b):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


rows = []  # (figure, value, goal text, met or None)


def add(figure, value, fmt, goal=None, ok=None):
    rows.append((figure, fmt.format(value) if value is not None else "(not run)", goal or "", ok))


for n in (50, 200, 1000):
    b = find(f"BM_EngineOverheadPerTick/{n}/")
    v = b["overhead_x"] if b else None
    goal, ok = ("<= 1.0x", v is not None and v <= 1.0) if n == 200 else (None, None)
    add(f"engine time / Box2D step, {n} bodies", v, "{:.2f}x", goal, ok)
    if b:
        rows.append((f"  tick / Box2D step / engine, {n} bodies",
                     f"{b['tick_us']:.0f} / {b['b2_step_us']:.0f} / {b['engine_us']:.0f} us", "", None))
for arg, what in ((1, "with input"), (0, "idle")):
    b = find(f"BM_LevelTicks/input:{arg}/")
    scene = b.get("label", "").split(" ")[0] if b else "?"
    v = b["realtime_x"] if b else None
    add(f"busiest level ({scene}) headless, {what}", v, "{:.0f}x real time", ">= 200x" if arg else None,
        (v is not None and v >= 200) if arg else None)
for arg, what in ((0, "idle"), (1, "with input")):
    b = find(f"BM_AllocationsPerTick/input:{arg}/")
    v = b["allocs_per_tick"] if b else None
    add(f"heap allocations per tick, {what}", v, "{:.3f}", "0", v is not None and v == 0)
    if b:
        add(f"  on ticks that make and remove no object, {what}", b["allocs_per_quiet_tick"], "{:.3f}", "0",
            b["allocs_per_quiet_tick"] == 0)
        add(f"  ticks that make or remove (or just after), of 600, {what}", b["spawn_ticks"], "{:.0f}")
for arg, what in ((0, "cold: files parsed, sheets loaded"), (1, "files parsed"), (2, "restart (kept parse)")):
    b = find(f"BM_LevelLoad/mode:{arg}/")
    v = ms(b) if b else None
    add(f"level load, {what}", v, "{:.2f} ms", "<= 20 ms" if arg == 0 else None,
        (v is not None and v <= 20) if arg == 0 else None)
b = find("BM_LaunchToMainMenu/frame:1/")
v = ms(b) if b else None
add("launch to the main menu's first frame", v, "{:.0f} ms", "<= 150 ms", v is not None and v <= 150)
b = find("BM_LaunchToMainMenu/frame:0/")
add("launch to the main menu's first tick", ms(b) if b else None, "{:.0f} ms")
b = find("BM_SoftwareFrame")
add("software 1280x720 frame of the busiest level", ms(b) if b else None, "{:.2f} ms", "(16.7 ms budget)")
none = find("BM_PanelFrame/panel:0")
for arg, what in ((1, "story panel up (the level runs on)"), (2, "pause panel up (the level frozen)")):
    b = find(f"BM_PanelFrame/panel:{arg}")
    v = ms(b) / ms(none) if b and none else None
    add(f"frame with the {what} / frame without", v, "{:.2f}x", "<= 1.2x", v is not None and v <= 1.2)
if none:
    add("  frame of zone01_level1 without a panel, tick included", ms(none), "{:.2f} ms")

width = max(len(r[0]) for r in rows)
for figure, value, goal, ok in rows:
    verdict = "" if ok is None else ("met" if ok else "NOT met")
    print(f"{figure:{width}s}  {value:>22s}  {goal:>10s}  {verdict}")
