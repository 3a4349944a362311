"""A tiny tracker: instruments, a noise drum kit, text patterns and song rendering.

Patterns are whitespace-separated tokens, one per step ("|" marks bars and is ignored):
a note name ("C5", "F#4", "Bb3") starts a note, "-" holds the previous note one more step and
"." is a rest. A voice's `step` says how many sixteenth notes one token lasts.
Drum tokens are one or more kit letters per sixteenth ("k", "sh", "kh") or ".".
"""
from functools import lru_cache

from synth import (SR, freq_of, midi, tone, osc, envelope, multiply, sweep, highpass,
                   mix, mix_wrap, echo_wrap, n_samples)

_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "dim": (0, 3, 6), "aug": (0, 4, 8),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7),
}


def tokens(text):
    return [t for t in text.split() if t != "|"]


def parse_chord(name):
    """("C", "m7") style chord name -> (root pitch class, intervals)."""
    root_len = 2 if len(name) > 1 and name[1] in "#b" else 1
    root = midi(name[:root_len] + "0") - 12  # pitch class 0..11
    return root, _QUALITIES[name[root_len:]]


def chord_line(chords, shape, octave):
    """Tokens for a voice that follows a chord chart.

    chords: one entry per bar, e.g. "Am" or "Dm G" (chords split the bar evenly).
    shape: the tokens of one bar; an integer is semitones above the chord root, "tN" is the
    chord's N-th tone counted upwards (t3 of a triad is the root an octave up), "-" and "." as
    in any pattern. octave places the root (C of that octave and up).
    """
    shape_tokens = tokens(shape)
    out = []
    for bar in chords:
        names = bar.split()
        per = len(shape_tokens) / len(names)
        for i, tok in enumerate(shape_tokens):
            if tok in ("-", "."):
                out.append(tok)
                continue
            root, ivs = parse_chord(names[int(i // per)])
            base = 12 * (octave + 1) + root
            if tok.startswith("t"):
                k = int(tok[1:])
                m = base + ivs[k % len(ivs)] + 12 * (k // len(ivs))
            else:
                m = base + int(tok)
            out.append(m)  # MIDI numbers pass straight through the renderer
    return out


def instrument(layers=(("square", 0.5, 0, 1.0),), attack=0.004, decay=0.08, sustain=0.6,
               release=0.05, tau=None, vib=(0.0, 0.0, 0.0), gate=0.9):
    """An instrument: layers of (wave, duty, transpose in semitones, gain) under one envelope.
    gate is the fraction of the written length that the note is held before its release."""
    return dict(layers=tuple(layers), attack=attack, decay=decay, sustain=sustain,
                release=release, tau=tau, vib=tuple(vib), gate=gate)


def _key(inst):
    return tuple(sorted((k, v) for k, v in inst.items()))


@lru_cache(maxsize=None)
def _render_note(inst_key, m, length):
    inst = dict(inst_key)
    gate = length * inst["gate"]
    n = n_samples(gate + inst["release"])
    env = envelope(n, gate, inst["attack"], inst["decay"], inst["sustain"], inst["release"],
                   inst["tau"])
    acc = [0.0] * n
    for wave, duty, transpose, gain in inst["layers"]:
        w = osc(n, freq_of(m + transpose), wave, duty, seed=m, vib=inst["vib"])
        acc = [a + gain * b for a, b in zip(acc, w)]
    return tuple(multiply(acc, env))


# --- drum kit -----------------------------------------------------------------------------

def _kick():
    body = tone(0.16, sweep(170.0, 48.0, 0.11), "sine", attack=0.001, release=0.02, tau=0.08)
    click = tone(0.006, 3000.0, "noise", vol=0.5, attack=0.0005, release=0.003, seed=11)
    return mix(body, click)


def _snare():
    rattle = highpass(tone(0.16, 16000.0, "noise", attack=0.001, release=0.03, tau=0.05, seed=12),
                      900.0)
    body = tone(0.06, sweep(230.0, 170.0, 0.05), "triangle", vol=0.7, attack=0.001,
                release=0.02, tau=0.04)
    return mix(rattle, body)


def _hat(length, tau, seed):
    return highpass(tone(length, 20000.0, "noise", vol=0.6, attack=0.0005, release=0.01,
                         tau=tau, seed=seed), 6000.0)


def _tom():
    return tone(0.18, sweep(240.0, 120.0, 0.15), "triangle", attack=0.001, release=0.03,
                tau=0.09)


def _metal():
    clank = tone(0.09, 9000.0, "metal", vol=0.6, attack=0.0005, release=0.02, tau=0.035,
                 seed=77)
    ping = tone(0.07, 1245.0, "square", duty=0.3, vol=0.25, attack=0.0005, release=0.02,
                tau=0.03)
    return mix(highpass(clank, 1500.0), ping)


def _rim():
    return tone(0.02, 1700.0, "square", duty=0.5, vol=0.5, attack=0.0005, release=0.01,
                tau=0.01)


def _bubble():
    return tone(0.07, sweep(260.0, 900.0, 0.07), "sine", vol=0.7, attack=0.004, release=0.02)


def _shaker():
    return highpass(tone(0.05, 14000.0, "noise", vol=0.5, attack=0.01, release=0.02, tau=0.03,
                         seed=31), 4000.0)


_KIT = {
    "k": _kick, "s": _snare, "h": lambda: _hat(0.04, 0.012, 21),
    "o": lambda: _hat(0.2, 0.07, 22), "c": lambda: _hat(1.0, 0.3, 23),
    "t": _tom, "m": _metal, "r": _rim, "b": _bubble, "n": _shaker,
}


@lru_cache(maxsize=None)
def drum(letter):
    return tuple(_KIT[letter]())


# --- songs --------------------------------------------------------------------------------

def _note_events(toks):
    """(start step, MIDI number, length in steps) of every note in a token list."""
    events = []
    for i, tok in enumerate(toks):
        if tok == "-":
            if events and events[-1][0] + events[-1][2] == i:
                start, m, length = events[-1]
                events[-1] = (start, m, length + 1)
            continue
        if tok == ".":
            continue
        m = tok if isinstance(tok, int) else midi(tok)
        events.append((i, m, 1))
    return events


def render_song(song):
    """Render a song dict to floats.

    song: bpm, bars (or steps, in sixteenths), voices (dicts with inst, notes, step, gain and
    optional echo = (delay in sixteenths, feedback)), optional drums (pattern and gain), and
    loop (default True) or tail (seconds of ring-out of a one-shot, default 1).
    A loop is exactly bars long and everything that rings past the end wraps into the start,
    so the file repeats without a seam.
    """
    loop = song.get("loop", True)
    tail = song.get("tail", 1.0)
    # A whole number of samples per sixteenth keeps every bar, and so the loop, sample-exact;
    # the tempo moves by less than 0.02 %.
    sixteenth = round(SR * 60.0 / song["bpm"] / 4.0)
    total_steps = song.get("steps", song.get("bars", 0) * 16)
    length = total_steps * sixteenth
    size = length if loop else length + n_samples(tail)
    master = [0.0] * size

    def place(buf, samples, step):
        start = step * sixteenth
        if loop:
            mix_wrap(buf, list(samples), start)
        else:
            end = min(len(buf), start + len(samples))
            buf[start:end] = [a + b for a, b in zip(buf[start:end], samples)]

    for voice in song["voices"]:
        toks = voice["notes"]
        step = voice.get("step", 1)
        if len(toks) * step != total_steps:
            raise ValueError("%s: voice %s has %d steps, expected %d" % (
                song.get("name", "?"), voice.get("name", "?"), len(toks) * step, total_steps))
        buf = [0.0] * size
        key = _key(voice["inst"])
        for start, m, steps_long in _note_events(toks):
            samples = _render_note(key, m, steps_long * step * sixteenth / SR)
            place(buf, samples, start * step)
        if "echo" in voice:
            delay_steps, feedback = voice["echo"]
            delay = delay_steps * sixteenth / SR
            if loop:
                buf = echo_wrap(buf, delay, feedback)
            else:
                dry = list(buf)
                for k in range(1, 4):
                    mix(buf, dry, delay * k, feedback ** k)
                buf = buf[:size]
        master = [a + voice["gain"] * b for a, b in zip(master, buf)]

    if "drums" in song:
        pattern = song["drums"]["pattern"]
        if len(pattern) != total_steps:
            raise ValueError("%s: drums have %d steps, expected %d" % (
                song.get("name", "?"), len(pattern), total_steps))
        buf = [0.0] * size
        for i, tok in enumerate(pattern):
            if tok == ".":
                continue
            for letter in tok:
                place(buf, drum(letter), i)
        master = [a + song["drums"]["gain"] * b for a, b in zip(master, buf)]

    # Chip voices carry a little DC and rumble; a gentle high-pass removes it.
    master = highpass(master, 25.0, circular=loop)
    return master

