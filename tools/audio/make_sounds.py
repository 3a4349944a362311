#!/usr/bin/env python3
"""Regenerates every sound effect and music track of the game, and docs/audio-assets.md.

    python3 tools/audio/make_sounds.py            # everything (parallel)
    python3 tools/audio/make_sounds.py coin jump  # only the named assets (docs untouched)

Output: assets/sounds/*.wav (22050 Hz mono 16-bit PCM) and assets/music/*.ogg (the same
samples in Ogg Vorbis, encoded by oggenc from vorbis-tools: the music is most of the game's
download). The output is deterministic (fixed seeds, no clock, a fixed Ogg serial number), so
regenerating changes no bytes unless a recipe or the encoder's version changed.
The ASSETS table below is the single list of clips: the docs page is written from it.
"""
import array
import math
import os
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import effects  # noqa: E402
import songs  # noqa: E402
from sequencer import render_song  # noqa: E402
from synth import SR, fade, level_to, loudest_window, rms, to_pcm16, trim_tail  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
DOC = ROOT / "docs" / "audio-assets.md"

EFFECT, LOOP, JINGLE, MUSIC = "effect", "loop", "jingle", "music loop"
CEILING = 0.89  # peak limit of every clip (-1 dB of full scale)


def measure(kind):
    """Loudness measure by kind: a long track by its overall RMS, anything short by its loudest
    50 ms, so that a click and a crash sound about as loud as the table says."""
    return rms if kind == MUSIC else loudest_window

# (file under assets/, kind, recipe, loudness in dB of full scale (see measure), description)
ASSETS = [
    ("sounds/jump.wav", EFFECT, effects.jump, -9,
     "Hero jump impulse: rising square chirp."),
    ("sounds/dash.wav", EFFECT, effects.dash, -9,
     "Hero dash: short air whoosh with a falling zip."),
    ("sounds/shot.wav", EFFECT, effects.shot, -11,
     "Hero normal shot: quick falling pulse zap."),
    ("sounds/charged_shot.wav", EFFECT, effects.charged_shot, -8,
     "Hero charged shot: heavy detuned dive with a noise blast."),
    ("sounds/charge_complete.wav", EFFECT, effects.charge_complete, -10,
     "Charge ready after holding shot: fast rising arpeggio and shimmer."),
    ("sounds/sword_swing.wav", EFFECT, effects.sword_swing, -9,
     "Sword strike: swept noise swish."),
    ("sounds/hero_hurt.wav", EFFECT, effects.hero_hurt, -9,
     "Hero takes a hit: wobbling falling cry with a thud."),
    ("sounds/hero_death.wav", EFFECT, effects.hero_death, -9,
     "Hero dies: four falling notes and a long wobbling slide down."),
    ("sounds/heart_pickup.wav", EFFECT, effects.heart_pickup, -10,
     "Heart (life) pickup: warm A major arpeggio with a ringing top note."),
    ("sounds/coin.wav", EFFECT, effects.coin, -11,
     "Coin pickup: two-note square blip."),
    ("sounds/crate_break.wav", EFFECT, effects.crate_break, -8,
     "Crate breaks: wooden crunch, splinters and a thud."),
    ("sounds/spring.wav", EFFECT, effects.spring, -9,
     "Spring bounce: rising wobbly boing."),
    ("sounds/explosion.wav", EFFECT, effects.explosion, -7,
     "Explosion (explosives, enemy death blasts): rumbling noise burst."),
    ("sounds/enemy_hit.wav", EFFECT, effects.enemy_hit, -11,
     "An enemy is hit but survives: short falling blip."),
    ("sounds/enemy_death.wav", EFFECT, effects.enemy_death, -9,
     "An enemy dies: wobbling dive with a crunch."),
    ("sounds/enemy_laser.wav", EFFECT, effects.enemy_laser, -11,
     "Enemy laser shot (robots, turrets): thin high pew with a flanged echo."),
    ("sounds/enemy_ball_shot.wav", EFFECT, effects.enemy_ball_shot, -10,
     "Enemy ball or bullet shot (shooters, bosses' purple bullets): stepped bloop."),
    ("sounds/enemy_beam.wav", EFFECT, effects.enemy_beam, -11,
     "Enemy beam shot (blue beams of flyers and bosses): buzzing saw zap."),
    ("sounds/boss_hit.wav", EFFECT, effects.boss_hit, -9,
     "A boss is hit: metallic clank over a low thump."),
    ("sounds/boss_death.wav", EFFECT, effects.boss_death, -7,
     "A boss dies: chain of explosions under a falling wail (about 2 s)."),
    ("sounds/menu_click.wav", EFFECT, effects.menu_click, -15,
     "Button press in menus and panels: tiny square tick."),
    ("sounds/purchase.wav", EFFECT, effects.purchase, -10,
     "Shop upgrade bought: rising C major triplet with a cash-register ring."),
    ("sounds/denied.wav", EFFECT, effects.denied, -11,
     "Locked zone or level, or not enough coins: two low buzzes."),
    ("sounds/reward_coins.wav", EFFECT, effects.reward_coins, -10,
     "Rewarded video paid out: cascade of rising coin blips."),
    ("sounds/message_popup.wav", EFFECT, effects.message_popup, -12,
     "Message or story panel appears: soft two-note rise."),
    ("sounds/water_splash.wav", EFFECT, effects.water_splash, -9,
     "Hero enters water: noise splash with rising bubbles."),
    ("sounds/saw_loop.wav", LOOP, effects.saw_loop, -15,
     "Spinning saw hazard, seamless 1 s loop: fluttering whine over grinding noise."),
    ("sounds/platform_hum.wav", LOOP, effects.platform_hum, -18,
     "Moving platform motor, seamless 1 s loop: soft swelling hum."),
    ("music/level_complete.ogg", JINGLE, songs.level_complete_jingle, -10,
     "Portal reached, level complete: short C major fanfare."),
    ("music/mission_complete.ogg", JINGLE, songs.mission_complete_jingle, -10,
     "Mission-complete panel (level exit or boss beaten): three-bar triumphant fanfare."),
    ("music/game_over.ogg", JINGLE, songs.game_over_jingle, -10,
     "Game-over panel: slow chromatic fall in A minor."),
    ("music/menu.ogg", MUSIC, songs.menu_theme, -16,
     "Menu, zone-select, shop and level-select screens: friendly C major theme, 112 BPM."),
    ("music/zone01.ogg", MUSIC, songs.zone01_theme, -16,
     "zone01 levels, meadow: cheerful bouncy G major, 132 BPM."),
    ("music/zone02.ogg", MUSIC, songs.zone02_theme, -16,
     "zone02 levels, desert: E phrygian-dominant groove with hand drums, 100 BPM."),
    ("music/zone03.ogg", MUSIC, songs.zone03_theme, -16,
     "zone03 levels, industrial: D minor machine bass and metal clanks, 108 BPM."),
    ("music/zone04.ogg", MUSIC, songs.zone04_theme, -16,
     "zone04 levels, swamp: slow eerie A minor with wavering lead and bubbles, 84 BPM."),
    ("music/zone05.ogg", MUSIC, songs.zone05_theme, -16,
     "zone05 levels, ice: B minor bells over echoing arpeggios, 96 BPM."),
    ("music/zone06.ogg", MUSIC, songs.zone06_theme, -16,
     "zone06 levels, volcano: intense fast C minor with pounding octave bass, 152 BPM."),
    ("music/boss.ogg", MUSIC, songs.boss_theme, -16,
     "Boss fights: tense A minor with semitone pushes and a diminished turn, 144 BPM."),
]


def render(index):
    """Render one table entry to 16-bit samples (runs in a worker process)."""
    path, kind, recipe, loudness, _ = ASSETS[index]
    samples = recipe()
    if isinstance(samples, dict):  # a song: render its patterns
        samples = render_song(samples)
    if kind in (EFFECT, JINGLE):
        samples = fade(trim_tail(samples))  # loops keep their seam untouched
    return path, to_pcm16(level_to(samples, loudness, measure(kind), CEILING))


def write_wav(path, pcm):
    data = array.array("h", pcm)
    if sys.byteorder == "big":
        data.byteswap()  # WAV is little-endian
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


# Vorbis quality (oggenc -q): about 35 kbit/s for these mono 22 kHz chiptunes.
VORBIS_QUALITY = "2"


def write_clip(path, pcm):
    """WAV as it is; .ogg through a WAV in a temporary file and oggenc."""
    if path.suffix != ".ogg":
        write_wav(path, pcm)
        return
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / (path.stem + ".wav")
        write_wav(wav, pcm)
        path.parent.mkdir(parents=True, exist_ok=True)
        # A fixed serial number: oggenc picks a random one otherwise.
        subprocess.run(["oggenc", "--quiet", "--quality", VORBIS_QUALITY, "--serial", "1",
                        "--output", str(path), str(wav)], check=True)


def write_doc(lengths):
    total = sum((ROOT / "assets" / p).stat().st_size for p, *_ in ASSETS)
    lines = [
        "# Audio assets",
        "",
        "Every sound effect and music track of the game is synthesised by",
        "`tools/audio/make_sounds.py` (Python 3 standard library; oggenc for the music). The",
        "clips are written to `assets/sounds/` and `assets/music/`; this page is written from",
        "the same table.",
        "",
        "Regenerate everything (deterministic, well under a minute):",
        "",
        "    python3 tools/audio/make_sounds.py",
        "",
        "Check format, levels and loop seams (add `--rerender` to also confirm that a fresh",
        "render gives the same bytes and that each music loop equals continuous playback):",
        "",
        "    python3 tools/audio/check_sounds.py",
        "",
        "Format: 22050 Hz, mono; effects as 16-bit PCM WAV, music and jingles as Ogg Vorbis",
        "(oggenc quality %s, from vorbis-tools), which the game's mixer decodes."
        % VORBIS_QUALITY,
        "Each clip is scaled to the loudness in the table (dBFS: the overall RMS of a music loop, the RMS of the loudest 50 ms of anything",
        "shorter), or less where its peak would pass %.0f dBFS first, so nothing clips."
        % (20.0 * math.log10(CEILING)),
        "One-shot clips start and end in silence; music loops and the two loop effects are",
        "exact loops whose end joins the start without a seam, to be played with looping on.",
        "Style: chiptune (pulse, triangle and noise voices with envelopes); all melodies are",
        "original to this game.",
        "",
        "| File | Kind | Length | Loudness | Description |",
        "|---|---|---|---|---|",
    ]
    for path, kind, _, loudness, text in ASSETS:
        lines.append("| `assets/%s` | %s | %.2f s | %d dBFS | %s |" % (
            path, kind, lengths[path], loudness, text))
    lines += ["", "Total size of the %d files: %.1f MB." % (len(ASSETS), total / 1e6), ""]
    DOC.parent.mkdir(parents=True, exist_ok=True)
    DOC.write_text("\n".join(lines))


def main(names):
    wanted = [i for i, entry in enumerate(ASSETS)
              if not names or Path(entry[0]).stem in names]
    if names and len(wanted) != len(set(names)):
        known = sorted(Path(e[0]).stem for e in ASSETS)
        sys.exit("unknown asset name; known: " + " ".join(known))
    # Longest first, so the music does not all land on the last worker.
    wanted.sort(key=lambda i: ASSETS[i][1] != MUSIC)
    lengths = {}
    workers = min(len(wanted), os.cpu_count() or 1, 12)
    with ProcessPoolExecutor(max_workers=workers) as pool:
        for path, pcm in pool.map(render, wanted):
            write_clip(ROOT / "assets" / path, pcm)
            lengths[path] = len(pcm) / SR
            print("%-28s %6.2f s" % (path, lengths[path]))
    if not names:
        write_doc(lengths)
        print("wrote", DOC.relative_to(ROOT))


if __name__ == "__main__":
    main(sys.argv[1:])
