"""Sound-effect recipes. Each function returns a list of floats at synth.SR; make_sounds.py
normalises, fades and writes them. The two *_loop effects are exact loops of one second whose
partials are whole multiples of 1 Hz, so every voice completes whole cycles and the seam is clean.
"""
import math
import random

from synth import (SR, TWO_PI, tone, note, sweep, steps, mix, highpass, lowpass, multiply, osc,
                   envelope, n_samples)


# --- hero ---------------------------------------------------------------------------------

def jump():
    chirp = tone(0.15, sweep(250.0, 760.0, 0.15), "square", duty=0.25, attack=0.002,
                 release=0.03, tau=0.12)
    return mix(chirp, tone(0.1, sweep(500.0, 1500.0, 0.1), "square", duty=0.125, vol=0.2,
                           attack=0.002, release=0.02, tau=0.06))


def dash():
    n = n_samples(0.3)
    air = osc(n, 22050.0, "noise", seed=3)
    air = lowpass(air, lambda t: 600.0 + 5000.0 * math.exp(-((t - 0.07) / 0.06) ** 2))
    air = multiply(air, envelope(n, 0.22, attack=0.02, release=0.08, tau=0.1))
    zip_tone = tone(0.12, sweep(900.0, 260.0, 0.12), "square", duty=0.25, vol=0.25,
                    attack=0.002, release=0.03, tau=0.07)
    return mix(highpass(air, 200.0), zip_tone, gain=1.0)


def shot():
    zap = tone(0.11, sweep(1500.0, 330.0, 0.11), "square", duty=0.25, attack=0.001,
               release=0.03, tau=0.06)
    click = tone(0.012, 20000.0, "noise", vol=0.5, attack=0.0005, release=0.005, seed=4)
    return mix(zap, click)


def charged_shot():
    a = tone(0.42, sweep(760.0, 85.0, 0.4), "square", attack=0.002, release=0.06, tau=0.2)
    b = tone(0.42, sweep(772.0, 87.0, 0.4), "saw", vol=0.6, attack=0.002, release=0.06, tau=0.2)
    n = n_samples(0.35)
    blast = multiply(osc(n, sweep(9000.0, 900.0, 0.3), "noise", seed=5),
                     envelope(n, 0.2, attack=0.001, release=0.15, tau=0.09))
    return mix(mix(a, b), lowpass(blast, 3500.0), gain=0.9)


def charge_complete():
    out = []
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        mix(out, tone(0.045, note(name), "square", duty=0.25, vol=0.8, attack=0.001,
                      release=0.02, tau=0.08), at=0.04 * i)
    shimmer = tone(0.3, note("C7"), "square", duty=0.25, vol=0.55, attack=0.002, release=0.12,
                   tau=0.16, vib=(0.4, 18.0, 0.0))
    glow = tone(0.3, note("G6"), "triangle", vol=0.6, attack=0.01, release=0.12, tau=0.2)
    return mix(mix(out, shimmer, at=0.16), glow, at=0.16)


def sword_swing():
    n = n_samples(0.3)
    air = osc(n, 22050.0, "noise", seed=6)
    air = lowpass(air, lambda t: 400.0 + 4200.0 * math.exp(-((t - 0.08) / 0.05) ** 2))
    air = lowpass(air, lambda t: 500.0 + 4200.0 * math.exp(-((t - 0.08) / 0.05) ** 2))
    air = multiply(highpass(air, 300.0), envelope(n, 0.14, attack=0.05, release=0.15, tau=0.12))
    edge = tone(0.06, sweep(2400.0, 1800.0, 0.06), "square", duty=0.125, vol=0.08,
                attack=0.02, release=0.04)
    return mix(air, edge, at=0.05)


def hero_hurt():
    cry = tone(0.24, sweep(720.0, 200.0, 0.24), "square", attack=0.002, release=0.05,
               tau=0.15, vib=(2.0, 28.0, 0.0))
    thud = tone(0.05, 5000.0, "noise", vol=0.7, attack=0.001, release=0.03, seed=7)
    return mix(cry, lowpass(thud, 2500.0))


def hero_death():
    out = []
    for i, name in enumerate(["B5", "G5", "E5", "C5"]):
        mix(out, tone(0.07, note(name), "square", duty=0.5, vol=0.7, attack=0.002,
                      release=0.02), at=0.085 * i)
    fall = tone(0.75, sweep(note("G4"), note("G2"), 0.75), "square", duty=0.5, vol=0.8,
                attack=0.005, release=0.15, tau=0.5, vib=(0.6, 9.0, 0.0))
    return mix(out, fall, at=0.36)


def heart_pickup():
    out = []
    for i, name in enumerate(["A5", "C#6", "E6"]):
        mix(out, tone(0.06, note(name), "square", duty=0.25, vol=0.55, attack=0.001,
                      release=0.015), at=0.065 * i)
        mix(out, tone(0.06, note(name), "triangle", vol=0.5, attack=0.001, release=0.015),
            at=0.065 * i)
    mix(out, tone(0.32, note("A6"), "triangle", attack=0.002, release=0.1, tau=0.18),
        at=0.2)
    return mix(out, tone(0.32, note("A6"), "square", duty=0.125, vol=0.3, attack=0.002,
                         release=0.1, tau=0.12, vib=(0.3, 12.0, 0.05)), at=0.2)


def coin():
    out = tone(0.055, note("B5"), "square", attack=0.001, release=0.005)
    return mix(out, tone(0.28, note("E6"), "square", attack=0.001, release=0.08, tau=0.12),
               at=0.06)


def crate_break():
    rng = random.Random(8)
    n = n_samples(0.38)
    crunch = multiply(osc(n, 7000.0, "noise", seed=8),
                      envelope(n, 0.05, attack=0.001, release=0.3, tau=0.07))
    out = lowpass(crunch, 3200.0)
    for _ in range(6):  # splinters
        at = rng.uniform(0.01, 0.2)
        crack = tone(0.008, 20000.0, "noise", vol=rng.uniform(0.3, 0.6), attack=0.0005,
                     release=0.006, seed=rng.randint(1, 9999))
        mix(out, highpass(crack, 2000.0), at=at)
    thud = tone(0.1, sweep(160.0, 55.0, 0.1), "triangle", vol=0.9, attack=0.001,
                release=0.04, tau=0.05)
    return mix(out, thud)


def spring():
    boing = tone(0.34, sweep(170.0, 760.0, 0.26), "triangle", attack=0.002, release=0.1,
                 tau=0.22, vib=(1.5, 13.0, 0.0))
    twang = tone(0.2, sweep(340.0, 1520.0, 0.26), "square", duty=0.25, vol=0.18,
                 attack=0.002, release=0.06, tau=0.1, vib=(1.5, 13.0, 0.0))
    return mix(boing, twang)


def _blast(length, rumble, seed):
    """A noise explosion whose grain coarsens as it dies away."""
    n = n_samples(length)
    body = osc(n, sweep(4500.0, 500.0, length * 0.8), "noise", seed=seed)
    body = lowpass(body, lambda t: 300.0 + 3500.0 * math.exp(-t / (length * 0.25)))
    body = multiply(body, envelope(n, length * 0.6, attack=0.002, release=length * 0.4,
                                   tau=length * 0.3))
    boom = tone(length * 0.5, sweep(110.0, 32.0, length * 0.4), "sine", vol=rumble,
                attack=0.002, release=length * 0.2, tau=length * 0.25)
    return mix(body, boom)


def explosion():
    return _blast(0.85, 0.9, 9)


def enemy_hit():
    blip = tone(0.06, sweep(950.0, 480.0, 0.06), "square", attack=0.001, release=0.02,
                tau=0.05)
    return mix(blip, tone(0.01, 20000.0, "noise", vol=0.4, attack=0.0005, release=0.005,
                          seed=10))


def enemy_death():
    fall = tone(0.32, sweep(820.0, 70.0, 0.32), "square", duty=0.25, attack=0.002,
                release=0.06, tau=0.2, vib=(1.0, 22.0, 0.0))
    n = n_samples(0.3)
    crunch = multiply(osc(n, sweep(5000.0, 900.0, 0.3), "noise", seed=11),
                      envelope(n, 0.15, attack=0.001, release=0.15, tau=0.08))
    return mix(fall, lowpass(crunch, 3000.0), gain=0.8)


def enemy_laser():
    pew = tone(0.15, sweep(2300.0, 480.0, 0.15), "square", duty=0.125, attack=0.001,
               release=0.03, tau=0.09)
    return mix(pew, tone(0.12, sweep(2320.0, 490.0, 0.12), "square", duty=0.125, vol=0.45,
                         attack=0.001, release=0.03, tau=0.07), at=0.03)


def enemy_ball_shot():
    bloop = tone(0.16, steps([(0.0, 180.0), (0.04, 300.0), (0.08, 420.0)]), "triangle",
                 attack=0.002, release=0.04, tau=0.12)
    body = tone(0.12, sweep(200.0, 460.0, 0.08), "square", duty=0.5, vol=0.3, attack=0.002,
                release=0.04, tau=0.06)
    return mix(bloop, lowpass(body, 2000.0))


def enemy_beam():
    buzz = tone(0.3, sweep(330.0, 250.0, 0.3), "saw", attack=0.005, release=0.06, tau=0.25,
                vib=(0.8, 40.0, 0.0))
    hum = tone(0.3, sweep(662.0, 502.0, 0.3), "square", duty=0.25, vol=0.4, attack=0.005,
               release=0.06, tau=0.2, vib=(0.8, 40.0, 0.0))
    return lowpass(mix(buzz, hum), 4000.0)


def boss_hit():
    clank = highpass(tone(0.1, 9000.0, "metal", attack=0.0005, release=0.05, tau=0.05,
                          seed=12), 1200.0)
    thump = tone(0.1, sweep(240.0, 110.0, 0.1), "square", vol=0.6, attack=0.001,
                 release=0.04, tau=0.06)
    return mix(clank, thump)


def boss_death():
    out = []
    for i, (at, size) in enumerate([(0.0, 0.6), (0.22, 0.5), (0.45, 0.7), (0.75, 0.6),
                                    (1.05, 1.1)]):
        mix(out, _blast(size, 0.8, 40 + i), at=at, gain=0.75 if i < 4 else 1.0)
    wail = tone(1.6, sweep(520.0, 45.0, 1.6), "square", duty=0.5, vol=0.3, attack=0.01,
                release=0.3, tau=1.0, vib=(0.8, 7.0, 0.0))
    return mix(out, wail)


# --- interface ----------------------------------------------------------------------------

def menu_click():
    return tone(0.025, 1250.0, "square", duty=0.25, attack=0.0005, release=0.015, tau=0.02)


def purchase():
    out = []
    for i, name in enumerate(["E6", "G6", "C7"]):
        mix(out, tone(0.05, note(name), "square", attack=0.001, release=0.01), at=0.055 * i)
    ring = highpass(tone(0.25, 11000.0, "metal", vol=0.35, attack=0.001, release=0.1,
                         tau=0.1, seed=13), 3000.0)
    mix(out, ring, at=0.165)
    return mix(out, tone(0.25, note("C7"), "triangle", vol=0.6, attack=0.001, release=0.1,
                         tau=0.12), at=0.165)


def denied():
    out = tone(0.09, 233.0, "square", attack=0.002, release=0.02)
    out = mix(out, tone(0.09, 235.0, "saw", vol=0.5, attack=0.002, release=0.02))
    low = tone(0.13, sweep(175.0, 160.0, 0.13), "square", attack=0.002, release=0.04)
    low = mix(low, tone(0.13, sweep(176.0, 161.0, 0.13), "saw", vol=0.5, attack=0.002,
                        release=0.04))
    return lowpass(mix(out, low, at=0.12), 3000.0)


def reward_coins():
    out = []
    root = ["B5", "C#6", "D#6", "E6", "F#6", "G#6"]
    for i, name in enumerate(root):
        mix(out, coin_pitched(name), at=0.09 * i, gain=0.6 + 0.08 * i)
    return mix(out, tone(0.4, note("B6"), "triangle", vol=0.8, attack=0.002, release=0.15,
                         tau=0.2, vib=(0.3, 10.0, 0.1)), at=0.54)


def coin_pitched(first):
    """The coin blip moved so that its first note is `first` (its second is a fourth above)."""
    f = note(first)
    out = tone(0.04, f, "square", attack=0.001, release=0.005)
    return mix(out, tone(0.12, f * 2.0 ** (5 / 12.0), "square", attack=0.001, release=0.05,
                         tau=0.07), at=0.045)


def message_popup():
    out = tone(0.05, note("G5"), "triangle", attack=0.002, release=0.01)
    mix(out, tone(0.05, note("G5"), "square", duty=0.125, vol=0.3, attack=0.002, release=0.01))
    mix(out, tone(0.12, note("D6"), "triangle", attack=0.002, release=0.06, tau=0.1), at=0.06)
    return mix(out, tone(0.12, note("D6"), "square", duty=0.125, vol=0.3, attack=0.002,
                         release=0.06, tau=0.08), at=0.06)


def water_splash():
    rng = random.Random(14)
    n = n_samples(0.55)
    wash = osc(n, 22050.0, "noise", seed=14)
    wash = lowpass(wash, lambda t: 500.0 + 4500.0 * math.exp(-t / 0.08))
    wash = multiply(wash, envelope(n, 0.1, attack=0.008, release=0.45, tau=0.13))
    out = highpass(wash, 150.0)
    for _ in range(5):  # bubbles rising after the splash
        at = rng.uniform(0.08, 0.35)
        f0 = rng.uniform(350.0, 600.0)
        mix(out, tone(0.05, sweep(f0, f0 * 2.2, 0.05), "sine", vol=rng.uniform(0.2, 0.35),
                      attack=0.004, release=0.015), at=at)
    return out


# --- loops ------------------------------------------------------------------------------

def _periodic_noise(n, cutoff_low, cutoff_high, seed):
    """Band-limited noise that is itself periodic over n samples (filters run circularly)."""
    rng = random.Random(seed)
    raw = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    return highpass(lowpass(raw, cutoff_high, circular=True), cutoff_low, circular=True)


def saw_loop():
    """Spinning blade: a whining buzz with a 12 Hz tooth flutter over grinding noise."""
    n = SR  # one second
    grind = _periodic_noise(n, 1500.0, 6000.0, 15)
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        flutter = 0.7 + 0.3 * math.sin(TWO_PI * 12.0 * t)
        p = (190.0 * t) % 1.0
        whine = (2.0 * p - 1.0) * 0.5 + math.sin(TWO_PI * 380.0 * t) * 0.35 \
            + math.sin(TWO_PI * 1140.0 * t) * 0.12
        out[i] = flutter * (whine + 0.9 * grind[i])
    return lowpass(out, 5000.0, circular=True)


def platform_hum():
    """Moving-platform motor: a soft electric hum with a slow 2 Hz swell."""
    n = SR
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        swell = 0.8 + 0.2 * math.sin(TWO_PI * 2.0 * t)
        v = math.sin(TWO_PI * 110.0 * t) + 0.5 * math.sin(TWO_PI * 220.0 * t) \
            + 0.3 * math.sin(TWO_PI * 330.0 * t + 0.5) + 0.12 * math.sin(TWO_PI * 550.0 * t)
        out[i] = swell * v
    return out

