#!/usr/bin/env python3
"""Synthesises the bundles Sound and FightSound. Needs sox.

A sound is a list of samples; times are seconds and pitches are MIDI note numbers.
"""

import math
import random
import subprocess
from array import array
from functools import cache
from pathlib import Path

BUNDLES = Path(__file__).resolve().parent.parent / "bundles"
RATE = 22050
EFFECT_PEAK = .7
MUSIC_PEAK = .45

# An instrument is the strength of its harmonics, its attack time and its rate of decay.
PLUCK = ((1, .5, .3, .15, .08), .004, 6)
BELL = ((1, 0, .25, 0, .1), .002, 7)
FLUTE = ((1, .2, .08), .04, 1.2)
REED = ((1, .45, .5, .2, .2, .08), .02, 2)
BASS = ((1, .4, .12), .01, 3)


def times(length):
    return [i / RATE for i in range(int(length * RATE))]


def envelope(t, length, attack, decay):
    return min(1, t / attack, (length - t) / .03) * math.exp(-decay * t)


@cache
def note(instrument, pitch, length):
    harmonics, attack, decay = instrument
    speed = math.tau * 440 * 2 ** ((pitch - 69) / 12)
    audible = [(n * speed, a) for n, a in enumerate(harmonics, 1) if a and n * speed < math.pi * RATE]
    return [envelope(t, length, attack, decay) * sum(a * math.sin(w * t) for w, a in audible)
            for t in times(length)]


def sweep(start_hertz, end_hertz, length):
    rate = math.log(end_hertz / start_hertz) / length
    return [envelope(t, length, .002, 4 / length)
            * math.sin(math.tau * start_hertz * math.expm1(rate * t) / rate) for t in times(length)]


def noise(start_hertz, end_hertz, length, attack=.002):
    """Noise under a sliding low-pass filter."""
    chance, first, second, samples = random.Random(1), 0, 0, []
    for t in times(length):
        cutoff = start_hertz * (end_hertz / start_hertz) ** (t / length)
        pull = 1 - math.exp(-math.tau * cutoff / RATE)
        first += pull * (chance.uniform(-1, 1) - first)
        second += pull * (first - second)
        samples.append(second / math.sqrt(pull) * 2 * envelope(t, length, attack, 4 / length))
    return samples


def mix(voices, loop=None):
    """Sums (start, gain, sound) voices. With a loop length, tails wrap round to the start."""
    size = int(loop * RATE) if loop else max(int(at * RATE) + len(s) for at, _, s in voices)
    samples = [0] * size
    for start, gain, sound in voices:
        for i, sample in enumerate(sound, int(start * RATE)):
            samples[i % size] += gain * sample
    return samples


def run(instrument, pitches, step, length):
    return mix([(i * step, 1, note(instrument, pitch, length)) for i, pitch in enumerate(pitches)])


def boom(hertz, brightness, length):
    return mix([(0, 1, sweep(hertz, hertz / 3, length * .7)), (0, 1, noise(brightness, 120, length))])


def splash():
    drops = [(.12 + .09 * i, .2, sweep(hertz, hertz * 2, .07)) for i, hertz in enumerate((500, 700, 430))]
    return mix([(0, 1, noise(5000, 900, .7, .04))] + drops)


def jig(lead, eighth, bars, drum):
    """A loop in 6/8. A bar is a root, its third (3 minor, 4 major) and six eighths; '-' holds."""
    voices = []
    for number, (root, third, tune) in enumerate(bars):
        start, steps = number * 6 * eighth, tune.split()
        for i, interval in enumerate((0, 7, 12, 12 + third, 12, 7)):
            voices.append((start + i * eighth, .22, note(PLUCK, root + 12 + interval, .7)))
        for i, interval in ((0, 0), (3, 7)):
            voices.append((start + i * eighth, .5, note(BASS, root + interval, 3 * eighth)))
            voices.append((start + i * eighth, drum, sweep(130, 50, .2)))
            voices.append((start + (i + 2) * eighth, drum / 6, noise(7000, 5000, .07)))
        onsets = [i for i, step in enumerate(steps) if step != "-"]
        for i, end in zip(onsets, onsets[1:] + [6]):
            sound = note(lead, int(steps[i]), (end - i) * eighth)
            voices += [(start + i * eighth, .4, sound), (start + (i + 1.5) * eighth, .08, sound)]
    return mix(voices, loop=len(bars) * 6 * eighth)


def harbour_music():
    opening = [(43, 4, "71 - 74 79 - 74"), (48, 4, "76 - 79 76 - 72"), (43, 4, "74 - 71 67 69 71")]
    middle = [(40, 3, "76 - - 79 78 76"), (47, 3, "74 - - 71 - 74"),
              (48, 4, "72 74 76 79 - 76"), (50, 4, "78 - 76 74 - -")]
    half_close, close = [(50, 4, "69 - - - - 74")], [(43, 4, "67 - - - - -")]
    return jig(FLUTE, .3, opening + half_close + opening + close + middle + opening + close, 0)


def battle_music():
    opening = [(38, 3, "62 - 69 69 67 69"), (41, 4, "72 - 69 65 67 69"), (36, 4, "67 - 64 60 64 67")]
    middle = [(46, 4, "74 - 74 70 72 74"), (41, 4, "72 - 69 77 - 72"),
              (43, 3, "70 69 67 74 - 70"), (45, 4, "69 - 73 76 - -")]
    verse = opening + [(45, 4, "69 - - 64 - -")] + opening + [(38, 3, "62 - - - - -")]
    return jig(REED, .18, verse + middle * 2 + verse, .6)


def effects():
    return {
        "Sound/SE_game_click": mix([(0, 1, sweep(900, 500, .06)), (0, .2, noise(4000, 2000, .04))]),
        "Sound/SE_game_remove": run(BELL, (79, 84, 88), .06, .4),
        "Sound/SE_game_defeat": run(REED, (67, 63, 62, 55), .26, .5),
        "Sound/SE_clock": sweep(1300, 1100, .05),
        "Sound/SE_clock_bgm": run(BELL, (81, 76, 81, 76), .18, .5),
        "Sound/SE_qtesuccess": run(BELL, (84, 91, 96), .05, .45),
        "Sound/Bgm_Torpedo_bomb": mix([(0, .25, noise(8000, 6000, .5, .05)), (.3, 1, boom(90, 2500, 1.1))]),
        "Sound/bgm_ui_squirrel_fire": boom(260, 2000, .3),
        "Sound/bgm_ui_squirrel_hit": mix([(0, 1, sweep(320, 140, .1)), (.04, .6, sweep(1100, 2300, .16))]),
        "Sound/coin": run(BELL, (88, 93), .07, .45),
        "Sound/wrong": run(REED, (52, 48), .13, .16),
        "Sound/win": mix([(0, 1, run(REED, (67, 72, 76), .13, .16)), (.39, .6, run(REED, (72, 76, 79, 84), .01, 1))]),
        "Sound/splash": splash(),
        "FightSound/SE_me_fire01": boom(120, 3000, .8),
        "FightSound/SE_me_fire02": boom(95, 2200, 1),
        "FightSound/SE_me_hurtdeck": mix([(.05 * i, 1 - .25 * i, boom(200 + 50 * i, 4500, .3)) for i in range(3)]),
        "FightSound/SE_me_miss": splash(),
        "FightSound/hit": boom(220, 2500, .16),
        "FightSound/slash": mix([(0, 1, noise(1200, 9000, .22, .08)), (.08, .12, note(BELL, 98, .25))]),
        "FightSound/shot": boom(320, 8000, .28),
        "FightSound/heal": run(BELL, (72, 76, 79, 83, 86), .07, .6),
        "FightSound/spell": mix([(.06 * i, 1, sweep(400 + 150 * i, 1800, .3)) for i in range(4)]),
        "FightSound/blast": boom(80, 3500, 1.3),
    }


def save(name, samples, peak):
    path = BUNDLES / f"{name}.ogg"
    path.parent.mkdir(exist_ok=True)
    gain = peak / max(map(abs, samples))
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "1", "-", "-C", "2", path],
                   input=array("f", (s * gain for s in samples)).tobytes(), check=True)


if __name__ == "__main__":
    for name, samples in effects().items():
        save(name, samples, EFFECT_PEAK)
    save("Sound/music_harbour", harbour_music(), MUSIC_PEAK)
    save("Sound/music_battle", battle_music(), MUSIC_PEAK)
