"""Chiptune synthesis primitives on plain lists of floats (one sample = one float, about -1..1).

Everything here is deterministic: noise comes from random.Random seeded by the caller, and
nothing depends on the clock or the environment.
"""
import math
import random
from operator import add

SR = 22050  # sample rate of every generated clip
TWO_PI = 2.0 * math.pi

_NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def n_samples(seconds):
    """Number of samples in a duration, rounded to the nearest sample."""
    return max(0, int(round(seconds * SR)))


def midi(name):
    """MIDI number of a note name such as "C4", "F#3" or "Bb5" (C4 = 60)."""
    letter = name[0].upper()
    rest = name[1:]
    semis = _NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def freq_of(m):
    """Frequency in Hz of a MIDI number (A4 = 69 = 440 Hz)."""
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def note(name):
    """Frequency in Hz of a note name."""
    return freq_of(midi(name))


def sweep(f0, f1, duration, curve="exp"):
    """Pitch track that glides from f0 to f1 over duration seconds and then holds f1."""
    if curve == "exp":
        ratio = f1 / f0
        return lambda t: f0 * ratio ** min(t / duration, 1.0)
    return lambda t: f0 + (f1 - f0) * min(t / duration, 1.0)


def steps(points):
    """Pitch track from (start_time, freq) pairs: each frequency holds until the next start."""
    pts = sorted(points)

    def track(t):
        f = pts[0][1]
        for start, value in pts:
            if t >= start:
                f = value
        return f
    return track


def _increments(n, freq, vib):
    """Per-sample phase increments for a constant or time-varying pitch with optional vibrato."""
    depth, rate, delay = vib
    if not callable(freq) and not depth:
        return [freq / SR] * n
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        f = freq(t) if callable(freq) else freq
        if depth and t > delay:
            f *= 2.0 ** (depth * math.sin(TWO_PI * rate * (t - delay)) / 12.0)
        out[i] = f / SR
    return out


def _blep(t, dt):
    """PolyBLEP correction that rounds off a hard edge to keep high notes from aliasing."""
    if t < dt:
        x = t / dt
        return x + x - x * x - 1.0
    if t > 1.0 - dt:
        x = (t - 1.0) / dt
        return x * x + x + x + 1.0
    return 0.0


def osc(n, freq, wave="square", duty=0.5, seed=1, vib=(0.0, 0.0, 0.0)):
    """n samples of one oscillator.

    freq is a number in Hz or a function of time in seconds. vib = (depth in semitones, rate in Hz,
    delay in seconds). Waves: square (pulse of the given duty), triangle, saw, sine, noise (a new
    random level at every cycle, so freq sets the noise colour) and metal (a short-period shift
    register clocked at freq, the metallic chip noise).
    """
    inc = _increments(n, freq, vib)
    out = [0.0] * n
    phase = 0.0
    if wave == "square":
        dc = 2.0 * duty - 1.0  # a narrow pulse is not centred; remove its offset
        for i in range(n):
            dt = min(inc[i], 0.5)
            v = 1.0 if phase < duty else -1.0
            v += _blep(phase, dt)
            p2 = phase - duty
            if p2 < 0.0:
                p2 += 1.0
            v -= _blep(p2, dt)
            out[i] = v - dc
            phase += inc[i]
            if phase >= 1.0:
                phase -= 1.0
    elif wave == "saw":
        for i in range(n):
            dt = min(inc[i], 0.5)
            out[i] = 2.0 * phase - 1.0 - _blep(phase, dt)
            phase += inc[i]
            if phase >= 1.0:
                phase -= 1.0
    elif wave == "triangle":
        phase = 0.25  # start at the zero crossing
        for i in range(n):
            out[i] = 4.0 * abs(phase - 0.5) - 1.0
            phase += inc[i]
            if phase >= 1.0:
                phase -= 1.0
    elif wave == "sine":
        for i in range(n):
            out[i] = math.sin(TWO_PI * phase)
            phase += inc[i]
            if phase >= 1.0:
                phase -= 1.0
    elif wave == "noise":
        rng = random.Random(seed)
        level = rng.uniform(-1.0, 1.0)
        for i in range(n):
            out[i] = level
            phase += inc[i]
            if phase >= 1.0:
                phase -= math.floor(phase)
                level = rng.uniform(-1.0, 1.0)
    elif wave == "metal":
        reg = 1 + (seed % 0x7FFE)
        for i in range(n):
            out[i] = 1.0 if reg & 1 else -1.0
            phase += inc[i]
            while phase >= 1.0:
                phase -= 1.0
                bit = (reg ^ (reg >> 6)) & 1
                reg = (reg >> 1) | (bit << 14)
    else:
        raise ValueError("unknown wave " + wave)
    return out


def envelope(n, gate, attack=0.003, decay=0.0, sustain=1.0, release=0.02, tau=None):
    """Amplitude envelope of n samples: linear attack, linear decay to sustain, hold until gate
    seconds, linear release; tau (seconds) adds an exponential fade over the whole note."""
    out = [0.0] * n
    end_ads = attack + decay

    def ads(t):
        if t < attack:
            return t / attack
        if t < end_ads:
            return 1.0 - (1.0 - sustain) * (t - attack) / decay
        return sustain

    at_gate = ads(gate)
    for i in range(n):
        t = i / SR
        if t < gate:
            v = ads(t)
        elif release > 0.0:
            v = at_gate * max(0.0, 1.0 - (t - gate) / release)
        else:
            v = 0.0
        if tau:
            v *= math.exp(-t / tau)
        out[i] = v
    return out


def tone(duration, freq, wave="square", duty=0.5, vol=1.0, attack=0.003, decay=0.0,
         sustain=1.0, release=0.02, tau=None, vib=(0.0, 0.0, 0.0), seed=1):
    """One enveloped voice: held for duration seconds, then released over release seconds."""
    n = n_samples(duration + release)
    wav = osc(n, freq, wave, duty, seed, vib)
    env = envelope(n, duration, attack, decay, sustain, release, tau)
    return [a * b * vol for a, b in zip(wav, env)]


def scale(buf, gain):
    return [x * gain for x in buf]


def multiply(a, b):
    """Sample-wise product, as long as the shorter input."""
    return [x * y for x, y in zip(a, b)]


def mix(dst, src, at=0.0, gain=1.0):
    """Add src into dst starting at `at` seconds, growing dst when src runs past its end."""
    start = n_samples(at)
    if gain != 1.0:
        src = [x * gain for x in src]
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    dst[start:end] = map(add, dst[start:end], src)
    return dst


def mix_wrap(dst, src, start, gain=1.0):
    """Add src into the circular buffer dst from sample index start; what passes the end comes
    back in at the beginning, so a loop's last notes ring on into its first bar."""
    size = len(dst)
    if gain != 1.0:
        src = [x * gain for x in src]
    pos = start % size
    i = 0
    while i < len(src):
        take = min(len(src) - i, size - pos)
        dst[pos:pos + take] = map(add, dst[pos:pos + take], src[i:i + take])
        i += take
        pos = 0
    return dst


def lowpass(buf, cutoff, circular=False):
    """One-pole low-pass filter. cutoff is Hz or a function of time. With circular the filter runs
    over the buffer twice and keeps the second pass, so a loop stays seamless at its seam."""
    varying = callable(cutoff)
    a_const = 0.0 if varying else 1.0 - math.exp(-TWO_PI * cutoff / SR)
    y = 0.0
    out = [0.0] * len(buf)
    for _ in range(2 if circular else 1):
        for i, x in enumerate(buf):
            a = 1.0 - math.exp(-TWO_PI * cutoff(i / SR) / SR) if varying else a_const
            y += a * (x - y)
            out[i] = y
    return out


def highpass(buf, cutoff, circular=False):
    """One-pole high-pass filter: the input less its low-passed part."""
    low = lowpass(buf, cutoff, circular)
    return [x - y for x, y in zip(buf, low)]


def echo_wrap(buf, delay, feedback, taps=3):
    """Circular echo: adds delayed, fainter copies, wrapping around the loop."""
    size = len(buf)
    d = n_samples(delay)
    out = list(buf)
    gain = 1.0
    for k in range(1, taps + 1):
        gain *= feedback
        shift = (d * k) % size
        rotated = buf[size - shift:] + buf[:size - shift]
        out = [a + gain * b for a, b in zip(out, rotated)]
    return out


def fade(buf, fade_in=0.001, fade_out=0.01):
    """Short linear fades at both ends so a one-shot clip starts and stops without a click."""
    out = list(buf)
    n_in = min(len(out), n_samples(fade_in))
    for i in range(n_in):
        out[i] *= i / n_in
    n_out = min(len(out), n_samples(fade_out))
    for i in range(n_out):
        out[len(out) - 1 - i] *= i / n_out
    return out


def trim_tail(buf, floor=0.001, keep=0.02):
    """Drop the inaudible end of a one-shot clip: everything after the last sample above
    floor x its peak, plus `keep` seconds of margin for the closing fade."""
    limit = floor * peak(buf)
    last = len(buf) - 1
    while last > 0 and abs(buf[last]) <= limit:
        last -= 1
    return buf[:min(len(buf), last + 1 + n_samples(keep))]


def peak(buf):
    return max((abs(x) for x in buf), default=0.0)


def rms(buf):
    return math.sqrt(sum(x * x for x in buf) / len(buf)) if buf else 0.0


def loudest_window(buf, seconds=0.05):
    """RMS of the loudest window: how loud a short effect sounds at its strongest moment."""
    w = max(1, min(len(buf), n_samples(seconds)))
    return max(rms(buf[i:i + w]) for i in range(0, len(buf) - w + 1, max(1, w // 2)))


def level_to(buf, loudness_db, measure, ceiling=0.89):
    """Scale so that measure(buf) reads loudness_db (dB of full scale), unless that would push
    the peak above ceiling; then the peak sits at ceiling instead."""
    p = peak(buf)
    if p == 0.0:
        return list(buf)
    gain = min(10.0 ** (loudness_db / 20.0) / measure(buf), ceiling / p)
    return scale(buf, gain)


def to_pcm16(buf):
    """Convert floats to 16-bit integers, clamping as a last guard (normalise first)."""
    return [max(-32767, min(32767, int(round(x * 32767.0)))) for x in buf]
