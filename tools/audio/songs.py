"""The game's music: seamless level loops and the short jingles, composed as tracker patterns.

Each function returns a song for sequencer.render_song. Every loop is a whole number of bars
and repeats without a seam; a jingle says loop=False and how long it rings out.
Melodies are written in eighth notes (step 2), bass and drums mostly in sixteenths.
"""
from sequencer import tokens, chord_line, instrument

# --- instruments --------------------------------------------------------------------------

LEAD = instrument((("square", 0.5, 0, 1.0),), attack=0.005, decay=0.12, sustain=0.55,
                  release=0.06, vib=(0.22, 5.5, 0.18))
LEAD_THIN = instrument((("square", 0.25, 0, 1.0),), attack=0.004, decay=0.1, sustain=0.5,
                       release=0.05, vib=(0.2, 6.0, 0.15))
STAB = instrument((("square", 0.25, 0, 1.0),), attack=0.002, decay=0.05, sustain=0.25,
                  release=0.03, gate=0.55)
REED = instrument((("square", 0.25, 0, 0.8), ("triangle", 0.5, 12, 0.3)), attack=0.01,
                  decay=0.1, sustain=0.65, release=0.07, vib=(0.35, 6.5, 0.08))
ARP = instrument((("square", 0.125, 0, 1.0),), attack=0.002, decay=0.06, sustain=0.3,
                 release=0.03, gate=0.8)
BASS = instrument((("triangle", 0.5, 0, 1.0), ("square", 0.5, 12, 0.12)), attack=0.003,
                  decay=0.0, sustain=1.0, release=0.03, gate=0.85)
BASS_PUNCH = instrument((("square", 0.5, 0, 0.45), ("triangle", 0.5, 0, 0.9)), attack=0.002,
                        decay=0.06, sustain=0.5, release=0.02, gate=0.6)
BELL = instrument((("triangle", 0.5, 0, 1.0), ("sine", 0.5, 12, 0.45), ("square", 0.125, 24, 0.06)),
                  attack=0.002, decay=0.0, sustain=1.0, release=0.12, tau=0.35, gate=1.0)
GHOST = instrument((("triangle", 0.5, 0, 1.0), ("square", 0.25, 0, 0.22)), attack=0.05,
                   decay=0.2, sustain=0.7, release=0.18, vib=(0.45, 4.0, 0.05))
DRONE = instrument((("triangle", 0.5, 0, 1.0), ("square", 0.125, 12, 0.1)), attack=0.15,
                   decay=0.0, sustain=1.0, release=0.2, vib=(0.12, 0.7, 0.0), gate=1.0)


def melody(text, inst=LEAD, gain=0.32, **extra):
    voice = dict(inst=inst, notes=tokens(text), step=2, gain=gain)
    voice.update(extra)
    return voice


def follow(chords, shape, octave, inst, gain, step=1, **extra):
    """A voice that plays `shape` over every bar of a chord chart (see chord_line)."""
    voice = dict(inst=inst, notes=chord_line(chords, shape, octave), step=step, gain=gain)
    voice.update(extra)
    return voice


def drums(bars, gain=0.42):
    return dict(pattern=tokens(" ".join(bars)), gain=gain)


# --- level and menu loops -----------------------------------------------------------------

def menu_theme():
    chords = ["C", "Am", "F", "G", "C", "Am", "Dm G", "G"]
    beat = "k . h . s . h . k . h k s . h ."
    return dict(
        name="menu", bpm=112, bars=8,
        voices=[
            melody("G4 C5 E5 G5 - - E5 - | A5 - G5 E5 - C5 D5 E5 | F5 - A5 - C6 - A5 F5 |"
                   " G5 - - - D5 - . . | G4 C5 E5 G5 - - C6 - | B5 A5 G5 E5 - - C5 E5 |"
                   " F5 - E5 D5 - - B4 D5 | D5 - B4 - G4 - . ."),
            follow(chords, "t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1", 4, ARP, 0.1),
            follow(chords, "0 - 7 . 0 0 7 .", 2, BASS, 0.4, step=2),
        ],
        drums=drums([beat] * 7 + ["k . h . s . h . k . s . s s s s"], 0.36))


def zone01_theme():
    # Meadow: bright G major, bouncy bass, off-beat chord stabs.
    chords = ["G", "C", "G", "D", "Em", "C", "G", "D", "G", "C", "D", "D7"]
    beat = "k . h . s . h h k . h k s . h ."
    return dict(
        name="zone01", bpm=132, bars=12,
        voices=[
            melody("D5 - B4 D5 G5 - F#5 G5 | E5 - C5 E5 G5 - E5 - | D5 - B4 - G4 A4 B4 D5 |"
                   " A4 - - F#4 A4 - . . |"
                   " B4 - E5 - G5 - F#5 E5 | E5 - - D5 C5 - E5 - | D5 - G5 - B5 - A5 G5 |"
                   " A5 - - - F#5 - D5 - |"
                   " D5 - B4 D5 G5 - F#5 G5 | A5 - G5 E5 C5 - E5 - | D5 - F#5 A5 - G5 F#5 E5 |"
                   " D5 - - - . . A4 C5"),
            follow(chords, ". . t0 . . . t1 . . . t2 . . . t1 .", 4, STAB, 0.13),
            follow(chords, "0 - 7 . 12 . 7 .", 2, BASS, 0.42, step=2),
        ],
        drums=drums([beat] * 11 + ["k . s . s . s s k s s s s s s s"], 0.36))


def zone02_theme():
    # Desert: E with a flat second (phrygian dominant), reedy lead, hand-drum groove.
    chords = ["E", "E", "F", "E", "Am", "G", "F", "E"]
    groove = "k . r . t . r r k . r . t . n r"
    turn = "k . r . t . r r k . t . t t t ."
    return dict(
        name="zone02", bpm=100, bars=8,
        voices=[
            melody("E5 - F5 G#5 - - F5 E5 | F5 E5 D5 - E5 - . . | C5 - D5 E5 F5 - E5 D5 |"
                   " E5 - - - B4 - . . | A4 - C5 E5 A5 - G#5 A5 | B5 - A5 G5 - F5 G5 - |"
                   " A5 - G5 F5 E5 - D5 C5 | B4 - C5 - G#4 - . .", inst=REED, gain=0.3),
            follow(chords, ". . t1 . . . t2 . . . t1 . . t2 t1 .", 4, STAB, 0.11),
            follow(chords, "0 . . 0 . . 7 . 0 . 12 . 10 . 7 .", 2, BASS_PUNCH, 0.45),
        ],
        drums=drums([groove, groove, groove, turn] * 2, 0.34))


def zone03_theme():
    # Industrial: D minor, machine bass in sixteenths, metal clanks on the off-beats.
    chords = ["Dm", "Dm", "Bb", "C", "Dm", "Dm", "Bb", "A"]
    beat = "k . m . ks . m . k . m m ks . m k"
    return dict(
        name="zone03", bpm=108, bars=8,
        voices=[
            melody("D5 . D5 F5 - E5 D5 C5 | D5 - - - A4 - C5 - | D5 . D5 F5 - G5 F5 D5 |"
                   " E5 - - - C5 - E5 - | A5 . A5 G5 - F5 E5 F5 | D5 - - - . . D5 E5 |"
                   " F5 - D5 - Bb4 - D5 F5 | E5 - - - C#5 - A4 -", inst=LEAD_THIN, gain=0.3),
            follow(chords, "t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1", 4, ARP, 0.08),
            follow(chords, "0 0 12 0 0 12 0 0 12 0 0 12 0 12 10 12", 2, BASS_PUNCH, 0.42),
        ],
        drums=drums([beat] * 7 + ["k . m . ks . m . ks . s s s s s s"], 0.34))


def zone04_theme():
    # Swamp: slow A minor with a flat-second chord, wavering lead, echoes and bubbles.
    chords = ["Am", "Bb", "Am", "E", "Dm", "Bb", "Am", "E"]
    a = "k . . . r . b . . . k . r . . b"
    b = "k . . b r . . . k . . . r b . b"
    return dict(
        name="zone04", bpm=84, bars=8,
        voices=[
            melody("E5 - - - C5 - D#5 E5 | F5 - - - D5 - - . | C5 - B4 - A4 - C5 - |"
                   " B4 - - - G#4 - - . | A4 - D5 - F5 - E5 D5 | F5 - - - A5 - G5 F5 |"
                   " E5 - - - C5 - A4 - | G#4 - B4 - D5 - B4 .", inst=GHOST, gain=0.33,
                   echo=(3, 0.35)),
            follow(chords, "t2 t1 t0 t1 t2 t1 t0 .", 4, ARP, 0.07, step=2, echo=(3, 0.4)),
            follow(chords, "0 - 7 .", 2, BASS, 0.42, step=4),
        ],
        drums=drums([a, b] * 4, 0.36))


def zone05_theme():
    # Ice: B minor bells over a sparkling arpeggio, everything with a cold echo.
    chords = ["Bm", "G", "D", "A", "Bm", "G", "Em", "F#"]
    beat = "k . n . h . n . s . n . h . n h"
    return dict(
        name="zone05", bpm=96, bars=8,
        voices=[
            melody("F#5 - - B5 - - A5 F#5 | G5 - - D5 - - E5 - | F#5 - - A5 - - D6 - |"
                   " C#6 - - - A5 - - . | B5 - - F#5 - - D5 F#5 | G5 - - B5 - - A5 G5 |"
                   " E5 - G5 - B5 - D6 - | C#6 - - - A#5 - F#5 -", inst=BELL, gain=0.42,
                   echo=(3, 0.4)),
            follow(chords, "t0 t1 t2 t3 t4 t3 t2 t1 t0 t1 t2 t3 t4 t3 t2 t1", 4, ARP, 0.07,
                   echo=(6, 0.3)),
            follow(chords, "0 - - - 7 - 12 .", 2, BASS, 0.4, step=2),
        ],
        drums=drums([beat] * 8, 0.3))


def zone06_theme():
    # Volcano: fast C minor, pounding octave bass, power-chord arpeggio.
    chords = ["Cm", "Cm", "Ab", "Bb", "Cm", "Cm", "Ab", "G", "Fm", "Ab", "G", "G"]
    beat = "k . h k s . h . k k h . s . h h"
    return dict(
        name="zone06", bpm=152, bars=12,
        voices=[
            melody("C5 . C5 Eb5 - C5 G5 - | F5 Eb5 D5 Eb5 - - C5 - | C5 . C5 Eb5 - C5 Ab5 - |"
                   " G5 F5 Eb5 F5 - - D5 - | C6 - Bb5 G5 - Eb5 G5 - | F5 - Eb5 D5 - Eb5 C5 - |"
                   " Eb5 - C5 Ab4 - C5 Eb5 Ab5 | G5 - - - B4 - D5 - | Ab5 - G5 F5 - Eb5 F5 - |"
                   " Eb5 - C5 Eb5 - F5 Eb5 C5 | D5 - B4 D5 - F5 D5 B4 | G5 - - - G4 - B4 D5"),
            follow(chords, "t0 t2 t3 t2 t0 t2 t3 t2 t0 t2 t3 t2 t0 t2 t3 t2", 4, ARP, 0.09),
            follow(chords, "0 0 12 0 0 12 0 12 0 0 12 0 7 12 7 12", 2, BASS_PUNCH, 0.42),
        ],
        drums=drums(["kc . h k s . h . k k h . s . h h"] + [beat] * 10
                    + ["s . s s s . s s s s s s k . k k"], 0.4))


def boss_theme():
    # Boss: A minor with semitone pushes in the bass and a diminished turn.
    chords = ["Am", "Bb", "Am", "G#dim", "Am", "F", "Dm", "E", "Am", "Bb", "Am", "E"]
    beat = "k . h . s . h k k . h . s . k h"
    return dict(
        name="boss", bpm=144, bars=12,
        voices=[
            melody("A4 - C5 - E5 - Eb5 - | D5 - - - Bb4 - F4 - | A4 - C5 - E5 - A5 - |"
                   " G#5 - - - F5 - D5 - | A5 . A5 G5 - E5 G5 - | F5 . F5 E5 - C5 E5 - |"
                   " D5 . D5 E5 - F5 A5 - | G#5 - - - E5 - B4 - | A4 C5 E5 A5 C6 - B5 A5 |"
                   " Bb5 - A5 F5 - D5 F5 - | E5 - A5 - C6 - A5 E5 | F5 E5 D#5 E5 G#5 - B5 -",
                   inst=LEAD_THIN, gain=0.32),
            follow(chords, "t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1 t0 t1 t2 t1", 4, ARP, 0.08),
            follow(chords, "0 0 12 0 1 0 12 0 0 0 12 0 1 0 13 12", 2, BASS_PUNCH, 0.42),
            follow(chords, "0 - - - - - - - - - - - - - - -", 3, DRONE, 0.1),
        ],
        drums=drums(["kc . h . s . h k k . h . s . k h"] + [beat] * 10
                    + ["s . s s s . s s s s s s s s s s"], 0.4))


# --- jingles (one-shot, with a ring-out) --------------------------------------------------

def level_complete_jingle():
    return dict(
        name="level_complete", bpm=150, steps=24,
        voices=[
            dict(inst=LEAD, gain=0.34, step=1, notes=tokens(
                "E5 G5 C6 - G5 - E6 - - - D6 - C6 - - - - - - - - - . .")),
            dict(inst=LEAD_THIN, gain=0.2, step=1, notes=tokens(
                "C5 E5 G5 - E5 - C6 - - - B5 - G5 - - - - - - - - - . .")),
            dict(inst=BASS, gain=0.4, step=4, notes=tokens("C3 G3 F3 G3 C3 -")),
        ],
        drums=drums(["k . . . s . . . k . k . s . s s c . . . . . . ."], 0.34),
        loop=False, tail=0.6)


def mission_complete_jingle():
    return dict(
        name="mission_complete", bpm=150, bars=3,
        voices=[
            melody("G4 C5 E5 G5 - E5 G5 - | A5 - F5 A5 C6 - A5 - | G5 - B5 D6 C6 - - -",
                   gain=0.34),
            melody("E4 G4 C5 E5 - C5 E5 - | F5 - C5 F5 A5 - F5 - | D5 - G5 B5 E5 - - -",
                   inst=LEAD_THIN, gain=0.18),
            dict(inst=BASS, gain=0.42, step=4, notes=tokens(
                "C3 G3 C3 G3 | F3 C3 F3 A3 | G3 G3 C3 -")),
        ],
        drums=drums(["k . h . s . h . k . h . s . h .", "k . h . s . h . k . h . s s s s",
                     "k . s . k . s s kc . . . . . . ."], 0.36),
        loop=False, tail=0.9)


def game_over_jingle():
    return dict(
        name="game_over", bpm=96, steps=24,
        voices=[
            dict(inst=LEAD, gain=0.34, step=1, notes=tokens(
                "E5 - - D#5 - - D5 - - C#5 - - C5 - - - - - - - - - . .")),
            dict(inst=BASS, gain=0.42, step=1, notes=tokens(
                "A2 - - - - - G#2 - - - - - G2 - - - - - F2 - - - - .")),
        ],
        drums=drums(["k . . . . . k . . . . . k . . . . . s . . . . ."], 0.3),
        loop=False, tail=0.8)
