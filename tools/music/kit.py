"""What the game's pieces are written with: notes by name, melodies as text, chords by symbol,
accompaniment patterns (arpeggios, bass lines, comping, drum grids) and a Song that turns its
parts into a MIDI file for FluidSynth.

Time is counted in beats (quarter notes) from the start of the loop. A piece is one loop: a note
may ring past the loop's end (the render folds that tail back onto the start), but none may
start after it.

    song = Song("forest", bpm=132, bars=48)
    flute = song.part("flute", program=73, volume=100, pan=70, reverb=50)
    flute.play(bar(song, 5), "D5:1/2 G5 B5:1 A5:1/2 G5 D5:1 | ...")
"""

import zlib

from midi import TICKS_PER_QUARTER, Track
import midi

# --- notes ------------------------------------------------------------------------------------

_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """MIDI number of a note such as "C4" (60), "F#5", "Bb2"."""
    letter, rest = name[0].upper(), name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if letter not in _STEPS or not rest.lstrip("-").isdigit():
        raise ValueError("not a note name: %r" % name)
    return 12 * (int(rest) + 1) + _STEPS[letter] + shift


MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "hijaz": (0, 1, 4, 5, 7, 8, 10),  # phrygian with a major third: the desert's mode
    "lydian": (0, 2, 4, 6, 7, 9, 11),
}


class Key:
    """A tonic and a mode, for shifting a line by steps of the scale (a third below, ...)."""

    def __init__(self, tonic, mode):
        self.tonic = pitch(tonic + "0") % 12
        self.steps = MODES[mode]

    def degree_of(self, p):
        """(octave-wise index of the scale step at or just below p, semitones above it)."""
        rel = p - self.tonic
        octave, within = divmod(rel, 12)
        index = max(i for i, s in enumerate(self.steps) if s <= within)
        return octave * 7 + index, within - self.steps[index]

    def shift(self, p, steps):
        index, extra = self.degree_of(p)
        octave, i = divmod(index + steps, 7)
        return self.tonic + 12 * octave + self.steps[i] + extra


# --- chords -----------------------------------------------------------------------------------

_QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "dim": (0, 3, 6),
    "dim7": (0, 3, 6, 9), "aug": (0, 4, 8), "add9": (0, 4, 7, 14), "madd9": (0, 3, 7, 14),
    "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14), "5": (0, 7), "7sus4": (0, 5, 7, 10),
    "m7b5": (0, 3, 6, 10), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7b9": (0, 4, 7, 10, 13),
}


class Chord:
    """A chord symbol: root, quality and an optional bass ("C", "F#m7", "D/F#", "Bbmaj7")."""

    def __init__(self, symbol):
        self.symbol = symbol
        body, _, bass = symbol.partition("/")
        n = 2 if len(body) > 1 and body[1] in "#b" else 1
        root, quality = body[:n], body[n:]
        if quality not in _QUALITIES:
            raise ValueError("unknown chord quality in %r" % symbol)
        self.root = pitch(root + "0") % 12
        self.intervals = _QUALITIES[quality]
        self.bass = pitch(bass + "0") % 12 if bass else self.root

    def tones(self):
        """Pitch classes above the root, in the order of the symbol (root, third, fifth, ...)."""
        return [(self.root + i) % 12 for i in self.intervals]

    def near(self, pc, center):
        """The pitch of class pc nearest to center."""
        p = center - ((center - pc) % 12)
        return p + 12 if center - p > 6 else p

    def voicing(self, center, voices=None):
        """The chord's tones spread upwards from the one nearest below center, as a close
        voicing of `voices` notes (default: all its tones)."""
        # Close position: the tones in the order they climb within an octave from the root.
        tones = [(self.root + i) % 12 for i in sorted({i % 12 for i in self.intervals})]
        voices = voices or len(tones)
        # The inversion whose middle lies nearest center.
        best = None
        for start in range(len(tones)):
            notes, last = [], None
            for k in range(voices):
                pc = tones[(start + k) % len(tones)]
                p = self.near(pc, center - 6) if last is None else last + (pc - last) % 12
                if last is not None and p == last:
                    p += 12
                notes.append(p)
                last = p
            mid = (notes[0] + notes[-1]) / 2
            if best is None or abs(mid - center) < abs(best[0] - center):
                best = (mid, notes)
        return best[1]

    def bass_note(self, low, high):
        """The bass (the slash note, else the root) in [low, high)."""
        p = low + (self.bass - low) % 12
        return p if p < high else p - 12


def chords(text):
    """"G:4 D/F#:4 Em:2 C:2" -> [(Chord, beats)]; a chord without a length keeps the last."""
    out, beats = [], 4.0
    for token in text.split():
        if token == "|":
            continue
        symbol, _, length = token.partition(":")
        if length:
            beats = _number(length)
        out.append((Chord(symbol), beats))
    return out


def _number(text):
    if "/" in text:
        a, b = text.split("/")
        return float(a) / float(b)
    return float(text)


# --- a deterministic spread of velocities -----------------------------------------------------

class Jitter:
    """Small, repeatable variations (the same every render): a 32-bit xorshift seeded by name."""

    def __init__(self, name):
        self.state = zlib.crc32(name.encode()) or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 4294967296.0  # 0 to 1

    def spread(self, value, amount):
        return value + (self.next() * 2 - 1) * amount


# --- parts ------------------------------------------------------------------------------------

class Part:
    """One instrument on one MIDI channel."""

    def __init__(self, song, name, channel, program, volume, pan, reverb, chorus, drums, kit):
        self.song, self.name, self.channel = song, name, channel
        self.program, self.volume, self.pan = program, volume, pan
        self.reverb, self.chorus, self.drums, self.kit = reverb, chorus, drums, kit
        self.notes = []     # (beat, beats, pitch, velocity)
        self.controls = []  # (beat, controller, value)
        self.jitter = Jitter(song.name + "/" + name)
        self.humanise = 6   # velocity spread, +/-

    def note(self, beat, beats, p, velocity=90):
        if beat < 0 or beat >= self.song.beats - 1e-9:
            raise ValueError("%s/%s: a note at beat %.3f is outside the loop (0 to %g)"
                             % (self.song.name, self.name, beat, self.song.beats))
        v = self.jitter.spread(velocity, self.humanise) if self.humanise else velocity
        self.notes.append((beat, beats, p, int(round(v))))

    def control(self, beat, number, value):
        self.controls.append((beat, number, int(value)))

    def swell(self, beat, beats, start, end, steps=16, number=11):
        """Expression (or any controller) gliding from start to end over beats."""
        for i in range(steps + 1):
            self.control(beat + beats * i / steps, number, start + (end - start) * i / steps)

    def play(self, beat, text, transpose=0, velocity=90, legato=0.92, bars=None):
        """Plays a line written as text from beat; returns the beat after it.

        Tokens: a note "E5", a rest "-", or notes joined by "+" ("C4+E4+G4"), each with an
        optional length in beats after ":" ("E5:1/2"; without one, the last length holds) and a
        velocity after "@" ("E5:1@110"). "|" checks that a bar line falls there: the piece's
        bar length (or `bars` beats) must divide the time since beat. A length ending in "."
        is played short (staccato), one ending in "_" held to the next note (tied legato)."""
        bar_len = bars or self.song.beats_per_bar
        now, length = beat, 1.0
        for token in text.split():
            if token == "|":
                if abs(((now - beat) / bar_len) - round((now - beat) / bar_len)) > 1e-6:
                    raise ValueError("%s/%s: bar line at beat %.3f of the line, not on a bar"
                                     % (self.song.name, self.name, now - beat))
                continue
            vel = velocity
            if "@" in token:
                token, v = token.split("@")
                vel = int(v)
            gate = legato
            if ":" in token:
                token, ln = token.split(":")
                if ln.endswith("."):
                    gate, ln = 0.5, ln[:-1]
                elif ln.endswith("_"):
                    gate, ln = 1.0, ln[:-1]
                length = _number(ln)
            if token not in ("-", "r"):
                for name in token.split("+"):
                    self.note(now, length * gate, pitch(name) + transpose, vel)
            now += length
        return now

    def chord(self, beat, beats, pitches, velocity=80, strum=0.0):
        for i, p in enumerate(pitches):
            self.note(beat + i * strum, beats - i * strum, p, velocity)

    def hits(self, beat, bars, grid, step=0.25, velocities=None, length=0.2, transpose=0):
        """Drum grids: {note: "x...x...X..."}, one character a step; repeats over bars.
        X loud, x normal, o soft, g ghost, . rest."""
        velocities = velocities or {"X": 118, "x": 96, "o": 70, "g": 42}
        for note, row in grid.items():
            p = pitch(note) if isinstance(note, str) else note
            span = len(row) * step
            reps = int(round(bars * self.song.beats_per_bar / span))
            for r in range(reps):
                for i, c in enumerate(row):
                    if c in velocities:
                        self.note(beat + r * span + i * step, length, p + transpose,
                                  velocities[c])


def _place(progression, beat):
    """(start beat, Chord, beats) for each chord of a progression starting at beat."""
    out, now = [], beat
    for chord, beats in progression:
        out.append((now, chord, beats))
        now += beats
    return out


def arpeggio(part, beat, progression, order, step=0.5, center=60, voices=None, velocity=80,
             gate=0.9, accent=12, transpose=0):
    """Arpeggiates each chord: order lists indexes into the voicing (0 = lowest), one a step,
    repeated for as long as the chord lasts; the first note of each chord is accented."""
    for start, chord, beats in _place(progression, beat):
        notes = [p + transpose for p in chord.voicing(center, voices)]
        count = int(round(beats / step))
        for i in range(count):
            idx = order[i % len(order)]
            p = notes[idx % len(notes)] + 12 * (idx // len(notes))
            part.note(start + i * step, step * gate, p, velocity + (accent if i == 0 else 0))
    return beat + sum(b for _, b in progression)


def comp(part, beat, progression, rhythm, center=60, voices=None, velocity=76, transpose=0,
         strum=0.0):
    """Strikes each chord on a rhythm of (offset, beats) within a bar, repeated while it lasts."""
    bar = part.song.beats_per_bar
    for start, chord, beats in _place(progression, beat):
        notes = [p + transpose for p in chord.voicing(center, voices)]
        t = 0.0
        while t < beats - 1e-9:
            for offset, length in rhythm:
                if t + offset < beats - 1e-9:
                    part.chord(start + t + offset, length, notes, velocity, strum)
            t += bar
    return beat + sum(b for _, b in progression)


def pad(part, beat, progression, center=60, voices=None, velocity=64, transpose=0, overlap=0.05):
    """Holds each chord for its whole length (a little into the next, so pads never gap)."""
    for start, chord, beats in _place(progression, beat):
        notes = [p + transpose for p in chord.voicing(center, voices)]
        end = min(beats + overlap, part.song.beats - start + 8)
        part.chord(start, end, notes, velocity)
    return beat + sum(b for _, b in progression)


def bassline(part, beat, progression, pattern, low=36, velocity=92, transpose=0):
    """Plays a pattern of (offset, beats, what) per bar over each chord: what is "R" (root or
    the slash bass), "5" (the fifth below), "5^" (the fifth above), "8" (the octave above),
    "3" (the third above), "<" (a step below the next chord's bass), ">" (a step above it)."""
    bar = part.song.beats_per_bar
    placed = _place(progression, beat)
    for n, (start, chord, beats) in enumerate(placed):
        root = chord.bass_note(low, low + 12) + transpose
        nxt = placed[(n + 1) % len(placed)][1]
        nxt_root = nxt.bass_note(low, low + 12) + transpose
        t = 0.0
        while t < beats - 1e-9:
            for offset, length, what in pattern:
                if t + offset >= beats - 1e-9:
                    continue
                third = chord.intervals[1] if len(chord.intervals) > 1 else 4
                fifth = 7 if 7 in chord.intervals else chord.intervals[-1] % 12
                p = {"R": root, "5": root + fifth - 12, "5^": root + fifth, "8": root + 12,
                     "3": root + third, "<": nxt_root - 1, ">": nxt_root + 2}[what]
                part.note(start + t + offset, length, p, velocity)
            t += bar
    return beat + sum(b for _, b in progression)


def harmony(part, source, key, steps, start=0.0, end=None, velocity=None, transpose=0,
            progression=None, chord_shift=0):
    """Copies source's notes between two beats, each moved by `steps` steps of the key (-2: a
    third below), onto part. With the progression (chord text, placed from start, moved by
    chord_shift semitones), a note of a beat or longer lands on the chord's nearest tone within
    a whole step of that, so a second voice never rubs against the harmony where it is held."""
    end = part.song.beats if end is None else end
    placed = _place(chords(progression), start) if progression else []
    for beat, beats, p, vel in source.notes:
        if not start <= beat < end:
            continue
        q = key.shift(p, steps)
        chord = next((c for s, c, n in placed if s <= beat + 1e-9 < s + n), None)
        if chord and beats >= 0.9:
            tones = [(pc + chord_shift) % 12 for pc in chord.tones()]
            near = [q + d for d in (0, -1, 1, -2, 2) if (q + d) % 12 in tones and q + d < p]
            if near:
                q = near[0]
        part.note(beat, beats, q + transpose, vel if velocity is None else velocity)


def double(part, source, start=0.0, end=None, octave=0, velocity=None):
    """Copies source's notes between two beats onto part, octaves up or down."""
    end = part.song.beats if end is None else end
    for beat, beats, p, vel in source.notes:
        if start <= beat < end:
            part.note(beat, beats, p + 12 * octave, vel if velocity is None else velocity)


# --- the song ---------------------------------------------------------------------------------

class Song:
    """One loop of music: a tempo, a bar length, parts, and the effects it is rendered with.

    reverb: FluidSynth's room (room size, damping, width, level); chorus: (voices, level,
    speed in Hz, depth in ms); tail: seconds rendered past the loop's end for notes and the
    room to die away in."""

    def __init__(self, name, bpm, bars, beats_per_bar=4, reverb=(0.4, 0.3, 0.6, 0.6),
                 chorus=(2, 1.0, 0.3, 6.0), tail=5.0):
        self.name, self.bpm, self.bars, self.beats_per_bar = name, bpm, bars, beats_per_bar
        self.reverb, self.chorus, self.tail = reverb, chorus, tail
        self.parts = []

    @property
    def beats(self):
        return self.bars * self.beats_per_bar

    @property
    def seconds(self):
        return self.beats * 60.0 / self.bpm

    def bar(self, n):
        """The beat where bar n (from 1) starts."""
        return (n - 1) * self.beats_per_bar

    def part(self, name, program, volume=100, pan=64, reverb=40, chorus=0, kit=None):
        """A new part on the next free channel; kit (a drum kit's program) puts it on the drum
        channel, which several drum parts share."""
        if kit is not None:
            channel = 9
        else:
            used = {p.channel for p in self.parts}
            channel = next(c for c in range(16) if c != 9 and c not in used)
        p = Part(self, name, channel, program, volume, pan, reverb, chorus, kit is not None, kit)
        self.parts.append(p)
        return p

    def write_midi(self, path, tail_seconds):
        """The loop as a MIDI file lasting tail_seconds past the loop's end."""
        tpq = TICKS_PER_QUARTER
        tick = lambda beat: int(round(beat * tpq))
        conductor = Track(self.name)
        conductor.tempo(0, self.bpm)
        conductor.time_signature(0, self.beats_per_bar)
        tracks = [conductor]
        set_up = set()
        for p in self.parts:
            t = Track(p.name)
            if p.channel not in set_up:  # the drum channel is set up once, by its first part
                set_up.add(p.channel)
                program = p.kit if p.drums else p.program
                t.program(0, p.channel, program)
                t.control(0, p.channel, 7, p.volume)
                t.control(0, p.channel, 10, p.pan)
                t.control(0, p.channel, 91, p.reverb)
                t.control(0, p.channel, 93, p.chorus)
                t.control(0, p.channel, 11, 127)
            for beat, number, value in p.controls:
                t.control(tick(beat), p.channel, number, value)
            for beat, beats, pt, vel in p.notes:
                t.note(tick(beat), tick(beats), p.channel, pt, vel)
            tracks.append(t)
        end_beat = self.beats + tail_seconds * self.bpm / 60.0
        conductor.marker(tick(end_beat))
        midi.write(path, tracks)
