#!/usr/bin/env python3
"""Writes the figures table of docs/performance.md from the tools' own output:
game_bench's JSON (run with --benchmark_repetitions, every repetition kept) and,
if given, the runs file of tools/peer-compare. Each figure shows its median,
its least and largest value over the repetitions (or rounds), the load average
while it was measured, and its goal.
usage: perf_table.py RESULTS_JSON BENCH_LOAD [RUNS_FILE PEER_LOAD]"""
import json
import re
import statistics
import sys

FRAME_MS = 1000 / 60

results = json.load(open(sys.argv[1]))
bench_load = sys.argv[2]
reps = {}  # name -> [entry per repetition]
for b in results["benchmarks"]:
    if b.get("run_type") == "aggregate":
        continue
    reps.setdefault(b["name"], []).append(b)


def entries(prefix):
    for name, bs in reps.items():
        if name.startswith(prefix):
            return bs
    return []


def ms(b):
    return b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]


rows = []  # figure, values, format, load, goal text, goal test


def add(figure, values, fmt, load, goal="", test=None):
    rows.append((figure, [v for v in values if v is not None], fmt, load, goal, test))


def counter(prefix, key):
    return [b.get(key) for b in entries(prefix)]


for n in (50, 200, 1000):
    add(f"Engine time per tick / raw Box2D step, {n} bodies", counter(f"BM_EngineOverheadPerTick/{n}/", "overhead_x"),
        "{:.2f}x", bench_load, "<= 1.0x" if n == 200 else "", (lambda v: v <= 1.0) if n == 200 else None)
for arg, what in ((1, "with input, one core"), (0, "idle")):
    label = (entries(f"BM_LevelTicks/input:{arg}/") or [{}])[0].get("label", "?").split(" ")[0]
    add(f"Busiest level ({label}) headless, {what}", counter(f"BM_LevelTicks/input:{arg}/", "realtime_x"),
        "{:.0f}x real time", bench_load, ">= 200x" if arg else "", (lambda v: v >= 200) if arg else None)
for arg, what in ((0, "idle"), (1, "with input")):
    add(f"Heap allocations per tick, busiest level, {what}", counter(f"BM_AllocationsPerTick/input:{arg}/",
        "allocs_per_tick"), "{:.3f}", bench_load, "0", lambda v: v == 0)
    add(f"  the same on ticks that make and remove no object", counter(f"BM_AllocationsPerTick/input:{arg}/",
        "allocs_per_quiet_tick"), "{:.3f}", bench_load, "0", lambda v: v == 0)
for arg, what in ((0, "idle"), (1, "with input")):
    levels = counter(f"BM_AllocationsAllLevels/input:{arg}/", "levels")
    n = int(levels[0]) if levels else 0
    add(f"Levels of {n} that allocate nothing per tick, {what}",
        counter(f"BM_AllocationsAllLevels/input:{arg}/", "levels_without_allocations"), "{:.0f}", bench_load,
        f"{n}", lambda v, n=n: v == n)
    worst = entries(f"BM_AllocationsAllLevels/input:{arg}/")
    scene = worst[0].get("label", "").split(" ")[1] if worst and " " in worst[0].get("label", "") else "?"
    add(f"  allocations per tick on the level with most ({scene})",
        counter(f"BM_AllocationsAllLevels/input:{arg}/", "allocs_per_tick_worst"), "{:.3f}", bench_load, "0",
        lambda v: v == 0)
for arg, what in ((0, "cold (files parsed, sheets decoded), scene file to end of first tick"),
                  (1, "files parsed again, sheets in memory"), (2, "restart (parse kept)")):
    add(f"Level load, {what}", [ms(b) for b in entries(f"BM_LevelLoad/mode:{arg}/")], "{:.2f} ms", bench_load,
        "<= 20 ms" if arg == 0 else "", (lambda v: v <= 20) if arg == 0 else None)
add("Launch to the main menu's first frame (headless, software, PNG written)",
    [ms(b) for b in entries("BM_LaunchToMainMenu/frame:1/")], "{:.0f} ms", bench_load, "<= 150 ms",
    lambda v: v <= 150)
add("Launch to the main menu's first tick", [ms(b) for b in entries("BM_LaunchToMainMenu/frame:0/")], "{:.0f} ms",
    bench_load)
add("Software-rendered 1280x720 frame, busiest level, one state drawn over and over (a panel up there is kept)",
    [ms(b) for b in entries("BM_SoftwareFrame")], "{:.2f} ms",
    bench_load, "(16.7 ms)")
none = [ms(b) for b in entries("BM_PanelFrame/panel:0")]
add("  zone01_level1 frame and tick, no panel", none, "{:.2f} ms", bench_load)
for arg, what in ((1, "the story panel (the level runs on)"), (2, "the pause panel (the level frozen)")):
    panel = [ms(b) for b in entries(f"BM_PanelFrame/panel:{arg}")]
    add(f"Frame with {what} / frame without", [p / n for p, n in zip(panel, none)], "{:.2f}x", bench_load,
        "<= 1.2x", lambda v: v <= 1.2)
crowd = {n: counter(f"BM_Crowd/enemies:{n}/", "us_per_enemy") for n in (16, 64, 256, 1024)}
for n, values in crowd.items():
    add(f"Crowd of {n} enemies: tick time per enemy", values, "{:.2f} us", bench_load)
add("  per enemy at 1,024 / per enemy at 16", [a / b for a, b in zip(crowd[1024], crowd[16]) if b],
    "{:.2f}x", bench_load, "<= 1.5x", lambda v: v <= 1.5)

if len(sys.argv) > 3:
    peer_load = sys.argv[4]
    runs = {}
    for line in open(sys.argv[3]):
        kv = dict(re.findall(r"(\w+)=(\S+)", line))
        m = re.search(r"(new|peer)_(\d+)$", kv.get("run", ""))
        if m:
            runs.setdefault(int(m.group(2)), {})[m.group(1)] = kv

    def ratios(key, excess=False):
        out = []
        for _, r in sorted(runs.items()):
            try:
                n, p = float(r["new"][key]), float(r["peer"][key])
            except (KeyError, ValueError):
                continue
            if excess:
                n, p = max(0.0, n - FRAME_MS), max(0.0, p - FRAME_MS)
            out.append(n / p if p > 0 else 0.0)
        return out

    for key, label, goal in (("cpu_per_s", "CPU per second of play", 0.35), ("rss_kb", "peak memory", 0.5),
                             ("first_frame_ms", "launch to first frame", 0.25),
                             ("reload_stall_ms", "level reload stall, frame to frame", 0.25)):
        add(f"vs SuperTux: {label}", ratios(key), "{:.3f}x", peer_load, f"<= {goal:g}x",
            lambda v, g=goal: v <= g)
    add("vs SuperTux: level reload stall past one frame", ratios("reload_stall_ms", True), "{:.3f}x", peer_load,
        "<= 0.25x", lambda v: v <= 0.25)

print("| Figure | Median | Min - max | Load average | Goal | |")
print("|---|---|---|---|---|---|")
for figure, values, fmt, load, goal, test in rows:
    if not values:
        print(f"| {figure} | (not run) | | {load} | {goal} | |")
        continue
    med = statistics.median(values)
    spread = f"{fmt.format(min(values))} - {fmt.format(max(values))}" if len(values) > 1 else "(one run)"
    verdict = "" if test is None else ("met" if test(med) else "not met")
    print(f"| {figure} | {fmt.format(med)} | {spread} | {load} | {goal} | {verdict} |")
