#!/usr/bin/env python3
"""Checks the generated clips: format, clipping, loudness, DC offset, lengths and loop seams.

    python3 tools/audio/check_sounds.py            # check the files on disk
    python3 tools/audio/check_sounds.py --rerender # also re-render: same bytes, and each music
                                                   # loop equals steady continuous playback

Exits non-zero and lists the problems when a clip is off.
"""
import array
import io
import math
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from make_sounds import (ASSETS, CEILING, EFFECT, JINGLE, LOOP, MUSIC, ROOT, measure,  # noqa: E402
                         render, write_clip)
from sequencer import render_song  # noqa: E402
from synth import SR, peak  # noqa: E402

# Allowed lengths in seconds by kind: one-shots short, level loops 16 to 24 s.
LENGTHS = {EFFECT: (0.02, 2.5), LOOP: (0.5, 2.0), JINGLE: (1.0, 6.0), MUSIC: (16.0, 24.0)}
FULL = 32767
# How far a decoded clip may stray: the peak as a factor of the ceiling, the loudness in dB,
# the first and last sample of a one-shot. Exact for WAV; Vorbis rings a little at the edges
# and around peaks (the check against a fresh render, --rerender, is byte for byte).
NO_SLACK = {"peak": 1.0, "db": 0.2, "edge": 200}
LOSSY_SLACK = {"peak": 1.12, "db": 0.5, "edge": 1000}


def read(path):
    """Format and samples; an .ogg is decoded by oggdec (vorbis-tools) first."""
    source = str(path)
    if path.suffix == ".ogg":
        source = io.BytesIO(subprocess.run(["oggdec", "--quiet", "--output", "-", source],
                                           check=True, capture_output=True).stdout)
    with wave.open(source, "rb") as w:
        fmt = (w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getcomptype())
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return fmt, list(data)


def seam_ok(x):
    """Quick file-level test: across the seam the curve must bend no more sharply than it does
    around it (second differences, 25 ms either side). Tonal loops fail it at once when cut
    badly; --rerender gives the exact test for the music."""
    w = SR // 40
    y = x[-w:] + x[:w]
    bends = [abs(y[i + 1] - 2 * y[i] + y[i - 1]) for i in range(1, len(y) - 1)]
    seam = max(bends[w - 2], bends[w - 1])  # the two bends that use both x[-1] and x[0]
    around = sorted(bends[:w - 2] + bends[w:])
    return seam <= max(around[int(len(around) * 0.99)], 16)


def same_as_fresh_render(index, path):
    """Renders the clip again and writes it as make_sounds does: the same bytes?"""
    _, pcm = render(index)
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / Path(path).name
        write_clip(fresh, pcm)
        return fresh.read_bytes() == (ROOT / "assets" / path).read_bytes()


def loop_matches_playback(song):
    """Render the song three times in a row without wrapping and compare the middle pass with
    the loop: equal means that the loop's end runs into its start exactly as the music would
    run on, ringing notes and echoes included."""
    looped = render_song(song)
    triple = dict(song, loop=False, tail=0.0)
    triple["voices"] = [dict(v, notes=list(v["notes"]) * 3) for v in song["voices"]]
    if "drums" in song:
        triple["drums"] = dict(song["drums"], pattern=list(song["drums"]["pattern"]) * 3)
    triple["steps"] = 3 * song.get("steps", song.get("bars", 0) * 16)
    middle = render_song(triple)[len(looped):2 * len(looped)]
    worst = max(abs(a - b) for a, b in zip(looped, middle))
    return worst <= 1e-6 * peak(looped)


def check(path, kind, loudness):
    problems = []
    fmt, x = read(ROOT / "assets" / path)
    # Vorbis is lossy: its decoded samples wander a little around the rendered ones.
    slack = LOSSY_SLACK if path.endswith(".ogg") else NO_SLACK
    if fmt != (1, 2, SR, "NONE"):
        problems.append("format %r, want mono 16-bit %d Hz PCM" % (fmt, SR))
    seconds = len(x) / SR
    low, high = LENGTHS[kind]
    if not low <= seconds <= high:
        problems.append("length %.2f s outside %.2f..%.2f s" % (seconds, low, high))
    top = max(abs(v) for v in x)
    if top >= FULL - 1:
        problems.append("clips (peak %d)" % top)
    if top > CEILING * FULL * slack["peak"] + 1:
        problems.append("peak %d above the ceiling %d" % (top, CEILING * FULL))
    measured = 20.0 * math.log10(measure(kind)([v / FULL for v in x]))
    if measured > loudness + slack["db"] or (measured < loudness - slack["db"] and top < CEILING * FULL - 2):
        problems.append("loudness %.1f dB, want %d dB" % (measured, loudness))
    dc = sum(x) / len(x)
    if abs(dc) > 0.01 * FULL:
        problems.append("DC offset %.0f" % dc)
    if kind in (LOOP, MUSIC):
        if not seam_ok(x):
            problems.append("loop seam jumps %d -> %d" % (x[-1], x[0]))
    elif abs(x[0]) > slack["edge"] or abs(x[-1]) > slack["edge"]:
        problems.append("does not start and end in silence (%d, %d)" % (x[0], x[-1]))
    return seconds, top, measured, problems


def main(argv):
    failed = 0
    total_bytes = 0
    for index, (path, kind, _, loudness, _) in enumerate(ASSETS):
        seconds, top, measured, problems = check(path, kind, loudness)
        if "--rerender" in argv:
            if not same_as_fresh_render(index, path):
                problems.append("differs from a fresh render (not deterministic?)")
            if kind == MUSIC and not loop_matches_playback(ASSETS[index][2]()):
                problems.append("loop differs from continuous playback at its seam")
        total_bytes += (ROOT / "assets" / path).stat().st_size
        status = "ok" if not problems else "FAIL: " + "; ".join(problems)
        print("%-28s %-10s %6.2f s  peak %5.1f%%  loudness %5.1f dB  %s" % (
            path, kind, seconds, 100.0 * top / FULL, measured, status))
        failed += bool(problems)
    print("%d files, %.1f MB, %d failed" % (len(ASSETS), total_bytes / 1e6, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
