"""The boss fights: one tense pulse at 150 beats a minute for every planet, written in A minor
and played in the planet's key (forest G, desert E, ice B, lava C) with the planet's own voices
carrying the riff. Strings hammer sixteenths over a pounding kick and timpani; the harmony
slips a half step up and back (A minor, B flat) and the turn before the loop leans on the
dominant with a flat ninth."""

from kit import Key, Song, bassline, chords, comp, double, harmony, pad

INTRO = "Am Am Am E7"
FIGHT = "Am:8 F:8 Dm:8 E:8"
SLIP = "Am Bb Am Bb F E F E"
STAND = "Am F Dm E Am F Dm E"
TURN = "E7b9 E7b9 E7b9 E7"

RIFF = """
    A4:1/2 C5 E5 A5 G5:1 E5 | F5:1/2 E5 D5 C5 B4:1 E5 |
    F5:1/2 A5 C6 A5 G5:1 F5 | G5:1/2 F5 E5 F5 A5:2 |
    D5:1/2 F5 A5 D6 C6:1 A5 | Bb5:1/2 A5 G5 E5 F5:2 |
    E5:1/2 G#5 B5 E6 D6:1 B5 | G#5:1 A5 B5:2 |
"""
SLIP_TUNE = "E5:2 A5 | F5:4 | E5:2 C6 | D6:4 | C6:2 A5 | B5:2 G#5 | A5:2 C6 | B5:4 |"
STAND_TUNE = "A5:4 | A5:2 C6 | F5:4 | E5:2 G#5 | A5:2 C6 | C6:4 | D6:2 F5 | E5:4 |"
TURN_TUNE = """
    E5:1/2 F5 G#5 B5 D6 F6 E6:1 | E5:1/2 F5 G#5 B5 D6 F6 E6:1 |
    F6:1/2 E6 D6 B5 G#5 F5 E5:1 | E5:1/4 F5 G#5 B5 E6:3 |
"""
PULSE = {
    "C2": "x...x...x...x...",
    "D2": "....x.......x...",
    "F#2": "x.x.x.x.x.x.x.x.",
}
CHARGE = {
    "C2": "x.x.x...x.x.x.x.",
    "D2": "....X..x....X...",
    "F#2": "xxxxxxxxxxxxxxxx",
}
TOMS = {"C2": "x.......x.......", "B2": "....x.......x...", "A2": "......x.......x.",
        "F2": "..x.......x....."}
FILL = {"D2": "........x.xxxxxx", "C3": "........x.......", "A2": "............x..."}

# Per planet: the key (semitones from A), the riff's voices (program, octave shift), the
# pulse's voice, the kit, extra hand drums, the room.
PLANETS = {
    "forest": dict(shift=-2, lead=[(73, 0), (13, 0)], pulse=45, pulse_volume=80, kit=0,
                   hands=False,
                   reverb=(0.45, 0.4, 0.8, 0.45)),
    "desert": dict(shift=-5, lead=[(111, 0), (104, -1)], pulse=48, pulse_volume=92, kit=0,
                   hands=True,
                   reverb=(0.15, 0.6, 0.4, 0.25)),
    "ice": dict(shift=2, lead=[(8, 0), (11, -1)], pulse=50, pulse_volume=68, kit=0, hands=False,
                reverb=(0.9, 0.2, 1, 0.85)),
    "lava": dict(shift=3, lead=[(61, -1), (57, -2)], pulse=48, pulse_volume=92, kit=16,
                 hands=False,
                 reverb=(0.5, 0.5, 0.7, 0.4)),
}


def build_for(planet):
    p = PLANETS[planet]
    t = p["shift"]
    song = Song("music_boss_" + planet, bpm=150, bars=40, reverb=p["reverb"], tail=4.0)
    b = song.bar
    lead_program, lead_octave = p["lead"][0]
    lead = song.part("lead", lead_program, volume=116, pan=60, reverb=50)
    second_program, second_octave = p["lead"][1]
    second = song.part("second", second_program, volume=104, pan=76, reverb=50)
    strings = song.part("pulse", p["pulse"], volume=p["pulse_volume"], pan=44, reverb=45)
    low = song.part("low strings", 48, volume=88, pan=64, reverb=45)
    choir = song.part("choir", 52, volume=78, pan=64, reverb=70)
    bass = song.part("bass", 38, volume=82, pan=64, reverb=20)
    timpani = song.part("timpani", 47, volume=100, pan=64, reverb=50)
    drums = song.part("drums", 0, volume=96, reverb=30, kit=p["kit"])

    shift = t + 12 * lead_octave
    # Intro (1-4): the pulse alone. A (5-12): the riff. B (13-20): the slip, long notes. C
    # (21-28): the stand-off, half time under a choir. A' (29-36): the riff with its second
    # voice a third under. Turn (37-40): the dominant.
    lead.play(b(5), RIFF, transpose=shift, velocity=100)
    lead.play(b(13), SLIP_TUNE, transpose=shift, velocity=100, legato=1.0)
    lead.play(b(21), STAND_TUNE, transpose=shift, velocity=94, legato=1.0)
    lead.play(b(29), RIFF, transpose=shift, velocity=108)
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    harmony(second, lead, Key(names[(9 + t) % 12], "harmonic"), -2, b(29), b(37), velocity=84,
            transpose=12 * (second_octave - lead_octave), progression=FIGHT, chord_shift=t)
    double(second, lead, b(5), b(13), octave=second_octave - lead_octave, velocity=70)
    lead.play(b(37), TURN_TUNE, transpose=shift, velocity=104)

    plan = [(1, INTRO), (5, FIGHT), (13, SLIP), (21, STAND), (29, FIGHT), (37, TURN)]
    hammer = [(i * 0.25, 0.15) for i in range(16)]
    for start, progression in plan:
        prog = chords(progression)
        if start == 21:
            pad(choir, b(start), prog, center=60, voices=3, velocity=80, transpose=t)
            comp(strings, b(start), prog, [(0, 0.3), (1.5, 0.3), (3, 0.3)], center=52, voices=2,
                 velocity=84, transpose=t)
            bassline(bass, b(start), prog, [(0, 1.8, "R"), (2, 1.8, "R")], low=33, velocity=92,
                     transpose=t)
            continue
        comp(strings, b(start), prog, hammer, center=52, voices=2, velocity=76, transpose=t)
        bassline(bass, b(start), prog, [(i * 0.5, 0.4, "R") for i in range(8)], low=33,
                 velocity=96, transpose=t)
        if start != 1:
            pad(low, b(start), prog, center=48, voices=3, velocity=66, transpose=t)
    pad(choir, b(37), chords(TURN), center=64, voices=4, velocity=70, transpose=t)

    drums.hits(b(1), 4, {"C2": PULSE["C2"]})
    for start in (5, 29):
        drums.hits(b(start), 7, CHARGE)
        drums.hits(b(start + 7), 1, FILL)
        drums.note(b(start), 2, 49, 110)
    drums.hits(b(13), 8, PULSE)
    drums.hits(b(21), 8, TOMS)
    drums.hits(b(37), 3, CHARGE)
    drums.hits(b(40), 1, FILL)
    if p["hands"]:
        drums.hits(b(5), 32, {"E4": "x..x..x.x..x..x.", "C4": "..x...x...x...x."},
                   velocities={"x": 84})
    for start, progression in plan[1:]:  # the timpani strike each chord's root
        bassline(timpani, b(start), chords(progression), [(0, 1, "R")], low=40 - t, velocity=100,
                 transpose=t)
    for i in range(16):
        timpani.note(b(40) + i * 0.25, 0.25, 40 + t if t < 3 else 28 + t, 64 + 3 * i)
    return song


def forest():
    return build_for("forest")


def desert():
    return build_for("desert")


def ice():
    return build_for("ice")


def lava():
    return build_for("lava")
