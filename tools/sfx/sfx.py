#!/usr/bin/env python3
"""Writes the game's sound effects to assets/sounds/<name>.wav.

A tiny synthesiser: oscillators, noise, envelopes, pitch sweeps and one-pole filters, mixed
into 44100 Hz mono 16-bit clips, the music's rate. Everything is computed from fixed numbers
(the noise comes from our own seeded generator), so running it twice writes the same bytes.

Each clip is levelled by its loudest tenth of a second to a loudness of its own, set against the
music (levelled to -18 dB RMS): the sounds heard all the time (footsteps, jumps, coins, the menu
tick) sit under the music, the ones that matter (a hit, a death, a life) a little above it, and
none drowns it.

    python3 tools/sfx/sfx.py [--out assets/sounds] [--only NAME ...]
"""

import argparse
import math
import os
import struct
import sys
import wave

RATE = 44100


# --- building blocks -------------------------------------------------------------------------

class Noise:
    """White noise from a 32-bit xorshift, so the clips never depend on Python's generator."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def wave_value(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "pulse":  # a quarter-duty pulse, thinner than a square; zero mean, no offset
        return 1.5 if p < 0.25 else -0.5
    if shape == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "saw":
        return 2 * p - 1
    raise ValueError(shape)


def tone(seconds, f0, f1=None, shape="square", curve="exp", vibrato=(0, 0)):
    """An oscillator sweeping from f0 to f1 Hz (exponentially or linearly), with vibrato
    (rate Hz, depth as a fraction of the pitch)."""
    f1 = f0 if f1 is None else f1
    n = frames(seconds)
    out, phase = [], 0.0
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / max(n - 1, 1)
        f = f0 * (f1 / f0) ** t if curve == "exp" else f0 + (f1 - f0) * t
        f *= 1 + vib_depth * math.sin(2 * math.pi * vib_rate * i / RATE)
        out.append(wave_value(shape, phase))
        phase += f / RATE
    return out


def noise(seconds, seed):
    gen = Noise(seed)
    return [gen.next() for _ in range(frames(seconds))]


def envelope(samples, attack=0.005, decay=None, hold=0.0, release=0.02):
    """Attack, hold, then an exponential decay to the end (decay: time constant in seconds;
    None keeps the level) with a short release so clips never end in a click."""
    n = len(samples)
    a, h, r = frames(attack), frames(hold), frames(release)
    out = []
    for i, s in enumerate(samples):
        if i < a:
            g = i / max(a, 1)
        elif decay is None or i < a + h:
            g = 1.0
        else:
            g = math.exp(-(i - a - h) / (decay * RATE))
        if i >= n - r:
            g *= (n - i) / max(r, 1)
        out.append(s * g)
    return out


def lowpass(samples, cutoff0, cutoff1=None):
    """One-pole low-pass whose cut-off may glide from cutoff0 to cutoff1 Hz."""
    cutoff1 = cutoff0 if cutoff1 is None else cutoff1
    out, y, n = [], 0.0, len(samples)
    for i, s in enumerate(samples):
        c = cutoff0 + (cutoff1 - cutoff0) * i / max(n - 1, 1)
        k = 1 - math.exp(-2 * math.pi * c / RATE)
        y += k * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [s - l for s, l in zip(samples, low)]


def bandpass(samples, low_cut, high_cut):
    return lowpass(highpass(samples, low_cut), high_cut)


def gain(samples, g):
    return [s * g for s in samples]


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, s in enumerate(t):
            out[i] += s
    return out


def at(seconds, samples):
    """The track delayed by seconds."""
    return silence(seconds) + samples


def concat(*tracks):
    out = []
    for t in tracks:
        out += t
    return out


def note(name):
    """Frequency of a note such as "C5" or "F#4"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2,
             "G#": -1, "A": 0, "A#": 1, "B": 2}
    semis = names[name[:-1]] + (int(name[-1]) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def blip(name, seconds, shape="square", decay=0.08):
    return envelope(tone(seconds, note(name), shape=shape), attack=0.002, decay=decay)


def bell(freq, seconds, decay=0.15):
    """A bright bell: a few inharmonic partials decaying at their own rates."""
    parts = [(1.0, 1.0, 1.0), (2.76, 0.5, 0.6), (5.40, 0.25, 0.4), (8.93, 0.12, 0.25)]
    return mix(*[gain(envelope(tone(seconds, freq * ratio, shape="sine"), attack=0.001,
                               decay=decay * fade), level) for ratio, level, fade in parts])


def thud(seconds, f0, f1, seed, noise_level=0.5, cutoff=900):
    """A low impact: a falling sine body with a burst of filtered noise on top."""
    body = envelope(tone(seconds, f0, f1, shape="sine"), attack=0.001, decay=seconds / 3)
    grit = envelope(lowpass(noise(seconds, seed), cutoff), attack=0.001, decay=seconds / 8)
    return mix(body, gain(grit, noise_level))


# --- the clips -------------------------------------------------------------------------------

def sfx_hit_enemy():  # an apple smacking an enemy: a punchy thwack
    smack = envelope(tone(0.18, 700, 140, shape="square"), attack=0.001, decay=0.04)
    crack = envelope(bandpass(noise(0.18, 11), 800, 5000), attack=0.001, decay=0.02)
    return mix(gain(smack, 0.5), gain(crack, 0.8))


def sfx_shot():  # throwing an apple: a quick whoosh with a rising edge
    swish = envelope(bandpass(noise(0.22, 21), 600, 3500), attack=0.03, decay=0.05)
    zip_ = envelope(tone(0.12, 500, 1400, shape="triangle"), attack=0.002, decay=0.04)
    return mix(gain(swish, 0.9), gain(zip_, 0.35))


def sfx_jump():  # the classic rising square
    return envelope(tone(0.2, 280, 820, shape="pulse"), attack=0.003, decay=0.09)


def sfx_slam():  # one heavy body slam
    return mix(thud(0.45, 140, 40, 31, noise_level=0.6), at(0.0, envelope(
        lowpass(noise(0.08, 32), 3000), attack=0.001, decay=0.015)))


def sfx_slamss():  # a boss pounding the floor three times, each hit lower
    hits = [thud(0.3, f, f / 3.5, 40 + i, noise_level=0.7) for i, f in enumerate((170, 140, 110))]
    return mix(gain(hits[0], 0.8), at(0.18, gain(hits[1], 0.9)), at(0.36, hits[2]))


def sfx_shop():  # a till: two bell strikes and a drawer's rattle
    ding = mix(bell(1568, 0.5, 0.25), at(0.09, bell(2093, 0.41, 0.3)))
    rattle = at(0.02, envelope(bandpass(noise(0.1, 51), 2000, 6000), attack=0.001, decay=0.02))
    return mix(gain(ding, 0.6), gain(rattle, 0.3))


def sfx_hurt():  # the player being hit: a harsh falling buzz
    buzz = envelope(tone(0.28, 520, 160, shape="saw"), attack=0.002, decay=0.1)
    grit = envelope(lowpass(noise(0.28, 61), 2500), attack=0.001, decay=0.05)
    return lowpass(mix(gain(buzz, 0.6), gain(grit, 0.5)), 4000)


def sfx_coin():  # two quick bright notes
    return concat(blip("B5", 0.07, decay=0.1), blip("E6", 0.2, decay=0.08))


def sfx_life():  # a cheerful rising arpeggio
    return concat(*[blip(n, 0.09, shape="triangle", decay=0.12) for n in ("C5", "E5", "G5")],
                  blip("C6", 0.24, shape="triangle", decay=0.1))


def sfx_paused():  # two falling notes
    return concat(blip("E5", 0.12, shape="triangle", decay=0.1),
                  blip("A4", 0.2, shape="triangle", decay=0.1))


def sfx_presstart():  # a bright fanfare run
    run = [blip(n, 0.07, decay=0.1) for n in ("C5", "G5", "C6")]
    return concat(*run, blip("E6", 0.3, decay=0.15))


def sfx_select():  # a short tick
    return blip("A5", 0.1, shape="pulse", decay=0.03)


def sfx_locked():  # a refusal on the map: two low, dull buzzes, the second lower
    first = blip("D#4", 0.11, shape="square", decay=0.05)
    second = blip("A3", 0.2, shape="square", decay=0.08)
    return lowpass(concat(first, silence(0.03), second), 1800)


def sfx_dead():  # a sad falling tune with a last slide down
    tune = [blip(n, 0.16, shape="triangle", decay=0.14) for n in ("G4", "F#4", "F4")]
    slide = envelope(tone(0.32, note("E4"), note("E4") / 2, shape="triangle"), attack=0.003,
                     decay=0.2)
    return concat(*tune, slide)


def sfx_respawn():  # a rising shimmer
    sweep = envelope(tone(0.6, 300, 1800, shape="sine", vibrato=(18, 0.03)), attack=0.05,
                     decay=0.35)
    sparkle = envelope(tone(0.6, 900, 5400, shape="triangle", vibrato=(24, 0.05)), attack=0.1,
                       decay=0.3)
    return mix(gain(sweep, 0.7), gain(sparkle, 0.25))


def sfx_arrow():  # an arrow: a whistle of air, then a thunk
    whistle = envelope(bandpass(noise(0.22, 71), 1500, 5000), attack=0.05, decay=0.08)
    thunk = thud(0.12, 320, 120, 72, noise_level=0.4, cutoff=1800)
    return mix(gain(whistle, 0.8), at(0.18, thunk))


def sfx_eagle():  # a bird of prey's screech: a high wavering cry that falls away
    cry = tone(0.6, 2600, 1700, shape="saw", vibrato=(30, 0.04))
    cry = envelope(bandpass(cry, 900, 4500), attack=0.04, decay=0.3)
    return gain(cry, 1.4)


def sfx_apple():  # picking up apples: a crunchy bite and a little pop
    crunch = [at(i * 0.035, envelope(bandpass(noise(0.04, 80 + i), 1500, 7000), attack=0.001,
                                     decay=0.008)) for i in range(3)]
    pop = at(0.1, envelope(tone(0.1, 600, 1000, shape="sine"), attack=0.002, decay=0.04))
    return mix(*crunch, gain(pop, 0.7))


def sfx_spider():  # a spider turret: skittering legs
    clicks = []
    times = (0.0, 0.04, 0.07, 0.12, 0.15, 0.2, 0.23, 0.28, 0.31)
    for i, t in enumerate(times):
        click = envelope(bandpass(noise(0.03, 90 + i), 2500, 8000), attack=0.0005, decay=0.004)
        clicks.append(at(t, gain(click, 0.8 if i % 2 else 1.0)))
    return mix(*clicks, silence(0.38))


def sfx_scul():  # a skull: hollow bony clacks over a low hum
    clack = [at(t, envelope(mix(tone(0.06, 900, 700, shape="sine"),
                                gain(bandpass(noise(0.06, 100 + i), 1000, 4000), 0.5)),
                            attack=0.0005, decay=0.012)) for i, t in enumerate((0, 0.09, 0.2))]
    hum = envelope(tone(0.4, 110, 90, shape="triangle", vibrato=(6, 0.05)), attack=0.03,
                   decay=0.2)
    return mix(*clack, gain(hum, 0.4))


def sfx_rock_fire():  # a rock launched: a rumbling boom with scattered debris
    boom = thud(0.5, 90, 35, 110, noise_level=0.9, cutoff=600)
    debris = [at(0.1 + i * 0.06, envelope(bandpass(noise(0.04, 120 + i), 800, 3000),
                                          attack=0.001, decay=0.01)) for i in range(5)]
    return mix(boom, *[gain(d, 0.35) for d in debris])


def sfx_run():  # the running loop: two soft footsteps, evenly spaced, seamless when looped
    step = lambda seed: envelope(mix(tone(0.07, 180, 90, shape="sine"),
                                     gain(lowpass(noise(0.07, seed), 1200), 0.6)),
                                 attack=0.001, decay=0.015, release=0.01)
    return mix(gain(step(130), 0.6), at(0.18, gain(step(131), 0.55)), silence(0.36))


def sfx_checkpoint():  # a flag raised: a bright bell pair over a soft rising sweep
    sweep = gain(envelope(tone(0.3, note("G4"), note("G5"), shape="triangle"), decay=0.12), 0.4)
    return mix(sweep, at(0.08, bell(note("C6"), 0.5, decay=0.18)),
               at(0.2, bell(note("G6"), 0.6, decay=0.2)))


# Each clip and its loudness: the RMS of its loudest tenth of a second, in dB below full scale.
CLIPS = {
    "HitEnemy": (sfx_hit_enemy, -16),
    "shot": (sfx_shot, -19),
    "Jump": (sfx_jump, -19),
    "slamss": (sfx_slamss, -14),
    "slam": (sfx_slam, -15),
    "shop": (sfx_shop, -16),
    "hIT": (sfx_hurt, -14),
    "CoinPick": (sfx_coin, -19),
    "lifePick": (sfx_life, -15),
    "paused": (sfx_paused, -18),
    "presstart": (sfx_presstart, -16),
    "select": (sfx_select, -21),
    "locked": (sfx_locked, -18),
    "Dead": (sfx_dead, -14),
    "Respawn": (sfx_respawn, -16),
    "arrow": (sfx_arrow, -18),
    "eagle": (sfx_eagle, -18),
    "apple": (sfx_apple, -18),
    "spider": (sfx_spider, -18),
    "scul": (sfx_scul, -18),
    "rock-fire": (sfx_rock_fire, -16),
    "run": (sfx_run, -26),
    "checkpoint": (sfx_checkpoint, -16),
}


# --- writing ---------------------------------------------------------------------------------

PEAK = 10 ** (-3 / 20)  # no clip peaks above -3 dB, whatever its loudness


def loudest_tenth(samples):
    """RMS of the loudest tenth of a second (windows a fortieth of a second apart)."""
    win, hop = frames(0.1), frames(0.025)
    best = 0.0
    for start in range(0, max(1, len(samples) - win + 1), hop):
        part = samples[start:start + win]
        best = max(best, math.sqrt(math.fsum(s * s for s in part) / max(1, len(part))))
    return best


def level(samples, loudness_db):
    """The clip scaled to the loudness, its peaks kept under PEAK."""
    top = max((abs(s) for s in samples), default=0.0)
    rms = loudest_tenth(samples)
    if top == 0 or rms == 0:
        return samples
    g = min(10 ** (loudness_db / 20) / rms, PEAK / top)
    return [s * g for s in samples]


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                    for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "sounds"))
    parser.add_argument("--only", nargs="*", help="clip names to write (default: all)")
    args = parser.parse_args(argv)
    names = args.only or list(CLIPS)
    unknown = [n for n in names if n not in CLIPS]
    if unknown:
        parser.error("unknown clip names: " + ", ".join(unknown))
    os.makedirs(args.out, exist_ok=True)
    for name in names:
        make, loudness = CLIPS[name]
        samples = level(make(), loudness)
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        print("%-10s %.2f s  %s" % (name, len(samples) / RATE, os.path.normpath(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
