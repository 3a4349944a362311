#!/usr/bin/env python3
"""Writes the browser tests' measured figures into docs/web.md.

Usage: record_figures.py OUT_DIR SITE DOC

OUT_DIR is tools/web-test's output (figures-*.json, machine.txt: the date, the
core count, the load averages before and after the tests, their seconds); SITE the built page
(its file sizes). The text between the two marker lines of DOC is replaced.
"""
import json
import sys
from pathlib import Path

BEGIN = "<!-- measured figures: tools/web-test --record writes from here -->"
END = "<!-- measured figures end -->"
FILES = ["game.wasm", "game.js", "game.data", "game.data.js", "zones.data", "zones.data.js", "audio.data",
         "audio.data.js", "index.html", "sw.js"]


def kb(n):
    return "%.0f KB" % (n / 1000) if n < 1e6 else "%.2f MB" % (n / 1e6)


def sizes(site):
    rows = ["| file | size | gzip | brotli |", "|---|---|---|---|"]
    for name in FILES:
        f = site / name
        cells = [kb(f.stat().st_size)]
        for ext in (".gz", ".br"):
            p = site / (name + ext)
            cells.append(kb(p.stat().st_size) if p.exists() else "-")
        rows.append("| `%s` | %s |" % (name, " | ".join(cells)))
    return rows


def spread(d):
    return "min %s / median %s / p95 %s / max %s ms" % (d["min"], d["median"], d["p95"], d["max"])


def body(out, site):
    machine = (out / "machine.txt").read_text().split("\n")
    date, cores, load_before, load_after, seconds = (machine + [""] * 5)[:5]
    dl = json.loads((out / "figures-download.json").read_text())
    fr = json.loads((out / "figures-frames.json").read_text())
    sv = json.loads((out / "figures-saves.json").read_text())
    zn = json.loads((out / "figures-zones.json").read_text())
    lines = [
        "Measured by `tools/web-test --record` on %s: %s cores, load averages %s at the start of the"
        % (date, cores, load_before),
        "browser tests and %s at their end (other builds were running). Headless Chromium, software WebGL;"
        % load_after,
        "each figure is one run. The browser tests took %s s." % seconds,
        "",
        "Download (what the server sends with brotli):",
        "",
    ] + sizes(site) + [
        "",
        "First visit at 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip (DevTools network emulation):",
        "",
        "- main menu answering a tap after **%.1f s**, **%.2f MB** transferred in %d requests (goals: 15 s, 2.5 MB);"
        % (dl["first_visit_menu_ms"] / 1000, dl["first_visit_bytes"] / 1e6, dl["first_visit_requests"]),
        "- first level shown %.2f s after its button was tapped (goal: 5 s);" % (dl["level_after_tap_ms"] / 1000),
        "- in the background, the later zones: %.2f MB in all once they have come; then the music and sounds:"
        % (dl["zones_arrived_bytes"] / 1e6),
        "  %.2f MB in all;" % (dl["audio_arrived_bytes"] / 1e6),
        "- second visit (service worker and cache), same link: main menu after **%.2f s** (goal: 1.5 s)."
        % (dl["second_visit_menu_ms"] / 1000),
        "",
        "Frames: Pixel 7 landscape (%dx%d CSS pixels shown, DPR %s), CPU slowed 4x, %d s of zone01_level1"
        % (fr["canvas_css"][0], fr["canvas_css"][1], fr["dpr"], fr["seconds"]),
        "with the hero running back and forth; backing store %dx%d:" % tuple(fr["canvas_store"]),
        "",
        "- frame interval %s; %s%% of frames over 20 ms (goals: median 16.7 ms, at most 5%%);"
        % (spread(fr["interval_ms"]), fr["over_20ms_percent"]),
        "- the game's own work inside a frame: %s ms on average, %s ms at most;"
        % (fr["inside_frame_ms"]["avg"], fr["inside_frame_ms"]["max"]),
    ] + inside_parts(fr["inside_frame_ms"]) + [
        "- load average %s then %s on %s cores: the goal was %s." % (
            fr["load_average"][0], fr["load_average"][1], fr["cores"], "met" if fr["goal_met"] else "not met"),
        "",
        "The same run at other backing store sizes, %s s each:" % next(iter(fr["compare"].values()), {}).get("seconds", 5),
        "",
    ]
    for name, c in fr["compare"].items():
        lines.append("- %s, %dx%d: %s; %s%% over 20 ms" % (name.replace("_", " "), c["store"][0], c["store"][1],
                                                          spread(c["interval_ms"]), c["over_20ms_percent"]))
    lines += [
        "",
        "A later zone tapped before its package has come (held back by the test, 1.6 Mbit/s and 150 ms):",
        "the zone select stays under a loading note; once the package is let go, the zone's level select",
        "shows after %.2f s and its first level after %.2f s (taps included)."
        % (zn["zone_after_package_let_go_ms"] / 1000, zn["level_after_package_let_go_ms"] / 1000),
        "",
        "Saves: a tab closed %d ms after a level exit's commit started kept the exit." % sv["close_after_exit_commit_ms"],
    ]
    return lines


def inside_parts(inside):
    """The frame's work by part, where the run measured it: ticks, drawing, SDL_RenderPresent."""
    if "ticks" not in inside:
        return []
    part = lambda k: "%s %s ms (at most %s)" % (k, inside[k]["avg"], inside[k]["max"])
    by_ticks = inside["frames_by_ticks"]
    return ["  of it %s, %s, show %s; frames running 0, 1, 2, 3+ ticks: %s;"
            % (part("ticks"), part("draw"), part("show")[5:],
               ", ".join(str(n) for n in by_ticks))]


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    out, site, doc = Path(argv[0]), Path(argv[1]), Path(argv[2])
    text = doc.read_text()
    if BEGIN not in text or END not in text:
        sys.exit("record_figures: %s lacks the marker lines" % doc)
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    doc.write_text(head + BEGIN + "\n" + "\n".join(body(out, site)) + "\n" + END + tail)
    print("wrote the figures into", doc)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
